/*
 * Tests small text helpers: trimming spaces, folding accented Windows-1252 letters to ASCII,
 * reading the digits of a string into an int with a range error, mapping between Windows-1252 and
 * Unicode or UTF-8, and loading functions from shared libraries by name. Expected bytes are
 * written as escapes because the helpers work on Windows-1252 strings.
 */
#include "util/Texto.h"

#include <gtest/gtest.h>

#include "util/Erro.h"
#include "util/Portas.h"
#include "util/Win1252.h"

namespace quadrel {
namespace {

// Only the space character is trimmed, so tabs, CR and LF at either end stay.
TEST(AparaEspacos, RemovesOnlySurroundingSpaces) {
  struct Caso {
    const char* entrada;
    const char* esperado;
  } casos[] = {
      {"  abc  ", "abc"},      {" a b ", "a b"},    {"abc", "abc"}, {"   ", ""}, {"", ""},
      {"  abc   ", "abc"},     {"\tabc ", "\tabc"},  // only code 32 counts
      {" abc\r\n", "abc\r\n"},
  };
  for (const auto& c : casos) EXPECT_EQ(AparaEspacos(c.entrada), c.esperado) << c.entrada;
}

TEST(SemAcentos, FoldsTheTableAndNothingElse) {
  // Windows-1252 bytes: "Ação" -> "Acao"; ÿ -> y; Ÿ (0x9F) -> Y; Å, æ, ß, ª, º stay.
  EXPECT_EQ(SemAcentos("A\xE7\xE3o"), "Acao");
  EXPECT_EQ(SemAcentos("\xFF"), "y");
  EXPECT_EQ(SemAcentos("\x9F"), "Y");
  EXPECT_EQ(SemAcentos("\xC5\xE6\xDF\xAA\xBA\xF8"), "\xC5\xE6\xDF\xAA\xBA\xF8");
  // Each byte folds to exactly one ASCII letter, in order, so the result is as long as the input.
  const std::string todos =
      "\xE3\xE2\xE1\xE0\xE4\xC3\xC2\xC1\xC0\xC4\xEA\xE9\xE8\xEB\xCA\xC9\xC8\xCB\xEE\xED\xEC\xEF"
      "\xCE\xCD\xCC\xCF\xF5\xF4\xF3\xF2\xF6\xD5\xD4\xD3\xD2\xD6\xFB\xFA\xF9\xFC\xDB\xDA\xD9\xDC"
      "\xE7\xC7\xF1\xD1\xFD\xFF\xDD\x9F";
  EXPECT_EQ(SemAcentos(todos), "aaaaaAAAAAeeeeEEEEiiiiIIIIoooooOOOOOuuuuUUUUcCnNyyYY");
}

// Every non-digit is skipped, including a minus sign, so "-5" reads as 5; an empty string reads as
// 0.
TEST(InteiroDosDigitos, ReadsTheDigitsOnly) {
  EXPECT_EQ(InteiroDosDigitos("100%"), 100);
  EXPECT_EQ(InteiroDosDigitos("1a2b3"), 123);
  EXPECT_EQ(InteiroDosDigitos("-5"), 5);
  EXPECT_EQ(InteiroDosDigitos(""), 0);
  EXPECT_EQ(InteiroDosDigitos("2147483647"), 2147483647);
}

// On overflow the message quotes the digit string as the function collected it (here
// "099999999999"), not the input text.
TEST(InteiroDosDigitos, FailsAboveTheRangeWithTheCollectedDigits) {
  try {
    InteiroDosDigitos("x99.999.999.999");
    FAIL();
  } catch (const EConversao& e) {
    EXPECT_STREQ(e.what(), "'099999999999' is not a valid integer value");
  }
  // One above the largest 32-bit int is already rejected.
  EXPECT_THROW(InteiroDosDigitos("2147483648"), EConversao);
}

TEST(Win1252, MapsTheCodePageBothWays) {
  EXPECT_EQ(Win1252ParaUnicode(0x80), U'\u20AC');
  EXPECT_EQ(Win1252ParaUnicode(0xE7), U'\u00E7');
  EXPECT_EQ(Win1252ParaUnicode(0x81), U'\u0081');  // undefined bytes keep their value
  EXPECT_EQ(UnicodeParaWin1252(0x20AC), 0x80);
  EXPECT_EQ(UnicodeParaWin1252(0x0081), 0x81);
  EXPECT_EQ(UnicodeParaWin1252(0x4E2D), -1);
  // Mapping every byte to Unicode and back must return the same byte, which also covers undefined
  // bytes that keep their own value.
  for (int b = 0; b < 256; ++b)
    EXPECT_EQ(UnicodeParaWin1252(Win1252ParaUnicode(static_cast<unsigned char>(b))), b);
}

TEST(Win1252, ConvertsUtf8AtTheEdges) {
  EXPECT_EQ(Win1252ParaUtf8("Cabe\xE7\x61lho \x80"), "Cabeçalho €");
  EXPECT_EQ(Utf8ParaWin1252("Cabeçalho €"), "Cabe\xE7\x61lho \x80");
  EXPECT_EQ(Utf8ParaWin1252("中"), "?");      // not in the code page
  EXPECT_EQ(Utf8ParaWin1252("a\xC3"), "a?");  // cut sequence
  EXPECT_EQ(Utf8ParaWin1252("\xFF"
                            "b"),
            "?b");  // invalid lead byte
  // Ill-formed forms of characters the code page holds: overlong, surrogate, beyond U+10FFFF.
  EXPECT_EQ(Utf8ParaWin1252("\xC1\x81"
                            "b"),
            "??b");                                                 // overlong "A"
  EXPECT_EQ(Utf8ParaWin1252("\xE0\x80\xA7"), "???");                // overlong apostrophe
  EXPECT_EQ(Utf8ParaWin1252("\xF0\x80\x82\xAC"), "????");           // overlong not sign
  EXPECT_EQ(Utf8ParaWin1252("\xED\xA0\x80"), "???");                // surrogate
  EXPECT_EQ(Utf8ParaWin1252("\xF4\x90\x80\x80"), "????");           // beyond the last code point
  // A valid two-byte no-break space is kept, and U+10FFFF is well-formed but outside the code
  // page, so it becomes one "?".
  EXPECT_EQ(Utf8ParaWin1252("\xC2\xA0\xF4\x8F\xBF\xBF"), "\xA0?");  // shortest forms stay
}

// A missing library gives null instead of an error, and the same holds for each port entry slot.
TEST(CarregaFuncao, MissingLibrariesLeaveTheSlotsEmpty) {
  EXPECT_EQ(CarregaFuncao("inpout32.dll", "Inp32"), nullptr);
  CarregaEntradasPortas();
  EXPECT_EQ(EntradasPortas().Inp32, nullptr);
  EXPECT_EQ(EntradasPortas().Out32, nullptr);
  EXPECT_EQ(EntradasPortas().BlockInput, nullptr);
  // The positive check assumes a host where libc.so.6 can be loaded.
  EXPECT_NE(CarregaFuncao("libc.so.6", "strlen"), nullptr);
}

}  // namespace
}  // namespace quadrel
