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

// "'%s' is not a valid integer value" — the conversion error text.
std::string MensagemInteiroInvalido(std::string_view texto);

}  // namespace quadrel
