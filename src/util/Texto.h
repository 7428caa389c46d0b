#pragma once
// Small text operations shared by the reader, the renderer and the designer.
#include <cstdint>
#include <string>
#include <string_view>

namespace quadrel {

// The text without leading and trailing spaces (code 32 only; tabs and breaks stay).
std::string AparaEspacos(std::string_view texto);

// Accented Latin letters replaced by plain ones, for character printers; same length.
std::string SemAcentos(std::string_view texto);

// The number formed by the decimal digits of the text; EConversao above 2147483647.
std::int32_t InteiroDosDigitos(std::string_view texto);

// ASCII letters upper-cased, nothing else: names and keywords of the system compare this way,
// whatever the process locale (in a Turkish one the C library keeps "I" and "i" apart).
std::string MaiusculasAscii(std::string texto);
bool MesmoNomeAscii(std::string_view a, std::string_view b);
constexpr char MaiusculaAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Control characters shown as readable escapes: "\n", "\r", "\t", the rest as "\xHH" (DEL too),
// so a message naming a file or an argument stays on one line.
std::string EscapaControles(std::string_view texto);
// A file-system path or a name from the system (UTF-8) as messages name it: in the engine's code
// page, controls escaped.
std::string NomeEmMensagem(std::string_view caminho);

// "'%s' is not a valid integer value" — the conversion error text.
std::string MensagemInteiroInvalido(std::string_view texto);
// "'%s' is not a valid floating point value".
std::string MensagemRealInvalido(std::string_view texto);

}  // namespace quadrel
