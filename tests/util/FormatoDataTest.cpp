/*
 * Tests LeDataHora, which reads a date and time from text using the regional settings that
 * TRegionaisDoTeste installs and a given current year. It also tests FormataDataHora, which writes
 * a value by format directives. Reading takes the field order from the short date format, fills in
 * a missing date or year, places two-digit years in a window, and throws EConversao naming the
 * text. Writing covers each directive, quoting, twelve-hour designators, regional expansions and
 * the cut at 256 characters.
 */
#include "util/FormatoData.h"

#include <gtest/gtest.h>

#include <clocale>

#include "RegionaisTeste.h"
#include "util/Erro.h"

namespace quadrel {
namespace {

// Fields in the order year, month, day, hour, minute, second, millisecond, with the time fields
// defaulting to zero.
TDataHora Em(int a, int m, int d, int h = 0, int n = 0, int s = 0, int ms = 0) {
  return {a, m, d, h, n, s, ms};
}

// Writes out every field, so the failure text shows which one differs.
std::string Mostra(const TDataHora& d) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", d.Ano, d.Mes, d.Dia, d.Hora,
                d.Minuto, d.Segundo, d.Milissegundo);
  return buf;
}

struct TCasoLeitura {
  const char* Texto;
  TDataHora Esperado;
  const char* Motivo;
};

// Reads each case with 2009 as the current year. A thrown EErro becomes a failure naming that case
// instead of ending the loop.
void ConfereLeituras(const TCasoLeitura* ini, const TCasoLeitura* fim) {
  for (auto c = ini; c != fim; ++c) {
    try {
      EXPECT_EQ(Mostra(LeDataHora(c->Texto, 2009)), Mostra(c->Esperado))
          << c->Texto << " | " << c->Motivo;
    } catch (const EErro& e) {
      ADD_FAILURE() << c->Texto << " | " << c->Motivo << ": " << e.what();
    }
  }
}

TEST(LeDataHora, ReadsDayMonthYearDatesAndTimes) {
  TRegionaisDoTeste regionais;
  // With 2009 as the current year, two-digit years fall between 1959 and 2058.
  const TCasoLeitura casos[] = {
      {"25/12/2009", Em(2009, 12, 25), "a date alone is midnight"},
      {"25/12/2009 14:30", Em(2009, 12, 25, 14, 30), "date and time"},
      {"25/12/2009 2:30 PM", Em(2009, 12, 25, 14, 30), "afternoon designator adds 12"},
      {"25/12/2009 14:30 e o resto", Em(2009, 12, 25, 14, 30), "text after a time is ignored"},
      {" 5 / 3 / 2009 ", Em(2009, 3, 5), "spaces before numbers and separators"},
      {"1/2", Em(2009, 2, 1), "two numbers: day, month, this year"},
      {"1/2/", Em(2009, 2, 1), "one more separator is skipped"},
      {"25/12/09", Em(2009, 12, 25), "two-digit year in the window"},
      {"1/1/58", Em(2058, 1, 1), "the window ends 49 years ahead"},
      {"1/1/59", Em(1959, 1, 1), "and starts 50 years back"},
      {"1/1/0059", Em(59, 1, 1), "four digits are taken as written"},
      {"29/02/2008", Em(2008, 2, 29), "leap day"},
      {"14:30", Em(1899, 12, 30, 14, 30), "a time alone carries 30 December 1899"},
      {"14:30:15,250", Em(1899, 12, 30, 14, 30, 15, 250), "seconds and regional milliseconds"},
      {"7", Em(1899, 12, 30, 7), "an hour alone"},
      {"12 AM", Em(1899, 12, 30, 0), "12 AM is midnight"},
      {"12:00 pm", Em(1899, 12, 30, 12), "designators ignore case"},
      {"PM 1:05", Em(1899, 12, 30, 13, 5), "a designator may come first"},
  };
  ConfereLeituras(std::begin(casos), std::end(casos));
}

