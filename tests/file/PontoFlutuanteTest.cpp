/*
 * Tests TextoPontoFlutuante, which writes a long double for the layout file, and the reader's
 * parsing of such numbers. Finite values below 1E16 are written in fixed form: rounded to 16
 * significant digits, cut at 18 decimals, then padded to 18 decimals. Larger values take a short
 * exponent form. Output ignores the C numeric locale, and infinity or NaN throws EConversao. The
 * reader is checked by wrapping each text in a minimal block for LeBloco and comparing the result
 * bit for bit with std::from_chars.
 */
#include "file/PontoFlutuante.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "file/LeitorBloco.h"
#include "util/Erro.h"

namespace quadrel {
namespace {

// One formatting case: the reason shown on failure, the input value and the exact expected text.
struct TCaso {
  const char* Porque;
  long double Valor;
  const char* Esperado;
};

// For example, 1/3 keeps 16 digits, 0.3333333333333333, and is padded with "00" to 18 decimals. A
// value such as 0.000123456789012345678 is instead rounded at its 18th decimal, giving ...346.
TEST(PontoFlutuante, SixteenDigitsOrEighteenDecimals) {
  const TCaso casos[] = {
      {"line spacing of a new item", 4.2333, "4.233300000000000000"},
      {"exact half", 10.5, "10.500000000000000000"},
      {"negative", -2.5, "-2.500000000000000000"},
      {"nearest double to 0.1 loses its tail at digit 17", 0.1, "0.100000000000000000"},
      {"third cut at 16 digits", 1.0 / 3.0, "0.333333333333333300"},
      {"A4 height in mm", 296.99966, "296.999660000000000000"},
      {"A4 width from extended product",
       static_cast<double>(static_cast<long double>(8.2677) * 25.4L), "209.999580000000000000"},
      {"nearest double below 0.15 rounds up at digit 16", 0.15, "0.150000000000000000"},
      {"largest fixed-form value", 9999999999999998.0, "9999999999999998.000000000000000000"},
      {"carry into a new digit", 9.99999999999999999L, "10.000000000000000000"},
      {"1E16 takes the exponent form", 1e16, "1E16"},
      {"exponent form keeps its digits", 1.5e20, "1.5E20"},
      {"negative exponent form", -1.25e300, "-1.25E300"},
      {"carry up to 1E16", 9999999999999999.5L, "1E16"},
      {"small values are cut at 18 decimals", 0.000123456789012345678L, "0.000123456789012346"},
      {"1E-18 is the smallest non-zero", 1e-18, "0.000000000000000001"},
      {"half of the 18th decimal rounds up", 5e-19, "0.000000000000000001"},
      {"below half of it is zero, without sign", -4e-19, "0.000000000000000000"},
      {"zero", 0.0, "0.000000000000000000"},
      {"extended precision value", 1.0L / 3.0L, "0.333333333333333300"},
  };
  for (const TCaso& c : casos) EXPECT_EQ(TextoPontoFlutuante(c.Valor), c.Esperado) << c.Porque;
}

// A GUI toolkit sets the process locale from the environment; a decimal comma there must not
// reach the file.
TEST(PontoFlutuante, DecimalCommaLocaleChangesNothing) {
  // The locale name is copied into a std::string, because the pointer setlocale returns may be
  // overwritten by the next setlocale call.
  const std::string antes = std::setlocale(LC_NUMERIC, nullptr);
  if (std::setlocale(LC_NUMERIC, "pt_BR.UTF-8") == nullptr) GTEST_SKIP() << "no pt_BR locale";
  const std::string extendido = TextoPontoFlutuante(1.0L / 3.0L);
  const std::string duplo = TextoPontoFlutuante(2.5);
  // The original locale is restored before the checks, so a failure does not leave the rest of the
  // run under pt_BR.
  std::setlocale(LC_NUMERIC, antes.c_str());
  EXPECT_EQ(extendido, "0.333333333333333300");
  EXPECT_EQ(duplo, "2.500000000000000000");
}

TEST(PontoFlutuante, NonFiniteValuesAreRefused) {
  EXPECT_THROW(TextoPontoFlutuante(std::numeric_limits<double>::infinity()), EConversao);
  EXPECT_THROW(TextoPontoFlutuante(std::nan("")), EConversao);
}

}  // namespace
}  // namespace quadrel

namespace quadrel {
namespace {

// The reader takes the writer's decimals by a short path of its own; every value must come out
// exactly as the general conversion reads it.
TEST(PontoFlutuante, ReaderGivesTheExactValueOfEveryDecimal) {
  // The texts cover more digits than a long double holds, values below 1E-18, negative zero and
  // exponent notation.
  const char* const textos[] = {
      "296.999660000000000000",
      "-12.340000000000000000",
      "0.100000000000000000",
      "4.233300000000000000",
      "1234567890123456789.0",
      "0.000000000000000000000000001",
      "0.0000000000000000000000000001",
      "-0.0",
      "9999999999999999999.9",
      "12345678901234567890.5",
      "1.5e3",
      "0.333333333333333333333",
  };
  for (const char* t : textos) {
    SCOPED_TRACE(t);
    // The text is embedded as property V of a minimal object block, so the reader's own number
    // path parses it.
    const TBlocoLido b = LeBloco(std::string("object X: T\n  V = ") + t + "\nend\n");
    ASSERT_EQ(b.Propriedades.size(), 1u);
    long double esperado = 0;
    std::from_chars(t, t + std::strlen(t), esperado);
    const long double lido = b.Propriedades[0].Valor.Flutuante;
    // Only the first 10 bytes are compared, the value bytes of an 80-bit extended long double, so
    // any padding is ignored. Unlike ==, this comparison also fails if -0.0 loses its sign.
    EXPECT_EQ(std::memcmp(&lido, &esperado, 10), 0) << static_cast<double>(lido);
  }
}

}  // namespace
}  // namespace quadrel
