/*
 * Checks FormataNumero, which writes a double through a format string of placeholders, up to three
 * sections and quoted text, and NumeroGeral, which writes the general form with no format. Each
 * table row pairs a format and a value with the expected text and a reason, and gtest prints the
 * reason when a row fails. Both functions read the process-wide regional settings at call time. So
 * each test first builds a TRegionaisDoTeste, which installs Brazilian settings (comma decimal,
 * dot grouping) and restores the previous ones when the test ends.
 */
#include "util/FormatoNumero.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "RegionaisTeste.h"
#include "util/Erro.h"

namespace quadrel {
namespace {

// One table row; Motivo only labels a failure, and the NumeroGeral table leaves Formato empty
// because that function takes no format.
struct TCasoNumero {
  const char* Formato;
  double Valor;
  const char* Esperado;
  const char* Motivo;
};

TEST(FormataNumero, WritesByTheBrazilianSettings) {
  // Must exist before any call, since every expected string assumes the Brazilian separators, e.g.
  // 1234567.891 with "#,##0.00" gives "1.234.567,89".
  TRegionaisDoTeste regionais;
  const TCasoNumero casos[] = {
      {"#,##0.00", 1234567.891, "1.234.567,89", "grouping and two decimals"},
      {"#,##0.00", 0.5, "0,50", "the first 0 placeholder writes the integer zero"},
      {"#,##0", -1234, "-1.234", "the first section writes the sign"},
      {"#,#", 1234567, "1.234.567", "surplus digits at the first placeholder, grouped"},
      {"0,000", 5, "0.005", "zeros written for placeholders are grouped too"},
      {"00", 123, "123", "surplus integer digits are never cut"},
      {"#.##", 1, "1", "no written decimals, no separator"},
      {"#.##", 0.5, ",5", "no 0 placeholder, no integer zero"},
      {"0.0#", 5, "5,0", "decimal zeros up to the last 0 placeholder"},
      {".00", 5.5, "5,50", "integer digits without integer placeholders"},
      {"#", 0, "", "nothing but # placeholders on zero"},
      {"0.00", -0.001, "0,00", "rounds to zero: no sign"},
      {"0.00;(0.00)", -5, "(5,00)", "the negative section writes no sign"},
      {"0.00;;", -5, "-5,00", "an empty negative section is the first one"},
      {"0.00;(0.00);'zero'", 0, "zero", "the zero section"},
      {"0;-0;'nada'", 0.4, "nada", "zero after rounding takes the zero section"},
      {"0;-0;'nada'", -0.4, "nada", "also from the negative section"},
      {"0.00;(0.00)", -0.001, "0,00", "no zero section: the first, without sign"},
      {";x", 5, "5", "an empty first section gives the general form"},
      {";;'zero'", 0, "zero", "an exact zero takes the zero section, whatever the first"},
      {";(0.00);'zero'", -0.001, "zero", "a rounded zero too"},
      {"", 1234.5, "1234,5", "an empty format gives the general form"},
      {"0.00", 0.125, "0,13", "halves away from zero"},
      {"0", -2.5, "-3", "halves away from zero on negatives"},
      {"0.00", 0.005, "0,01", "0.005 reads 0.00500000000000000010 on 18 digits"},
      {"0.00", 1.005, "1,00", "1.005 reads 1.00499999999999989 on 18 digits"},
      {"0", 123456789012345678.0, "123456789012345680", "18 integer digits stay fixed"},
      {"0", 1e19, "1E19", "more than 18 integer digits give the general form"},
      {"0.00E+00", 1234.5, "1,23E+03", "scientific, exponent with sign and two digits"},
      {"0.0E-0", 1234.5, "1,2E3", "E- writes no sign for a positive exponent"},
      {"0.0e+0", 1234.5, "1,2e+3", "the letter as written"},
      {"0.00E+00", 0.00012345, "1,23E-04", "negative exponent"},
      {"0.00E+00", 0, "0,00E+00", "scientific zero"},
      {"##0.0E+0", 1234.5, "123,5E+1", "digits fill the placeholders from the left"},
      {"0.0E+00000", 5, "5,0E+0000", "at most four exponent digits"},
      {"0E", 5, "5E", "E without a sign is text"},
      {"'R$ '#,##0.00", 5, "R$ 5,00", "quoted text"},
      {"\"a;b\"0", 5, "a;b5", "a ; inside quotes splits nothing"},
      {"0 'kg", 5, "5 kg", "an unclosed quote runs to the end"},
      {"0.00", std::numeric_limits<double>::infinity(), "INF", "infinity"},
  };
  // The loop has no row index, so the format and reason streamed into the failure message are what
  // identify the failing row.
  for (const auto& c : casos)
    EXPECT_EQ(FormataNumero(c.Formato, c.Valor), c.Esperado) << c.Formato << " | " << c.Motivo;
}

// Only the settings change between the two calls, so the different outputs show that grouping and
// decimal characters come from the current settings, not from the format's "," and ".".
TEST(FormataNumero, GroupsWithTheRegionalSeparatorOrNone) {
  TConfiguracoesRegionais r = ConfiguracoesPortuguesBrasil();
  // A zero thousands separator means the "," in the format still rounds and places digits but
  // writes no grouping character.
  r.SeparadorMilhar = 0;
  TRegionaisDoTeste semMilhar(r);
  EXPECT_EQ(FormataNumero("#,##0.00", 1234567.891), "1234567,89");
  // r was copied into semMilhar, so editing it now only affects the next helper built from it.
  r.SeparadorDecimal = '.';
  r.SeparadorMilhar = ',';
  // americanas is built while semMilhar is alive; they are destroyed in reverse order, so
  // americanas puts back semMilhar's settings and semMilhar then puts back the originals.
  TRegionaisDoTeste americanas(r);
  EXPECT_EQ(FormataNumero("#,##0.00", 1234567.891), "1,234,567.89");
}

// Marks the exact limit: 224 characters are accepted and 225 throw EConversao with a fixed
// message.
TEST(FormataNumero, RefusesFormatsLongerThan224Characters) {
  TRegionaisDoTeste regionais;
  // 224 '#' placeholders still write 5 as "5", so length alone, not content, is what is refused.
  EXPECT_EQ(FormataNumero(std::string(224, '#'), 5), "5");
  try {
    FormataNumero(std::string(225, '0'), 5);
    // Reached only if the call returned instead of throwing.
    FAIL() << "accepted 225 characters";
  } catch (const EConversao& e) {
    EXPECT_STREQ(e.what(), "Format string too long");
  }
}

// Fixed notation holds for magnitudes from 0.0001 up to just below 10^15; outside that range, or
// beyond 15 significant digits, the mantissa-plus-exponent form is expected.
TEST(NumeroGeral, FifteenDigitsFixedOrWithExponent) {
  TRegionaisDoTeste regionais;
  const TCasoNumero casos[] = {
      {"", 0.0001, "0,0001", "the smallest fixed magnitude"},
      {"", 0.00001, "1E-5", "below it, an exponent"},
      {"", 1e15, "1E15", "10^15 takes an exponent"},
      {"", 999999999999999, "999999999999999", "just below 10^15 stays fixed"},
      {"", -1.5, "-1,5", "sign and regional separator"},
      {"", 0, "0", "zero"},
      {"", -0.0, "0", "negative zero has no sign"},
      {"", 1.0 / 3, "0,333333333333333", "15 significant digits"},
      {"", 2.0 / 3, "0,666666666666667", "the fifteenth digit rounded"},
      {"", 0.1 + 0.2, "0,3", "noise beyond 15 digits disappears"},
      {"", 0.5981097977230595, "0,598109797723059",
       "0.598109797723059499752...: rounding to 18 digits first would carry"},
      {"", 123456789012345678.0, "1,23456789012346E17", "mantissa with separator"},
      {"", 1.5e-10, "1,5E-10", "negative exponent"},
      {"", 1e100, "1E100", "no leading zeros in the exponent"},
      {"", std::numeric_limits<double>::infinity(), "INF", "infinity"},
      {"", -std::numeric_limits<double>::infinity(), "-INF", "negative infinity"},
      {"", std::nan(""), "NAN", "undefined"},
  };
  // No format is streamed here because every row's Formato is empty.
  for (const auto& c : casos) EXPECT_EQ(NumeroGeral(c.Valor), c.Esperado) << c.Motivo;
}

}  // namespace
}  // namespace quadrel
