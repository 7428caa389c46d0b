/*
 * Runs mask, format-number and format-date with the locale chosen only by the given variables. The
 * tests check that numbers follow LC_ALL or LC_NUMERIC and dates follow LC_ALL or LANG, with the C
 * locale when none is set. A second table checks exit codes: 1 for impossible input, 2 for misuse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProcessoCli.h"

namespace {

using quadrel::teste::RodaCliSoComLocale;
using quadrel::teste::TResultadoCli;

TEST(FormatosCli, PrintsByTheLocaleOfTheEnvironment) {
  // With LC_ALL set, it overrides every other locale variable of the child.
  const std::vector<std::string> brasil = {"LC_ALL=pt_BR.UTF-8"};
  struct {
    std::vector<std::string> Ambiente;
    std::vector<std::string> Args;
    std::string Saida;
    const char* Motivo;
  } casos[] = {
      {brasil, {"mask", "1234,5", "%NUM,#,##0.00"}, "1.234,50\n", "Brazilian number mask"},
      {brasil, {"mask", "12345123000143", "%CGC,"}, "12.345.123/0001-43\n", "company number"},
      {brasil, {"mask", "São", "%TXT,!00000;0;_"}, "  São\n", "UTF-8 in and out"},
      {brasil, {"mask", "--", "--help", "%XYZ,"}, "--help\n", "a value after -- may begin --"},
      {brasil, {"format-number", "#,##0.00", "1234567.891"}, "1.234.567,89\n", "C notation in"},
      {brasil, {"format-number", "0.00E+00", "1e20"}, "1,00E+20\n", "exponent notation"},
      {brasil, {"format-number", "", "-1.5"}, "-1,5\n", "general form"},
      {brasil,
       {"format-date", "dddd, d 'de' mmmm", "1/3/2009"},
       "domingo, 1 de março\n",
       "names converted back to UTF-8"},
      {brasil,
       {"format-date", "dd/mm/yyyy hh:nn", "25/12/2009 2:30 PM"},
       "25/12/2009 14:30\n",
       "designator"},
      {{"LC_ALL=en_US.UTF-8"},
       {"format-number", "#,##0.00", "1234567.891"},
       "1,234,567.89\n",
       "American separators"},
      {{"LC_ALL=en_US.UTF-8"},
       {"format-date", "yyyy-mm-dd", "12/25/2009"},
       "2009-12-25\n",
       "American date order"},
      {{"LANG=en_US.UTF-8", "LC_NUMERIC=pt_BR.UTF-8"},
       {"mask", "1,5", "%NUM,0.00"},
       "1,50\n",
       "numbers from LC_NUMERIC"},
      {{"LANG=en_US.UTF-8", "LC_NUMERIC=pt_BR.UTF-8"},
       {"format-date", "mmmm", "12/25/2009"},
       "December\n",
       "dates from LANG"},
      {{}, {"format-number", "#,##0.00", "1234567.891"}, "1,234,567.89\n", "C locale"},
  };
  for (auto& c : casos) {
    // The inherited locale variables are removed, so a case with an empty Ambiente runs in the C
    // locale.
    const TResultadoCli r = RodaCliSoComLocale(c.Ambiente, c.Args);
    EXPECT_EQ(r.Codigo, 0) << c.Motivo << ": " << r.Erro;
    EXPECT_EQ(r.Saida, c.Saida) << c.Motivo;
  }
}

TEST(FormatosCli, ReportsFailuresAndMisuse) {
  const std::vector<std::string> brasil = {"LC_ALL=pt_BR.UTF-8"};
  struct {
    std::vector<std::string> Args;
    int Codigo;
    std::string Erro;  // empty: only the exit code is checked
    const char* Motivo;
  } casos[] = {
      {{"format-date", "dd/mm/yyyy", "31/02/2009"},
       1,
       "'31/02/2009' is not a valid date and time\n",
       "impossible date"},
      {{"format-number", std::string(225, '0'), "1"},
       1,
       "Format string too long\n",
       "format too long"},
      {{"mask", "1,5", "%NUM,0." + std::string(300, '0')}, 0, "", "a mask never fails"},
      {{"format-number", "0.00", "1,5"}, 2, "", "NUMBER is in C notation"},
      {{"format-number", "0.00"}, 2, "", "missing NUMBER"},
      {{"mask", "a", "b", "c"}, 2, "", "too many arguments"},
      {{"format-date", "dd"}, 2, "", "missing TEXT"},
  };
  for (auto& c : casos) {
    const TResultadoCli r = RodaCliSoComLocale(brasil, c.Args);
    EXPECT_EQ(r.Codigo, c.Codigo) << c.Motivo << ": " << r.Erro;
    if (!c.Erro.empty()) {
      EXPECT_EQ(r.Erro, c.Erro) << c.Motivo;
    }
  }
}

}  // namespace
