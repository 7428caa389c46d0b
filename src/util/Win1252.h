#pragma once
// Windows-1252 <-> Unicode: the engine holds Windows-1252 bytes; files, the designer and the
// command line meet Unicode. This is the only conversion table of the system.
#include <string>
#include <string_view>

namespace quadrel {

// Code point of a byte. Bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// keep their own value.
char32_t Win1252ParaUnicode(unsigned char c);

// Byte of a code point, or -1 when the code page has no such character.
int UnicodeParaWin1252(char32_t cp);

// UTF-8 text to Windows-1252; characters the code page lacks (and invalid UTF-8) become "?".
std::string Utf8ParaWin1252(std::string_view utf8);

// Windows-1252 text to UTF-8.
std::string Win1252ParaUtf8(std::string_view texto);

// One code point as UTF-8.
void AcrescentaUtf8(std::string& destino, char32_t cp);

}  // namespace quadrel
