/*
 * Formats a double by a format of up to three ';'-separated sections, for positive, negative and
 * zero values. FormataNumero picks the section, expands the value into decimal digits, rounds them
 * half away from zero to the places the section asks for, and lets EscreveSecao walk the section
 * again while TEscritor hands out one digit per placeholder. Non-finite values, empty chosen
 * sections and integer parts longer than the digits kept fall back to NumeroGeral, which writes up
 * to 15 significant digits and switches to exponent form outside a fixed range.
 */
#include "util/FormatoNumero.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "util/Decimal.h"
#include "util/Erro.h"
#include "util/Regional.h"

namespace quadrel {

namespace {

// Longer formats are refused before any parsing.
constexpr std::size_t kMaxFormato = 224;
// The digits a number is decided on; beyond them a double carries only noise.
constexpr int kDigitosSignificativos = 18;

// A finite value as 0.Digitos x 10^Expoente; Digitos has no trailing zeros and is empty for 0.
struct TDecimal {
  bool Negativo = false;
  int Expoente = 0;
  std::string Digitos;
};

// Rounding to 15 digits must see the value itself: a first rounding to 18 digits could turn
// ...4999 into ...5000 and carry. This many digits leave the sixteenth one exact.
constexpr int kDigitosExatos = 60;

TDecimal ExpandeDecimal(double v, int digitos = kDigitosSignificativos) {
  TDecimal d;
  d.Negativo = std::signbit(v);
  char buf[kDigitosExatos + 1];
  d.Expoente = DigitosSignificativos(v, digitos, buf) + 1;
  d.Digitos = buf;
  while (!d.Digitos.empty() && d.Digitos.back() == '0') d.Digitos.pop_back();
  // Zero has no digits, and its exponent is made 0 too.
  if (d.Digitos.empty()) d.Expoente = 0;
  return d;
}

// Keeps `manter` significant digits, halves away from zero (the sign is apart, so rounding the
// magnitude up is away from zero).
void ArredondaDecimalLonge(TDecimal& d, int manter) {
  // A negative count means even the first digit lies below the last place kept, so the value
  // becomes zero; a count of 0 can still round up to a single 1.
  if (manter >= static_cast<int>(d.Digitos.size())) return;
  if (manter < 0) {
    d.Digitos.clear();
    d.Expoente = 0;
    return;
  }
  // Only the first dropped digit decides: 5 and above round the magnitude up.
  bool sobe = d.Digitos[manter] >= '5';
  d.Digitos.resize(manter);
  if (sobe) {
    int i = manter - 1;
    while (i >= 0 && d.Digitos[i] == '9') d.Digitos[i--] = '0';
    if (i >= 0) {
      ++d.Digitos[i];
    } else {
      d.Digitos.insert(d.Digitos.begin(), '1');
      ++d.Expoente;
    }
  }
  while (!d.Digitos.empty() && d.Digitos.back() == '0') d.Digitos.pop_back();
  if (d.Digitos.empty()) d.Expoente = 0;
}

// Splits the format at the ";" outside quotes; text after a third ";" is never used.
std::vector<std::string_view> DivideSecoes(std::string_view f) {
  std::vector<std::string_view> secoes;
  std::size_t inicio = 0;
  char aspa = 0;
  // Stops at the third ';', so at most three sections are kept.
  for (std::size_t i = 0; i < f.size() && secoes.size() < 3; ++i) {
    char c = f[i];
    if (aspa) {
      // Inside quotes only the same quote closes, and a ';' there is text.
      if (c == aspa) aspa = 0;
    } else if (c == '"' || c == '\'') {
      aspa = c;
    } else if (c == ';') {
      secoes.push_back(f.substr(inicio, i - inicio));
      inicio = i + 1;
    }
  }
  // The text after the last ';' is the final section, empty when the format ends with ';'.
  if (secoes.size() < 3) secoes.push_back(f.substr(std::min(inicio, f.size())));
  return secoes;
}

bool EhExpoente(std::string_view s, std::size_t i) {
  // Only E or e followed by a sign is an exponent; a bare E is literal text.
  return (s[i] == 'E' || s[i] == 'e') && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-');
}

std::size_t FimDasAspas(std::string_view s, std::size_t i) {
  std::size_t f = s.find(s[i], i + 1);
  // Returns the index just past the closing quote, or the end when the quote is never closed.
  return f == std::string_view::npos ? s.size() : f + 1;
}

// PrimeiroZero and UltimoZero are positions of the first and last '0' among all placeholders, with
// 1 << 20 and -1 meaning there is none.
struct TAnalise {
  int Marcadores = 0;
  int Inteiros = -1;  // placeholders before the decimal point
  int PrimeiroZero = 1 << 20;
  int UltimoZero = -1;
  bool Agrupa = false;
  bool Cientifico = false;
};

TAnalise AnalisaSecao(std::string_view s) {
  TAnalise a;
  for (std::size_t i = 0; i < s.size();) {
    char c = s[i];
    if (c == '"' || c == '\'') {
      i = FimDasAspas(s, i);
      continue;
    }
    if (EhExpoente(s, i)) {
      a.Cientifico = true;
      // The zeros after E+ or E- set the exponent's width and are not placeholders.
      for (i += 2; i < s.size() && s[i] == '0';) ++i;
      continue;
    }
    if (c == '0' || c == '#') {
      if (c == '0') {
        a.PrimeiroZero = std::min(a.PrimeiroZero, a.Marcadores);
        a.UltimoZero = a.Marcadores;
      }
      ++a.Marcadores;
    } else if (c == '.' && a.Inteiros < 0) {
      a.Inteiros = a.Marcadores;
    } else if (c == ',') {
      // Any ',' outside quotes turns on grouping, wherever it stands.
      a.Agrupa = true;
    }
    ++i;
  }
  // Without a '.', every placeholder is an integer one.
  if (a.Inteiros < 0) a.Inteiros = a.Marcadores;
  return a;
}

// Writes one section for an already rounded value.
class TEscritor {
 public:
  TEscritor(const TAnalise& a, const TDecimal& d) : a_(a) {
    const auto& reg = ConfiguracoesRegionais();
    decimal_ = reg.SeparadorDecimal;
    milhar_ = a.Agrupa ? reg.SeparadorMilhar : 0;
    const int tam = static_cast<int>(d.Digitos.size());
    if (a.Cientifico) {
      // Significant digits fill the placeholders from the left.
      inteiros_ = d.Digitos.substr(0, std::min(tam, a.Inteiros));
      // Scientific sections take exactly Inteiros leading digits and shift the exponent to match.
      // Example: digits "124" at exponent 3 with "0.00E+00" give "1", decimals "24" and exponent
      // 2, written 1.24E+02.
      if (tam > 0) inteiros_.resize(a.Inteiros, '0');
      decimais_ = tam > a.Inteiros ? d.Digitos.substr(a.Inteiros) : "";
      expoente_ = tam > 0 ? d.Expoente - a.Inteiros : 0;
    } else {
      // Integer digits past the significant ones are zeros: digits "12" at exponent 4 give 1200.
      if (d.Expoente > 0) {
        inteiros_ = d.Digitos.substr(0, std::min(tam, d.Expoente));
        inteiros_.resize(d.Expoente, '0');
        if (tam > d.Expoente) decimais_ = d.Digitos.substr(d.Expoente);
      } else if (tam > 0) {
        // A value below 1 gets -Expoente leading zeros in its fraction: 0.05 is digits "5" at
        // exponent -1, giving decimals "05".
        decimais_ = std::string(-d.Expoente, '0') + d.Digitos;
      }
    }
    const int len = static_cast<int>(inteiros_.size());
    const int semDigito = std::max(0, a.Inteiros - len);
    // The integer digits that will be written, counting the forced zeros of unfilled placeholders
    // from PrimeiroZero on, so grouping can count threes from the right.
    totalInteiros_ = len + std::max(0, semDigito - a.PrimeiroZero);
  }

