// Reading dates and times typed the regional way.
#include <ctime>
#include <string_view>

#include "util/Erro.h"
#include "util/FormatoData.h"
#include "util/Regional.h"
#include "util/Texto.h"

namespace quadrel {

namespace {

enum class TOrdemData { odDiaMesAno, odMesDiaAno, odAnoMesDia };

TOrdemData OrdemDaData(const std::string& formatoCurto) {
  for (char c : formatoCurto) {
    switch (MaiusculaAscii(c)) {
      case 'D':
        return TOrdemData::odDiaMesAno;
      case 'Y':
      case 'E':
        return TOrdemData::odAnoMesDia;
      case 'M':
        return TOrdemData::odMesDiaAno;
      default:
        break;
    }
  }
  return TOrdemData::odMesDiaAno;
}

bool IgualSemCaixa(std::string_view texto, std::string_view palavra) {
  if (palavra.empty() || texto.size() < palavra.size()) return false;
  return MesmoNomeAscii(texto.substr(0, palavra.size()), palavra);
}

class TLeitor {
 public:
  TLeitor(std::string_view texto, const TConfiguracoesRegionais& reg) : t_(texto), reg_(reg) {}

  std::size_t Posicao() const { return p_; }
  void Volta(std::size_t p) { p_ = p; }

  bool Fim() {
    PulaEspacos();
    return p_ >= t_.size();
  }

  // A run of digits, ended early once its value reaches 1000 (so "20091" is 2009 and 1).
  bool Numero(int& valor, int& digitos) {
    PulaEspacos();
    valor = digitos = 0;
    while (p_ < t_.size() && t_[p_] >= '0' && t_[p_] <= '9' && valor < 1000) {
      valor = valor * 10 + (t_[p_++] - '0');
      ++digitos;
    }
    return digitos > 0;
  }

  bool Caractere(char c) {
    PulaEspacos();
    if (c == 0 || p_ >= t_.size() || t_[p_] != c) return false;
    ++p_;
    return true;
  }

  // 0 for the morning, 1 for the afternoon designator, -1 when none follows.
  int Designador() {
    PulaEspacos();
    const std::string_view resto = t_.substr(p_);
    const std::string_view opcoes[] = {reg_.DesignadorManha, reg_.DesignadorTarde, "AM", "PM"};
    for (int i = 0; i < 4; ++i)
      if (IgualSemCaixa(resto, opcoes[i])) {
        p_ += opcoes[i].size();
        return i % 2;
      }
    return -1;
  }

 private:
  void PulaEspacos() {
    while (p_ < t_.size() && t_[p_] == ' ') ++p_;
  }

  std::string_view t_;
  const TConfiguracoesRegionais& reg_;
  std::size_t p_ = 0;
};

bool LeData(TLeitor& l, const TConfiguracoesRegionais& reg, int anoAtual, TDataHora& r) {
  const char sep = reg.SeparadorData;
  int n[3] = {0, 0, 0}, dig[3] = {0, 0, 0};
  if (!l.Numero(n[0], dig[0]) || !l.Caractere(sep) || !l.Numero(n[1], dig[1])) return false;
  bool tres = false;
  if (l.Caractere(sep) && l.Numero(n[2], dig[2])) {
    tres = true;
    l.Caractere(sep);
  }
  const TOrdemData ordem = OrdemDaData(reg.FormatoDataCurta);
  int ano = anoAtual, mes, dia, digitosAno = 4;
  if (!tres) {
    const bool diaPrimeiro = ordem == TOrdemData::odDiaMesAno;
    dia = diaPrimeiro ? n[0] : n[1];
    mes = diaPrimeiro ? n[1] : n[0];
  } else if (ordem == TOrdemData::odAnoMesDia) {
    ano = n[0], digitosAno = dig[0], mes = n[1], dia = n[2];
  } else {
    const bool diaPrimeiro = ordem == TOrdemData::odDiaMesAno;
    dia = diaPrimeiro ? n[0] : n[1];
    mes = diaPrimeiro ? n[1] : n[0];
    ano = n[2], digitosAno = dig[2];
  }
  if (digitosAno <= 2) {
    const int inicio = anoAtual - reg.JanelaSeculo;
    ano += inicio - inicio % 100;
    if (ano < inicio) ano += 100;
  }
  if (ano < 1 || ano > 9999 || mes < 1 || mes > 12 || dia < 1 || dia > DiasNoMes(ano, mes))
    return false;
  r.Ano = ano, r.Mes = mes, r.Dia = dia;
  return true;
}

bool LeHora(TLeitor& l, const TConfiguracoesRegionais& reg, TDataHora& r) {
  int designador = l.Designador();
  int h = 0, n = 0, s = 0, ms = 0, dig = 0;
  if (!l.Numero(h, dig)) return false;
  if (l.Caractere(reg.SeparadorHora)) {
    if (!l.Numero(n, dig)) return false;
    if (l.Caractere(reg.SeparadorHora)) {
      if (!l.Numero(s, dig)) return false;
      if (l.Caractere(reg.SeparadorDecimal) && !l.Numero(ms, dig)) return false;
    }
  }
  if (designador < 0) designador = l.Designador();
  if (designador >= 0) {
    if (h < 1 || h > 12) return false;
    if (h == 12) h = 0;
    if (designador == 1) h += 12;
  }
  if (h >= 24 || n >= 60 || s >= 60 || ms >= 1000) return false;
  r.Hora = h, r.Minuto = n, r.Segundo = s, r.Milissegundo = ms;
  return true;
}

int AnoCorrente() {
  std::time_t agora = std::time(nullptr);
  std::tm tm{};
  localtime_r(&agora, &tm);
  return tm.tm_year + 1900;
}

}  // namespace

int DiasNoMes(int ano, int mes) {
  static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (mes < 1 || mes > 12) return 0;
  const bool bissexto = (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
  return dias[mes - 1] + (mes == 2 && bissexto);
}

TDataHora LeDataHora(const std::string& texto) {
  return LeDataHora(texto, AnoCorrente());
}

TDataHora LeDataHora(const std::string& texto, int anoAtual) {
  const TConfiguracoesRegionais& reg = ConfiguracoesRegionais();
  TLeitor l(texto, reg);
  TDataHora r;
  if (LeData(l, reg, anoAtual, r)) {
    if (l.Fim()) return r;
    if (LeHora(l, reg, r)) return r;
  }
  r = TDataHora{};
  l.Volta(0);
  if (LeHora(l, reg, r) && l.Fim()) return r;
  throw EConversao("'" + texto + "' is not a valid date and time");
}

}  // namespace quadrel
