// Writing dates and times in the date-time format language.
#include "util/FormatoData.h"

#include <cstdio>
#include <string_view>

#include "util/Regional.h"
#include "util/Texto.h"

namespace quadrel {

// January and February count as months of the previous year, so a leap day falls at the end of the
// counted year; the table holds each month's offset. Returns 0 for a month outside 1 to 12.
// Example: 2024-01-01 uses year 2023: 2023 + 505 - 20 + 5 + 0 + 1 = 2514, and 2514 % 7 = 1, a
// Monday.
int DiaDaSemana(int ano, int mes, int dia) {
  static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  if (mes < 1 || mes > 12) return 0;
  if (mes < 3) --ano;
  const int d = (ano + ano / 4 - ano / 100 + ano / 400 + t[mes - 1] + dia) % 7;
  // Keeps the result in 0 to 6 should the sum be negative, since C++ remainders keep the sign.
  return d < 0 ? d + 7 : d;
}

namespace {

// The result is cut to this many characters, and Formata stops reading the format once it reaches
// them.
constexpr std::size_t kMaxResultado = 256;

bool Comeca(std::string_view f, std::size_t i, std::string_view palavra) {
  // The length check first keeps the compared slice as long as the word, so a word cut off by the
  // end never matches.
  return f.size() - i >= palavra.size() && MesmoNomeAscii(f.substr(i, palavra.size()), palavra);
}

bool ComecaAmPm(std::string_view f, std::size_t i) {
  return Comeca(f, i, "am/pm") || Comeca(f, i, "a/p") || Comeca(f, i, "ampm");
}

bool EhLetra(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Whether the first "a" or "h" after position i, outside quotes, starts a morning/afternoon
// directive: the hour before it is then written on the twelve-hour clock.
bool AmPmAdiante(std::string_view f, std::size_t i) {
  // Quoted text is skipped whole; an unclosed quote ends the search with no directive found.
  // Example: in "hh:nn am/pm" the scan after "hh" passes ':', the n's and the blank and reaches
  // "am/pm", so the hour is written on the twelve-hour clock.
  while (i < f.size()) {
    const char c = f[i];
    if (c == '"' || c == '\'') {
      const std::size_t fecha = f.find(c, i + 1);
      if (fecha == std::string_view::npos) return false;
      i = fecha + 1;
      continue;
    }
    if (c == 'a' || c == 'A') return ComecaAmPm(f, i);
    // A later hour run takes any am/pm after it as its own, so the search stops here.
    if (c == 'h' || c == 'H') return false;
    ++i;
  }
  return false;
}

class TFormatador {
 public:
  // Holds references only; the value and the regional settings must outlive the formatter.
  TFormatador(const TDataHora& v, const TConfiguracoesRegionais& reg) : v_(v), reg_(reg) {}

  std::string Resultado() {
    // One step can run past the limit (a long name or a regional expansion), so the excess is cut
    // here.
    if (r_.size() > kMaxResultado) r_.resize(kMaxResultado);
    return r_;
  }

  // Regional formats are expanded at level 0 only, so they can never expand into themselves.
  void Formata(std::string_view f, int nivel) {
    // ultimaLetra is the previous letter run and non-letters leave it unchanged, so in "hh:mm" the
    // mm is minutes. usouAmPm belongs to this call, so a nested regional format starts without it.
    char ultimaLetra = 0;
    bool usouAmPm = false;
    std::size_t i = 0;
    while (i < f.size() && r_.size() < kMaxResultado) {
      const char c = f[i];
      // Quoted text is copied without its quotes; an unclosed quote copies the rest of the format.
      if (c == '"' || c == '\'') {
        const std::size_t fecha = f.find(c, i + 1);
        const std::size_t fim = fecha == std::string_view::npos ? f.size() : fecha;
        r_.append(f.substr(i + 1, fim - i - 1));
        i = fim + 1;
        continue;
      }
      if (!EhLetra(c)) {
        if (c == '/') {
          // A zero separator writes nothing.
          if (reg_.SeparadorData) r_ += reg_.SeparadorData;
        } else if (c == ':') {
          if (reg_.SeparadorHora) r_ += reg_.SeparadorHora;
        } else {
          r_ += c;
        }
        ++i;
        continue;
      }
      const char u = MaiusculaAscii(c);
      const bool minutos = u == 'M' && ultimaLetra == 'H';
      ultimaLetra = u;
      if (u == 'A') {
        // Directives starting with "a" are matched as whole words, not as runs, so they skip the
        // run count below.
        i += DiretivaA(f, i, usouAmPm);
        continue;
      }
      std::size_t n = 1;
      while (i + n < f.size() && f[i + n] == c) ++n;
      // Twelve-hour when an am/pm directive was already written in this call or is still ahead.
      const bool dozeHoras = u == 'H' && (usouAmPm || AmPmAdiante(f, i + n));
      Diretiva(u, n, nivel, minutos, dozeHoras, f.substr(i, n));
      i += n;
    }
  }

 private:
  void Numero(int v, int digitos) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", digitos, v);
    r_ += buf;
  }

  void Nome(const std::string* nomes, int quantos, int indice) {
    if (indice >= 0 && indice < quantos) r_ += nomes[indice];
  }

  int DiaSemana() const { return DiaDaSemana(v_.Ano, v_.Mes, v_.Dia); }

  void Regional(const std::string& formato, int nivel) {
    if (nivel == 0) Formata(formato, 1);
  }

  // The directives starting with "a"; returns how many characters were used.
  std::size_t DiretivaA(std::string_view f, std::size_t i, bool& usouAmPm) {
    const bool tarde = v_.Hora >= 12;
    if (Comeca(f, i, "am/pm")) {
      // Copies the format's own letters in their own case: the first two for the morning, the last
      // two for the afternoon. At 15:00 the offset 3 picks "pm".
      r_.append(f.substr(i + (tarde ? 3 : 0), 2));
      usouAmPm = true;
      return 5;
    }
    if (Comeca(f, i, "a/p")) {
      // Offset 0 gives the 'a', offset 2 the 'p', as written in the format.
      r_ += f[i + (tarde ? 2 : 0)];
      usouAmPm = true;
      return 3;
    }
    if (Comeca(f, i, "ampm")) {
      r_ += tarde ? reg_.DesignadorTarde : reg_.DesignadorManha;
      usouAmPm = true;
      return 4;
    }
    if (Comeca(f, i, "aaaa")) {
      Nome(reg_.NomesDiaLongos.data(), 7, DiaSemana());
      return 4;
    }
    if (Comeca(f, i, "aaa")) {
      Nome(reg_.NomesDiaCurtos.data(), 7, DiaSemana());
      return 3;
    }
    // An "a" that starts none of the words is written as it stands.
    r_ += f[i];
    return 1;
  }

  void Diretiva(char u, std::size_t n, int nivel, bool minutos, bool dozeHoras,
                std::string_view escrito) {
    switch (u) {
      case 'C':
        // A nested format skips c, so a regional format cannot expand into itself.
        if (nivel > 0) break;
        Formata(reg_.FormatoDataCurta, 1);
        // The time is added only when it is not midnight; milliseconds are not looked at.
        if (v_.Hora || v_.Minuto || v_.Segundo) {
          r_ += ' ';
          Formata(reg_.FormatoHoraLonga, 1);
        }
        break;
      case 'D':
        // d and dd give the day number, ddd and dddd the day names, ddddd the short regional date
        // and longer runs the long one.
        if (n <= 2)
          Numero(v_.Dia, static_cast<int>(n));
        else if (n == 3)
          Nome(reg_.NomesDiaCurtos.data(), 7, DiaSemana());
        else if (n == 4)
          Nome(reg_.NomesDiaLongos.data(), 7, DiaSemana());
        else if (n == 5)
          Regional(reg_.FormatoDataCurta, nivel);
        else
          Regional(reg_.FormatoDataLonga, nivel);
        break;
      case 'M':
        if (minutos)
          Numero(v_.Minuto, n == 1 ? 1 : 2);
        else if (n <= 2)
          Numero(v_.Mes, static_cast<int>(n));
        else if (n == 3)
          Nome(reg_.NomesMesCurtos.data(), 12, v_.Mes - 1);
        else
          Nome(reg_.NomesMesLongos.data(), 12, v_.Mes - 1);
        break;
      case 'Y':
        // Runs of one or two give two digits, longer ones four: 2024 with yy gives 24.
        if (n <= 2)
          Numero(v_.Ano % 100, 2);
        else
          Numero(v_.Ano, 4);
        break;
      case 'H': {
        int h = v_.Hora;
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        if (dozeHoras) h = h % 12 == 0 ? 12 : h % 12;
        Numero(h, n == 1 ? 1 : 2);
        break;
      }
      case 'N':
        Numero(v_.Minuto, n == 1 ? 1 : 2);
        break;
      case 'S':
        Numero(v_.Segundo, n == 1 ? 1 : 2);
        break;
      case 'Z':
        // As many digits as letters, at most three.
        Numero(v_.Milissegundo, n >= 3 ? 3 : static_cast<int>(n));
        break;
      case 'T':
        Regional(n == 1 ? reg_.FormatoHoraCurta : reg_.FormatoHoraLonga, nivel);
        break;
      // The Gregorian calendar is the only one here: its era year is the year.
      case 'E':
        Numero(v_.Ano, n == 1 ? 1 : 2);
        break;
      case 'G':
        r_ += reg_.NomeEra;
        break;
      default:
        // Any other letter run is copied as it stands.
        r_.append(escrito);
        break;
    }
  }

  const TDataHora& v_;
  const TConfiguracoesRegionais& reg_;
  std::string r_;
};

}  // namespace

std::string FormataDataHora(const std::string& formato, const TDataHora& valor) {
  TFormatador f(valor, ConfiguracoesRegionais());
  // An empty format means c: the short date, plus the long time when it is not midnight.
  f.Formata(formato.empty() ? std::string_view("c") : std::string_view(formato), 0);
  return f.Resultado();
}

}  // namespace quadrel