  void Marcador(std::string& r) {
    const int p = proximo_++;
    const int len = static_cast<int>(inteiros_.size());
    // The first placeholder also writes the integer digits beyond the integer placeholders, so "0"
    // still shows 1234 in full.
    if (p == 0)
      for (int i = 0; i < len - a_.Inteiros; ++i) Inteiro(r, inteiros_[i]);
    // Integer placeholders are right-aligned to the digits; an unfilled one writes 0 only from the
    // first '0' placeholder on, so a leading '#' stays empty.
    if (p < a_.Inteiros) {
      int idx = len - a_.Inteiros + p;
      if (idx >= 0)
        Inteiro(r, inteiros_[idx]);
      else if (p >= a_.PrimeiroZero)
        Inteiro(r, '0');
      return;
    }
    // Decimal placeholders take the next fraction digit; past the digits, only positions up to the
    // last '0' write zeros.
    const std::size_t di = p - a_.Inteiros;
    if (di < decimais_.size())
      Decimal(r, decimais_[di]);
    else if (p <= a_.UltimoZero)
      Decimal(r, '0');
  }

  int Expoente() const { return expoente_; }

 private:
  void Inteiro(std::string& r, char c) {
    r += c;
    const int restantes = totalInteiros_ - ++escritos_;
    // A separator follows while a multiple of three integer digits is still to come. Example:
    // 1234567 with "#,##0" and ',' as the separator gives 1,234,567.
    if (milhar_ && restantes > 0 && restantes % 3 == 0) r += milhar_;
  }
  void Decimal(std::string& r, char c) {
    // The decimal separator goes in just before the first fraction digit written, so a '.' with no
    // digit after it writes nothing.
    if (!separadorEscrito_) r += decimal_;
    separadorEscrito_ = true;
    r += c;
  }