TEST(LeDataHora, TakesTheOrderFromTheShortDateFormat) {
  // Only the order of letters in FormatoDataCurta counts. m first reads month-day-year, y first
  // reads year-month-day, and with only two numbers the month comes first in both.
  TConfiguracoesRegionais r = ConfiguracoesPortuguesBrasil();
  r.FormatoDataCurta = "mm/dd/yyyy";
  {
    TRegionaisDoTeste americanas(r);
    const TCasoLeitura casos[] = {
        {"12/25/2009", Em(2009, 12, 25), "m first: month-day-year"},
        {"12/25", Em(2009, 12, 25), "two numbers: month first"},
    };
    ConfereLeituras(std::begin(casos), std::end(casos));
  }
  r.FormatoDataCurta = "yyyy-mm-dd";
  // The texts use '-', so the separator is set to match.
  r.SeparadorData = '-';
  TRegionaisDoTeste iso(r);
  const TCasoLeitura casos[] = {
      {"2009-12-25", Em(2009, 12, 25), "y first: year-month-day"},
      {"09-12-25", Em(2009, 12, 25), "two-digit year first"},
      {"12-25", Em(2009, 12, 25), "two numbers: month first"},
  };
  ConfereLeituras(std::begin(casos), std::end(casos));
}

// Each rejected text, the empty one and impossible dates included, throws EConversao with the same
// message form. The leap day is refused in 2009, as is year 0000.
TEST(LeDataHora, FailsWithTheTextInTheMessage) {
  TRegionaisDoTeste regionais;
  for (const char* texto :
       {"31/02/2009", "29/02/2009", "1/13/2009", "0/1/2009", "24:00", "13 PM", "0 AM", "10:60",
        "14:", "not a date", "", "25/12/2009 xx", "1/1/0000"}) {
    try {
      LeDataHora(texto, 2009);
      ADD_FAILURE() << "accepted " << texto;
    } catch (const EConversao& e) {
      EXPECT_EQ(e.Mensagem(), "'" + std::string(texto) + "' is not a valid date and time");
    }
  }
}

// The designer takes the process locale from the environment; in a Turkish one the C library
// keeps "I" and "i" apart, and dates must still read and write the same.
TEST(DatasEmQualquerLocale, LetterCaseFoldsTheAsciiWayInATurkishLocale) {
  TConfiguracoesRegionais r = ConfiguracoesPortuguesBrasil();
  r.DesignadorManha = "dia";
  r.DesignadorTarde = "noite";
  TRegionaisDoTeste regionais(r);
  // The current LC_CTYPE is saved so it can be restored. The test is skipped where the locale is
  // not installed, before anything changes.
  const std::string anterior = std::setlocale(LC_CTYPE, nullptr);
  if (std::setlocale(LC_CTYPE, "tr_TR.UTF-8") == nullptr) GTEST_SKIP() << "no tr_TR locale";
  const TCasoLeitura casos[] = {
      {"8:00 NOITE", Em(1899, 12, 30, 20), "an upper-case I matches the designator's i"},
      {"8:00 Dia", Em(1899, 12, 30, 8), "mixed case"},
  };
  ConfereLeituras(std::begin(casos), std::end(casos));
  // Upper-case directives and designators write the same here as in any other locale.
  EXPECT_EQ(FormataDataHora("DD/MM/YYYY HH:NN AM/PM", Em(2009, 3, 5, 14, 5)),
            "05/03/2009 02:05 PM");
  std::setlocale(LC_CTYPE, anterior.c_str());
}

