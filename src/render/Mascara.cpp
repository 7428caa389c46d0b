#include "render/Mascara.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <vector>

#include "util/Erro.h"
#include "util/FormatoData.h"
#include "util/FormatoNumero.h"
#include "util/Regional.h"
#include "util/Texto.h"

namespace quadrel {

namespace {

bool SoDigitos(const std::string& t, std::size_t tamanho) {
  if (t.size() != tamanho) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

int DigitoVerificador(const std::string& t, std::size_t quantos, int pesoMaximo) {
  int soma = 0, peso = 2;
  for (std::size_t i = quantos; i-- > 0;) {
    soma += (t[i] - '0') * peso;
    if (++peso > pesoMaximo) peso = 2;
  }
  const int d = 11 - soma % 11;
  return d >= 10 ? 0 : d;
}

bool ConfereDigitos(const std::string& t, std::size_t base, int pesoMaximo) {
  return DigitoVerificador(t, base, pesoMaximo) == t[base] - '0' &&
         DigitoVerificador(t, base + 1, pesoMaximo) == t[base + 1] - '0';
}

enum class TClasse : std::uint8_t {
  cmLiteral,
  cmRegional,
  cmSeparadorCampo,
  cmCampo,
  cmDiretiva,
  cmValor
};

// Two bytes a mask character, so a long mask stays small.
struct TPosicao {
  TClasse Classe;
  char Caractere;  // what a literal inserts
};

// Whether the position takes a place in the output.
bool Produz(const TPosicao& p) {
  return p.Classe != TClasse::cmDiretiva && p.Classe != TClasse::cmSeparadorCampo &&
         p.Classe != TClasse::cmCampo;
}

struct TMascaraEdicao {
  std::vector<TPosicao> Posicoes;
  bool Direita = false;
  bool SalvaLiterais = true;
  int Largura = 0;
};

bool EhPosicaoValor(char c) {
  switch (c) {
    case '0':
    case 'A':
    case 'C':
    case 'L':
    case '9':
    case '#':
    case 'a':
    case 'c':
    case 'l':
      return true;
    default:
      return false;
  }
}

TMascaraEdicao AnalisaMascaraEdicao(std::string_view m) {
  const TConfiguracoesRegionais& reg = ConfiguracoesRegionais();
  const std::size_t n = m.size();
  auto escapado = [&](std::size_t i) {
    return i >= 1 && m[i - 1] == '\\' && !(i >= 2 && m[i - 2] == '\\');
  };
  TMascaraEdicao r;
  r.Posicoes.reserve(n);
  std::vector<std::size_t> separadores;
  for (std::size_t i = 0; i < n; ++i) {
    const char c = m[i];
    const bool noFim = n > 3 && i + 4 >= n;
    TClasse k;
    char saida = c;
    if (escapado(i))
      k = TClasse::cmLiteral;
    else if (noFim && c == ';')
      k = TClasse::cmSeparadorCampo;
    else if (noFim && i >= 1 && m[i - 1] == ';' && !escapado(i - 1))
      k = TClasse::cmCampo;
    else if (c == '\\' || c == '!' || c == '>' || c == '<')
      k = TClasse::cmDiretiva;
    else if (EhPosicaoValor(c))
      k = TClasse::cmValor;
    else if (c == '/' || c == ':') {
      k = TClasse::cmRegional;
      // A locale without the separator keeps the mask's own character.
      const char sep = c == '/' ? reg.SeparadorData : reg.SeparadorHora;
      if (sep) saida = sep;
    } else {
      k = TClasse::cmLiteral;
    }
    if (k == TClasse::cmSeparadorCampo) separadores.push_back(i);
    if (k == TClasse::cmDiretiva && c == '!') r.Direita = true;
    r.Posicoes.push_back({k, saida});
    if (Produz(r.Posicoes.back())) ++r.Largura;
  }
  if (n > 3 && !separadores.empty()) {
    const std::size_t contado =
        separadores.size() >= 2 ? separadores[separadores.size() - 2] : separadores.back();
    if (contado + 1 < n) r.SalvaLiterais = m[contado + 1] != '0';
  }
  return r;
}

bool EhLiteral(const TPosicao& p) {
  return p.Classe == TClasse::cmLiteral || p.Classe == TClasse::cmRegional;
}

// The literals go in as the text is copied, front to back (or back to front for "!"), so a
// long text with a long mask costs one pass.
std::string InsereLiterais(const TMascaraEdicao& m, const std::string& valor) {
  std::string r;
  r.reserve(valor.size() + m.Posicoes.size());
  if (!m.Direita) {
    std::size_t j = 0;  // the first character of valor not yet copied
    for (const TPosicao& p : m.Posicoes) {
      if (EhLiteral(p))
        r += p.Caractere;
      else if (p.Classe == TClasse::cmValor)
        r += j < valor.size() ? valor[j++] : ' ';
    }
    r.append(valor, j);
    return r;
  }
  // From the right: the output is sized first and filled from its end.
  std::size_t literais = 0, valores = 0;
  for (const TPosicao& p : m.Posicoes) {
    if (EhLiteral(p))
      ++literais;
    else if (p.Classe == TClasse::cmValor)
      ++valores;
  }
  std::size_t k = valor.size();  // valor[0, k) is still in front of what was placed
  const std::size_t frente = k > valores ? k - valores : 0;
  r.assign(frente + literais + valores, ' ');
  std::size_t fim = r.size();
  for (auto p = m.Posicoes.rbegin(); p != m.Posicoes.rend(); ++p) {
    if (EhLiteral(*p))
      r[--fim] = p->Caractere;
    else if (p->Classe == TClasse::cmValor)
      r[--fim] = k > 0 ? valor[--k] : ' ';
  }
  r.replace(0, frente, valor, 0, frente);
  return r;
}

// Appends the field `campo` padded or cut to `largura` characters.
void AcrescentaCampo(std::string& r, std::string_view campo, std::size_t largura, bool direita) {
  if (campo.size() < largura) {
    if (direita) r.append(largura - campo.size(), ' ');
    r.append(campo);
    if (!direita) r.append(largura - campo.size(), ' ');
  } else {
    r.append(direita ? campo.substr(campo.size() - largura) : campo.substr(0, largura));
  }
}

// Each literal closes the field before it, found at the next occurrence of its character in
// what is left of the text (or at the end, where the literal is then added). The text is read
// once from left to right.
std::string AlinhaCampos(const TMascaraEdicao& m, const std::string& valor) {
  std::string r;
  r.reserve(static_cast<std::size_t>(m.Largura));
  std::string_view resto = valor;
  std::size_t ultimo = 0;  // output position of the last literal
  std::size_t saida = 0;   // output position of the current one, from 1
  for (const TPosicao& p : m.Posicoes) {
    if (Produz(p)) ++saida;
    if (!EhLiteral(p)) continue;
    std::size_t e = resto.find(p.Caractere);
    const std::string_view campo = resto.substr(0, e);
    resto = e == std::string_view::npos ? std::string_view() : resto.substr(e + 1);
    AcrescentaCampo(r, campo, saida - ultimo - 1, m.Direita);
    r += p.Caractere;
    ultimo = saida;
  }
  AcrescentaCampo(r, resto, m.Largura - ultimo, m.Direita);
  return r;
}

}  // namespace

bool ValidaCNPJ(const std::string& texto) {
  return SoDigitos(texto, 14) && ConfereDigitos(texto, 12, 9);
}

bool ValidaCPF(const std::string& texto) {
  return SoDigitos(texto, 11) && ConfereDigitos(texto, 9, 11);
}

double ValorNumerico(const std::string& texto) {
  const char decimal = ConfiguracoesRegionais().SeparadorDecimal;
  std::string acumulado = "0";
  acumulado.reserve(texto.size() + 2);
  bool temSeparador = false;
  for (char c : texto) {
    if (c == decimal) {
      if (!temSeparador) acumulado += '.';
      temSeparador = true;
    } else if (c >= '0' && c <= '9') {
      acumulado += c;
    }
  }
  double v = 0;
  const auto [fim, erro] =
      std::from_chars(acumulado.data(), acumulado.data() + acumulado.size(), v);
  (void)fim;
  if (erro == std::errc::result_out_of_range) {
    // Below the smallest double is zero; only magnitudes above the range fail.
    const std::size_t ponto = acumulado.find('.');
    if (acumulado.find_first_not_of('0') != ponto) {
      std::string mostrado = acumulado;
      if (ponto != std::string::npos) mostrado[ponto] = decimal;
      throw EConversao(MensagemRealInvalido(mostrado));
    }
    v = 0;
  }
  return !texto.empty() && texto[0] == '-' ? -v : v;
}

std::string FormataMascaraEdicao(std::string_view mascara, const std::string& valor) {
  const TMascaraEdicao m = AnalisaMascaraEdicao(mascara);
  return m.SalvaLiterais ? AlinhaCampos(m, valor) : InsereLiterais(m, valor);
}

std::string AplicaMascara(const std::string& valor, const std::string& mascara) {
  try {
    // The mask is looked at in place: a long one is never copied whole.
    if (mascara.find_first_not_of(' ') == std::string::npos || mascara.size() < 5) return valor;
    const std::string prefixo = MaiusculasAscii(mascara.substr(0, 5));
    const std::string_view argumento = std::string_view(mascara).substr(5);
    if (prefixo == "%CGC,") {
      if (ValidaCNPJ(valor)) return FormataMascaraEdicao("99\\.999\\.999\\/9999\\-99;0;_", valor);
      if (ValidaCPF(valor)) return FormataMascaraEdicao("999\\.999\\.999\\-99;0;_", valor);
      return valor;
    }
    if (prefixo == "%NUM,") return FormataNumero(std::string(argumento), ValorNumerico(valor));
    if (prefixo == "%NUZ,") {
      const double v = ValorNumerico(valor);
      return v == 0 ? std::string() : FormataNumero(std::string(argumento), v);
    }
    if (prefixo == "%TXT,") return FormataMascaraEdicao(argumento, valor);
    if (prefixo == "%DAT,") {
      const TDataHora d = LeDataHora(valor);
      const std::size_t pv = argumento.find(';');
      if (pv == std::string_view::npos) return FormataDataHora(std::string(argumento), d);
      return FormataMascaraEdicao(argumento.substr(pv + 1),
                                  FormataDataHora(std::string(argumento.substr(0, pv)), d));
    }
    return valor;
  } catch (...) {
    // The text pipeline never fails: whatever went wrong, the value is printed as it came.
    return valor;
  }
}

}  // namespace quadrel
