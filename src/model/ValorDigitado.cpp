/*
 * Converts property values to and from the text the inspector shows. TextoDoValor picks a form by
 * property type. ValorDoTexto parses with the helpers below, which reject bad input with
 * EConversao or with ValorInvalido's EErro.
 */
#include "model/ValorDigitado.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "model/NomesCores.h"
#include "model/TextoValor.h"
#include "util/Erro.h"
#include "util/FormatoNumero.h"
#include "util/Regional.h"
#include "util/Texto.h"

namespace quadrel {

namespace {

using enum TTipoPropriedade;

// The one thrower of the generic message; [[noreturn]] lets the callers' failing branches end
// without a return value.
[[noreturn]] void ValorInvalido() {
  throw EErro(kMensagemValorInvalido);
}

// Decimal with an optional sign, or "$" and hexadecimal digits (as 32 bits); nothing else.
bool LeInteiro(const std::string& texto, std::int64_t& valor) {
  // "$FFFFFFFF" reads as the 32-bit unsigned value, reinterpreted as -1. A bare "$", an empty
  // text, trailing characters or a decimal outside int32 (such as 2147483648) are all rejected.
  const char* p = texto.data();
  const char* fim = p + texto.size();
  if (p != fim && *p == '$') {
    std::uint32_t u = 0;
    auto [resto, erro] = std::from_chars(p + 1, fim, u, 16);
    if (erro != std::errc() || resto != fim || p + 1 == fim) return false;
    valor = static_cast<std::int32_t>(u);
    return true;
  }
  if (p != fim && *p == '+') ++p;
  std::int32_t n = 0;
  auto [resto, erro] = std::from_chars(p, fim, n);
  if (erro != std::errc() || resto != fim) return false;
  valor = n;
  return true;
}

std::int64_t Inteiro(const std::string& texto) {
  std::int64_t v = 0;
  // Parses the trimmed text, but the message quotes the text as typed.
  if (!LeInteiro(AparaEspacos(texto), v)) throw EConversao(MensagemInteiroInvalido(texto));
  return v;
}

// Held in the property's precision but shown as a double, so the range is a double's.
long double Real(const std::string& texto) {
  std::string s = AparaEspacos(texto);
  // The regional separator becomes '.', and a '.' already there stays, so with ',' both "1,5" and
  // "1.5" read as 1.5. "1e400" fits a long double but is rejected for exceeding a double.
  const char decimal = ConfiguracoesRegionais().SeparadorDecimal;
  for (char& c : s)
    if (c == decimal) c = '.';
  const char* p = s.data();
  const char* fim = p + s.size();
  if (p != fim && *p == '+') ++p;
  long double x = 0;
  auto [resto, erro] = std::from_chars(p, fim, x, std::chars_format::general);
  if (erro != std::errc() || resto != fim || !std::isfinite(x) ||
      std::fabs(x) > std::numeric_limits<double>::max())
    throw EConversao(MensagemRealInvalido(texto));
  return x;
}

std::int64_t Membro(const TPropriedade& p, const std::string& nome) {
  if (p.InfoTipo == nullptr) ValorInvalido();
  // The member's position in the type info is its value. Booleans come through here too, so they
  // are matched against their type's member names.
  const int i = ProcuraMembro(*p.InfoTipo, AparaEspacos(nome));
  if (i < 0) ValorInvalido();
  return i;
}

// "[fsBold, fsItalic]"; the brackets may be left out.
std::int64_t Conjunto(const TPropriedade& p, const std::string& texto) {
  // "[fsBold, fsItalic]" sets bits 0 and 1, giving 3. "[]" or a blank text gives 0. A trailing
  // comma yields an empty member name, which Membro rejects.
  std::string s = AparaEspacos(texto);
  if (!s.empty() && s.front() == '[') {
    if (s.back() != ']') ValorInvalido();
    s = s.substr(1, s.size() - 2);
  }
  if (AparaEspacos(s).empty()) return 0;
  std::int64_t mascara = 0;
  for (std::size_t inicio = 0;;) {
    const std::size_t virgula = s.find(',', inicio);
    // On the last member, virgula is npos, so substr takes the rest of the text.
    mascara |= std::int64_t{1} << Membro(p, s.substr(inicio, virgula - inicio));
    if (virgula == std::string::npos) return mascara;
    inicio = virgula + 1;
  }
}

}  // namespace

std::string TextoDoValor(const TPropriedade& p, const TValorPropriedade& v) {
  switch (p.Tipo) {
    case tpDouble:
    case tpExtended:
      // The value is narrowed to double first, so an extended value shows a double's digits.
      return NumeroGeral(static_cast<double>(std::get<long double>(v)));
    case tpString:
    case tpLinhas:
      return std::get<std::string>(v);
    case tpCor:
      return TextoCor(static_cast<TColor>(std::get<std::int64_t>(v)));
    case tpSubObjeto:
    case tpStringList:
      return {};
    default:
      return TextoOrdinal(p, std::get<std::int64_t>(v));
  }
}

// Bytes and charsets must lie from 0 to 255. A colour or charset name is tried before a number.
// Sub-objects, string lists and unknown types throw.
TValorPropriedade ValorDoTexto(const TPropriedade& p, const std::string& texto) {
  switch (p.Tipo) {
    case tpInteiro:
      return Inteiro(texto);
    case tpByte: {
      const std::int64_t n = Inteiro(texto);
      if (n < 0 || n > 255) ValorInvalido();
      return n;
    }
    case tpCor: {
      if (auto cor = CorDoNome(AparaEspacos(texto))) return std::int64_t{*cor};
      std::int64_t n = 0;
      if (!LeInteiro(AparaEspacos(texto), n)) ValorInvalido();
      return n;
    }
    case tpCharset: {
      if (auto c = CharsetDoNome(AparaEspacos(texto))) return std::int64_t{*c};
      std::int64_t n = 0;
      if (!LeInteiro(AparaEspacos(texto), n) || n < 0 || n > 255) ValorInvalido();
      return n;
    }
    case tpEnumeracao:
    case tpBooleano:
      return Membro(p, texto);
    case tpConjunto:
      return Conjunto(p, texto);
    case tpDouble:
    case tpExtended:
      return Real(texto);
    case tpString:
    case tpLinhas:
      return texto;
    default:
      ValorInvalido();
  }
}

}  // namespace quadrel
