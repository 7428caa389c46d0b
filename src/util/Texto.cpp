/*
 * Text helpers over Windows-1252 byte strings: trimming, accent removal, ASCII-only case
 * comparison, escaping of control bytes for messages, and conversion error texts. Accent removal
 * goes through a 256-entry lookup table built once during static initialisation. InteiroDosDigitos
 * throws EConversao with the message from MensagemInteiroInvalido.
 */
#include "util/Texto.h"

#include <array>

#include "util/Erro.h"
#include "util/Win1252.h"

namespace quadrel {

// Only ' ' is trimmed, not tabs or other whitespace; an empty or all-space text gives "".
std::string AparaEspacos(std::string_view t) {
  auto ini = t.find_first_not_of(' ');
  if (ini == std::string_view::npos) return {};
  auto fim = t.find_last_not_of(' ');
  return std::string(t.substr(ini, fim - ini + 1));
}

namespace {
// Windows-1252 bytes of the accented letters and their plain counterparts, position by position.
constexpr char kAcentuados[] =
    "\xE3\xE2\xE1\xE0\xE4\xC3\xC2\xC1\xC0\xC4\xEA\xE9\xE8\xEB\xCA\xC9\xC8\xCB\xEE\xED\xEC\xEF"
    "\xCE\xCD\xCC\xCF\xF5\xF4\xF3\xF2\xF6\xD5\xD4\xD3\xD2\xD6\xFB\xFA\xF9\xFC\xDB\xDA\xD9\xDC"
    "\xE7\xC7\xF1\xD1\xFD\xFF\xDD\x9F";
// Each byte of kAcentuados maps to the letter at the same index here. sizeof counts the 52 pairs
// plus the terminating zero.
constexpr char kSimples[] = "aaaaaAAAAAeeeeEEEEiiiiIIIIoooooOOOOOuuuuUUUUcCnNyyYY";
static_assert(sizeof(kAcentuados) == 53 && sizeof(kSimples) == 53);

struct TabelaAcentos {
  std::array<char, 256> t{};
  // The table starts as the identity, so every byte not listed maps to itself.
  TabelaAcentos() {
    for (int i = 0; i < 256; ++i) t[i] = static_cast<char>(i);
    for (int i = 0; i < 52; ++i) t[static_cast<unsigned char>(kAcentuados[i])] = kSimples[i];
  }
};
const TabelaAcentos kTabela;
}  // namespace

std::string SemAcentos(std::string_view texto) {
  std::string r(texto);
  // The unsigned char cast keeps bytes above 127 from giving negative indices.
  for (char& c : r) c = kTabela.t[static_cast<unsigned char>(c)];
  return r;
}

std::string MaiusculasAscii(std::string texto) {
  for (char& c : texto) c = MaiusculaAscii(c);
  return texto;
}

// Equal lengths are required first. Bytes outside ASCII letters are compared exactly.
bool MesmoNomeAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (MaiusculaAscii(a[i]) != MaiusculaAscii(b[i])) return false;
  return true;
}

// Every byte from 32 up is kept, except 127, so all bytes above 127 pass unchanged. Newline,
// carriage return and tab get backslash letters. Other control bytes become "\x" plus two
// uppercase hex digits, so byte 1 becomes "\x01".
std::string EscapaControles(std::string_view texto) {
  std::string r;
  r.reserve(texto.size());
  for (char c : texto) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 32 && b != 127) {
      r += c;
    } else if (c == '\n') {
      r += "\\n";
    } else if (c == '\r') {
      r += "\\r";
    } else if (c == '\t') {
      r += "\\t";
    } else {
      static const char kHexa[] = "0123456789ABCDEF";
      r += "\\x";
      r += kHexa[b >> 4];
      r += kHexa[b & 15];
    }
  }
  return r;
}

std::string NomeEmMensagem(std::string_view caminho) {
  return EscapaControles(Utf8ParaWin1252(caminho));
}

std::string MensagemInteiroInvalido(std::string_view texto) {
  std::string m(1, '\'');
  m.append(texto).append("' is not a valid integer value");
  return m;
}

std::string MensagemRealInvalido(std::string_view texto) {
  std::string m(1, '\'');
  m.append(texto).append("' is not a valid floating point value");
  return m;
}

// Keeps only decimal digits, ignoring signs and any other character, and reads them as a
// non-negative value. The leading "0" makes a digitless text give 0. Example: "1-2a3" collects
// "0123" and gives 123. Passing 2147483647 throws, and the message quotes the collected digits,
// leading "0" included.
std::int32_t InteiroDosDigitos(std::string_view texto) {
  std::string digitos = "0";
  for (char c : texto)
    if (c >= '0' && c <= '9') digitos += c;
  std::int64_t v = 0;
  for (char c : digitos) {
    v = v * 10 + (c - '0');
    if (v > 2147483647) throw EConversao(MensagemInteiroInvalido(digitos));
  }
  return static_cast<std::int32_t>(v);
}

}  // namespace quadrel