  const TAnalise& a_;
  char decimal_ = '.';
  char milhar_ = 0;
  std::string inteiros_, decimais_;
  int expoente_ = 0;
  int totalInteiros_ = 0;
  int escritos_ = 0;
  int proximo_ = 0;
  bool separadorEscrito_ = false;
};

std::string EscreveSecao(std::string_view s, const TAnalise& a, const TDecimal& d, bool sinal) {
  std::string r;
  // The minus comes before any literal text of the section.
  if (sinal) r += '-';
  TEscritor escritor(a, d);
  for (std::size_t i = 0; i < s.size();) {
    char c = s[i];
    if (c == '"' || c == '\'') {
      const std::size_t fecha = s.find(c, i + 1);
      const std::size_t fim = fecha == std::string_view::npos ? s.size() : fecha;
      r.append(s.substr(i + 1, fim - i - 1));
      i = fim + 1;
    } else if (EhExpoente(s, i)) {
      r += c;
      const bool mais = s[i + 1] == '+';
      int zeros = 0;
      for (i += 2; i < s.size() && s[i] == '0'; ++i) ++zeros;
      const int e = escritor.Expoente();
      if (e < 0)
        r += '-';
      else if (mais)
        r += '+';
      char buf[16];
      // The zeros after the E give the minimum width, 1 to 4: "E+00" writes 3 as 03.
      std::snprintf(buf, sizeof buf, "%0*d", std::clamp(zeros, 1, 4), std::abs(e));
      r += buf;
    } else {
      if (c == '0' || c == '#')
        escritor.Marcador(r);
      else if (c != '.' && c != ',')
        r += c;
      ++i;
    }
  }
  return r;
}

}  // namespace

std::string FormataNumero(const std::string& formato, double valor) {
  if (formato.size() > kMaxFormato) throw EConversao("Format string too long");
  if (!std::isfinite(valor)) return NumeroGeral(valor);
  const std::vector<std::string_view> secoes = DivideSecoes(formato);
  // A missing or empty section falls back to the first.
  auto secao = [&](std::size_t i) { return i < secoes.size() && !secoes[i].empty() ? i : 0; };
  // Negative values use section 1, zero section 2, all others section 0.
  std::size_t usada = secao(valor < 0 ? 1 : valor == 0 ? 2 : 0);
  if (secoes[usada].empty()) return NumeroGeral(valor);
  TAnalise a = AnalisaSecao(secoes[usada]);
  TDecimal d = ExpandeDecimal(valor);
  if (a.Cientifico) {
    // Scientific sections keep one significant digit per placeholder, 1 to 18.
    ArredondaDecimalLonge(d, std::clamp(a.Marcadores, 1, kDigitosSignificativos));
  } else {
    // Integer parts longer than the digits kept are written generally; the check repeats after
    // rounding, which can add a digit.
    if (d.Expoente > kDigitosSignificativos) return NumeroGeral(valor);
    // Keeps the integer digits plus one per decimal placeholder. Example: 1.25 with "0.0" keeps 2
    // digits and becomes 1.3.
    ArredondaDecimalLonge(d, d.Expoente + (a.Marcadores - a.Inteiros));
    if (d.Expoente > kDigitosSignificativos) return NumeroGeral(valor);
  }
  // A value that rounds to nothing is written by the zero section, without a sign.
  if (d.Digitos.empty()) {
    usada = secao(2);
    if (secoes[usada].empty()) return NumeroGeral(0.0);
    a = AnalisaSecao(secoes[usada]);
    d.Negativo = false;
  }
  // A minus is added only when the first section serves a negative value; a negative section
  // writes its own signs.
  return EscreveSecao(secoes[usada], a, d, d.Negativo && usada == 0);
}

std::string NumeroGeral(double valor) {
  if (std::isnan(valor)) return "NAN";
  if (std::isinf(valor)) return valor < 0 ? "-INF" : "INF";
  TDecimal d = ExpandeDecimal(valor, kDigitosExatos);
  // At most 15 significant digits, halves away from zero.
  ArredondaDecimalLonge(d, 15);
  if (d.Digitos.empty()) return "0";
  const char sep = ConfiguracoesRegionais().SeparadorDecimal;
  std::string r = d.Negativo ? "-" : "";
  const int e = d.Expoente;
  const int tam = static_cast<int>(d.Digitos.size());
  // Plain notation for exponents -3 to 15, magnitudes from 0.0001 up to below 10^15. Example:
  // 0.00012 has exponent -3 and is written 0.00012.
  if (e >= -3 && e <= 15) {
    if (e <= 0) {
      r += '0';
      r += sep;
      r.append(-e, '0');
      r += d.Digitos;
    } else {
      std::string inteiros = d.Digitos.substr(0, std::min(tam, e));
      inteiros.resize(e, '0');
      r += inteiros;
      if (tam > e) {
        r += sep;
        r += d.Digitos.substr(e);
      }
    }
    return r;
  }
  // Otherwise one digit, the rest as a fraction and E with the d.ddd exponent: 1.5e20 gives
  // 1.5E20.
  r += d.Digitos[0];
  if (tam > 1) {
    r += sep;
    r += d.Digitos.substr(1);
  }
  r += 'E';
  r += std::to_string(e - 1);
  return r;
}

}  // namespace quadrel
