/*
 * Converts text between Windows-1252 bytes, Unicode code points and UTF-8. A table of 32 entries
 * covers bytes 0x80 to 0x9F, and every other byte maps to the code point of the same value.
 * Win1252ParaUtf8 maps each byte through that table and encodes it with AcrescentaUtf8.
 * Utf8ParaWin1252 works the other way: it decodes each UTF-8 sequence, rejects malformed,
 * overlong, surrogate or out-of-range ones, and maps the code point back through
 * UnicodeParaWin1252, writing "?" wherever that fails.
 */
#include "util/Win1252.h"

#include <array>

namespace quadrel {

namespace {
// 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kAlto = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

char32_t Win1252ParaUnicode(unsigned char c) {
  // Only this band needs the table, indexed from its first byte: byte 0x80 reads kAlto[0].
  if (c >= 0x80 && c <= 0x9F) return kAlto[c - 0x80];
  return c;
}

int UnicodeParaWin1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  // Outside the two identical ranges, a linear search of the 32 entries finds the byte. Entries
  // that hold their own value (the undefined bytes) are found here too, so those bytes round-trip.
  for (std::size_t i = 0; i < kAlto.size(); ++i)
    if (kAlto[i] == cp) return static_cast<int>(0x80 + i);
  return -1;
}

void AcrescentaUtf8(std::string& d, char32_t cp) {
  // The length is chosen by range. For example, 0xE9 is below 0x800 and takes two bytes:
  // 0xC0|(0xE9>>6) = 0xC3 and 0x80|(0xE9&0x3F) = 0xA9.
  if (cp < 0x80) {
    d += static_cast<char>(cp);
  } else if (cp < 0x800) {
    d += static_cast<char>(0xC0 | (cp >> 6));
    d += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    d += static_cast<char>(0xE0 | (cp >> 12));
    d += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    d += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    d += static_cast<char>(0xF0 | (cp >> 18));
    d += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    d += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    d += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Win1252ParaUtf8(std::string_view texto) {
  std::string r;
  // The output is at least as long as the input, since each byte gives one to three UTF-8 bytes.
  r.reserve(texto.size());
  for (unsigned char c : texto) AcrescentaUtf8(r, Win1252ParaUnicode(c));
  return r;
}

std::string Utf8ParaWin1252(std::string_view s) {
  std::string r;
  r.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp;
    std::size_t n;
    // The lead byte fixes the sequence length and keeps only its payload bits. A lone continuation
    // byte (10xxxxxx), or a byte from 0xF8 up, falls to the else branch.
    if (c < 0x80) {
      cp = c, n = 1;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F, n = 2;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F, n = 3;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07, n = 4;
    } else {
      r += '?';
      ++i;
      continue;
    }
    // A sequence that the end of the input cuts short fails here, before any byte past the end is
    // read.
    bool valido = i + n <= s.size();
    for (std::size_t k = 1; valido && k < n; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80)
        valido = false;
      else
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Only the shortest form of a scalar value is UTF-8: an overlong form could smuggle in a
    // character (an apostrophe, say) that a check of the bytes did not see.
    constexpr char32_t kMinimo[] = {0, 0, 0x80, 0x800, 0x10000};
    // Example: C0 AF decodes to 0x2F, which is below kMinimo[2] = 0x80, so it is refused.
    if (valido && (cp < kMinimo[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)))
      valido = false;
    if (!valido) {
      r += '?';
      ++i;
      continue;
    }
    int b = UnicodeParaWin1252(cp);
    // A valid character that the code page lacks still consumes all of its n bytes but yields one
    // "?".
    r += b < 0 ? '?' : static_cast<char>(b);
    i += n;
  }
  return r;
}

}  // namespace quadrel