TEST(FormataDataHora, WritesEveryDirective) {
  TRegionaisDoTeste regionais;
  const TDataHora tarde = Em(2009, 3, 5, 14, 5, 9, 7);  // a Thursday
  const TDataHora manha = Em(2009, 3, 5, 0, 30);
  // An m run means minutes only right after an hour run, with spaces and separators allowed
  // between them but not another letter or quoted text. An hour goes on the twelve-hour clock when
  // the first a or h ahead of it starts an unquoted designator, or when a designator was already
  // written.
  struct {
    const char* Formato;
    const TDataHora& Valor;
    const char* Esperado;
    const char* Motivo;
  } casos[] = {
      {"dd/mm/yy", tarde, "05/03/09", "two digits each"},
      {"d/m/y", tarde, "5/3/09", "no leading zeros; y is two digits too"},
      {"yyy", tarde, "2009", "three y and more are four digits"},
      {"ddd dddd aaa aaaa", tarde, "qui quinta-feira qui quinta-feira", "day names"},
      {"mmm mmmm", tarde, "mar mar\xE7o", "month names"},
      {"ddddd", tarde, "05/03/2009", "regional short date"},
      {"dddddd", tarde, "quinta-feira, 5 de mar\xE7o de 2009", "regional long date"},
      {"hh:mm", tarde, "14:05", "m after an hour is minutes"},
      {"dd/mm 'h' mm", tarde, "05/03 h 03", "a quoted h is no hour"},
      {"hh x mm", tarde, "14 x 03", "another letter in between: month again"},
      {"h:n:s", tarde, "14:5:9", "no leading zeros"},
      {"hh:nn:ss", tarde, "14:05:09", "two digits"},
      {"z zz zzz", tarde, "7 07 007", "milliseconds"},
      {"h:nn am/pm", tarde, "2:05 pm", "twelve-hour clock, as written"},
      {"hh AM/PM", manha, "12 AM", "midnight is 12 on the twelve-hour clock"},
      {"h a/p", tarde, "2 p", "a/p"},
      {"hh ampm", tarde, "02 PM", "regional designators"},
      {"am/pm hh", tarde, "pm 02", "a designator already written"},
      {"hh h 'am/pm'", tarde, "14 14 am/pm", "quoted designators do not count"},
      {"hh:nn hh am/pm", tarde, "14:05 02 pm", "only the first a or h ahead decides"},
      {"t | tt", tarde, "14:05 | 14:05:09", "regional time formats"},
      {"c", tarde, "05/03/2009 14:05:09", "short date and long time"},
      {"", tarde, "05/03/2009 14:05:09", "empty means c"},
      {"", Em(2009, 3, 5, 0, 0, 0, 500), "05/03/2009", "midnight writes no time"},
      {"'dd' \"mm\" yyyy", tarde, "dd mm 2009", "quoted text"},
      {"'aberto", tarde, "aberto", "an unclosed quote runs to the end"},
      {"mM", tarde, "33", "runs are of one exact character"},
      {"a bqk", tarde, "a bqk", "a lone a and letters of no directive"},
      {"e g", tarde, "2009 ", "Gregorian era year; no era name"},
  };
  // With an empty format, a value at 00:00:00 writes only the date, even with 500 ms in it.
  for (const auto& c : casos)
    EXPECT_EQ(FormataDataHora(c.Formato, c.Valor), c.Esperado) << c.Formato << " | " << c.Motivo;
}

TEST(FormataDataHora, FollowsTheRegionalSeparatorsAndExpandsOneLevel) {
  TConfiguracoesRegionais r = ConfiguracoesPortuguesBrasil();
  r.SeparadorData = '.';
  // A zero time separator writes nothing between hour and minute, giving "1405".
  r.SeparadorHora = 0;
  r.FormatoDataCurta = "dd/mm/yyyy c t";  // expansions inside an expansion write nothing
  TRegionaisDoTeste regionais(r);
  const TDataHora d = Em(2009, 3, 5, 14, 5);
  EXPECT_EQ(FormataDataHora("dd/mm hh:nn", d), "05.03 1405");
  // ddddd expands the short date once, and the c and t inside it write nothing, leaving the two
  // spaces.
  EXPECT_EQ(FormataDataHora("ddddd", d), "05.03.2009  ");
}

TEST(FormataDataHora, CutsAfter256Characters) {
  TRegionaisDoTeste regionais;
  const TDataHora d = Em(2009, 3, 5);
  // Output stops at 256 characters, both for literal text and for long expansions.
  EXPECT_EQ(FormataDataHora(std::string(300, 'x'), d), std::string(256, 'x'));
  std::string longo;
  for (int i = 0; i < 100; ++i) longo += "dddddd ";
  EXPECT_EQ(FormataDataHora(longo, d).size(), 256u);
}

}  // namespace
}  // namespace quadrel
