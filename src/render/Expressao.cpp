/*
 * Evaluates item text expressions in one left-to-right pass of a small state machine. Quoted
 * literals are copied, bare identifiers are upper-cased and looked up in the layout's NAME=VALUE
 * lines, "%…%^" blocks go to the Python bridge, and "#digits" emit one character. A 256-entry
 * upper-case table is built once and serves both the upper-casing of identifiers and the
 * case-blind comparison of variable names.
 */
#include "render/Expressao.h"

#include <array>
#include <cstdint>

#include "script/Python.h"
#include "util/Texto.h"

namespace quadrel {

namespace {

// Starts as the identity mapping, then maps each lower-case letter to its capital. It is built
// once, at static initialisation, in kMaiuscula.
struct TTabelaMaiusculas {
  std::array<unsigned char, 256> t{};
  TTabelaMaiusculas() {
    for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
    for (int i = 'a'; i <= 'z'; ++i) t[i] = static_cast<unsigned char>(i - 32);
    // à..þ map onto À..Þ; ÷ has no capital, ß and ÿ have none in the same row.
    for (int i = 0xE0; i <= 0xFE; ++i)
      if (i != 0xF7) t[i] = static_cast<unsigned char>(i - 0x20);
    t[0x9A] = 0x8A;  // š
    t[0x9C] = 0x8C;  // œ
    t[0x9E] = 0x8E;  // ž
    t[0xFF] = 0x9F;  // ÿ
  }
  char operator()(char c) const { return static_cast<char>(t[static_cast<unsigned char>(c)]); }
};
const TTabelaMaiusculas kMaiuscula;

// Lengths must match first. The bytes are then compared through the table, so names that differ
// only in letter case are equal.
bool IguaisSemCaixa(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (kMaiuscula(a[i]) != kMaiuscula(b[i])) return false;
  return true;
}

enum TEstadoTokenizador : std::uint8_t { etOcioso, etLiteral, etIdentificador, etScript, etCodigo };

// The digit run is reduced modulo 256 so every code yields one byte: "#321" gives 321 % 256 = 65.
char CaractereDoCodigo(const std::string& digitos) {
  return static_cast<char>(static_cast<unsigned char>(InteiroDosDigitos(digitos) % 256));
}

// A null layout, which is what the caller passes when Python is disabled, yields an empty text
// without reaching the bridge.
std::string ValorPython(const std::string& expressao, const TloLayout* layout) {
  if (!layout) return {};
  return ExecutaPython(expressao, layout->ComandosPython, layout->ContextoPython);
}

}  // namespace

std::string MaiusculasWin1252(std::string texto) {
  for (char& c : texto) c = kMaiuscula(c);
  return texto;
}

std::string ValorVariavel(const std::string& nome, const TloLayout* layout) {
  if (!layout) return {};
  // Lines without '=' are ignored and the first matching name wins, so later duplicates never
  // apply. The name part is not trimmed, and the value is everything after the first '='.
  for (const std::string& linha : layout->ValoresVariaveis.Linhas) {
    auto igual = linha.find('=');
    if (igual == std::string::npos) continue;
    if (IguaisSemCaixa(std::string_view(linha).substr(0, igual), nome))
      return linha.substr(igual + 1);
  }
  return {};
}

std::string AvaliaTextoVariavel(const std::string& texto, const TloLayout* layout,
                                bool executaPython) {
  const TloLayout* layoutPython = executaPython ? layout : nullptr;
  std::string saida;
  std::string buffer;
  // The idle state skips spaces and takes the token kind from its first character. Each token runs
  // to its own terminator and then appends its value to saida.
  TEstadoTokenizador estado = etOcioso;
  const std::size_t n = texto.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char c = texto[i];
    const bool temProximo = i + 1 < n;
    switch (estado) {
      case etOcioso:
        buffer.clear();
        if (c == '\'') {
          estado = etLiteral;
        } else if (c == '%') {
          estado = etScript;
        } else if (c == '#') {
          estado = etCodigo;
        } else if (c != ' ') {
          buffer = c;
          estado = etIdentificador;
        }
        break;
      case etLiteral:
        // Inside a literal, a doubled quote stands for one quote: 'it''s' gives it's.
        if (c == '\'' && temProximo && texto[i + 1] == '\'') {
          buffer += '\'';
          ++i;
        } else if (c == '\'') {
          saida += buffer;
          estado = etOcioso;
        } else {
          buffer += c;
        }
        break;
      case etIdentificador:
        // An identifier ends only at a space, so a quote or '%' directly after it becomes part of
        // the name.
        if (c == ' ') {
          saida += ValorVariavel(MaiusculasWin1252(buffer), layout);
          estado = etOcioso;
        } else {
          buffer += c;
        }
        break;
      case etScript:
        // Script text runs until the two-character terminator "%^", so a '%' on its own stays in
        // the script.
        if (c == '%' && temProximo && texto[i + 1] == '^') {
          saida += ValorPython(buffer, layoutPython);
          ++i;
          estado = etOcioso;
        } else {
          buffer += c;
        }
        break;
      case etCodigo:
        if (c >= '0' && c <= '9') {
          buffer += c;
        } else {
          // The character that ends the code is consumed along with it, so it never starts a new
          // token.
          saida += CaractereDoCodigo(buffer);
          estado = etOcioso;
        }
        break;
    }
  }
  // Text that ends inside a token still yields that token: an unclosed literal or script is
  // emitted as if it were closed.
  switch (estado) {
    case etOcioso:
      break;
    case etLiteral:
      saida += buffer;
      break;
    case etIdentificador:
      saida += ValorVariavel(MaiusculasWin1252(buffer), layout);
      break;
    case etScript:
      saida += ValorPython(buffer, layoutPython);
      break;
    case etCodigo:
      saida += CaractereDoCodigo(buffer);
      break;
  }
  return saida;
}

}  // namespace quadrel
