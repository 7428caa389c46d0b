/*
 * Tests two things: the conversion of strftime-style patterns into the date/time format language
 * the regional settings use (dd, mm, nn, yyyy, ampm, quoted literals), and the reading of those
 * settings from installed POSIX locales. Locale names are passed separately for the numeric and
 * the time categories. The last test loads the settings from the process environment. Tests that
 * need a specific locale skip when it is not installed. The environment test changes both
 * environment variables and the global settings, and puts both back.
 */
#include "util/Regional.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <cstdlib>

#include "RegionaisTeste.h"

namespace quadrel {
namespace {

// newlocale yields a null locale_t when the name cannot be loaded; the handle is freed at once
// because only its availability matters.
bool LocaleInstalado(const char* nome) {
  locale_t l = newlocale(LC_ALL_MASK, nome, static_cast<locale_t>(0));
  if (l) freelocale(l);
  return l != static_cast<locale_t>(0);
}

TEST(ConverteFormatoStrftime, WritesTheDateTimeLanguage) {
  // Data and Hora are the locale's date and time separators; SoData asks for the date part only,
  // and SemSegundos asks for the seconds to be dropped.
  struct {
    const char* Formato;
    char Data, Hora;
    bool SoData, SemSegundos;
    const char* Esperado;
    const char* Motivo;
  } casos[] = {
      {"%d/%m/%Y", '/', ':', false, false, "dd/mm/yyyy", "plain date"},
      {"%d.%m.%Y", '.', ':', false, false, "dd/mm/yyyy", "the separator becomes /"},
      {"%Y-%m-%d", '-', ':', false, false, "yyyy/mm/dd", "year first"},
      {"%F", '-', ':', false, false, "yyyy/mm/dd", "composites are written out"},
      {"%T", '/', ':', false, false, "hh:nn:ss", "minutes are n"},
      {"%H.%M", '/', '.', false, false, "hh:nn", "the time separator becomes :"},
      {"%Hh%M", '/', 0, false, false, "hh\"h\"nn", "literal letters are quoted"},
      {"%-d/%-m/%y %e", '/', ':', false, false, "d/m/yy d", "unpadded forms"},
      {"%d'%m", 0, 0, false, false, "dd\"'\"mm", "quote characters are quoted"},
      {"%d/%m %Z%j", '/', ':', false, false, "dd/mm ", "no equivalent, nothing"},
      {"%I:%M:%S %p", '/', ':', false, true, "hh:nn ampm", "short time drops the seconds"},
      {"%a %d %b %Y %T", '/', ':', true, false, "dddd dd mmmm yyyy", "long date from date-time"},
      {"%a %b %e %H:%M:%S %Y", '/', ':', true, false, "dddd mmmm d yyyy", "time inside dropped"},
      {"%d de %B de %Y", '/', ':', true, false, "dd \"de\" mmmm \"de\" yyyy", "quoted words"},
  };
  for (const auto& c : casos) {
    // A fresh options object per row keeps one row's separators or flags from carrying into the
    // next.
    TOpcoesConversaoStrftime o;
    o.SeparadorData = c.Data;
    o.SeparadorHora = c.Hora;
    o.SoData = c.SoData;
    o.SemSegundos = c.SemSegundos;
    EXPECT_EQ(ConverteFormatoStrftime(c.Formato, o), c.Esperado) << c.Formato << " | " << c.Motivo;
  }
}

TEST(LeConfiguracoesRegionais, DerivesBrazilianSettingsFromTheLocale) {
  if (!LocaleInstalado("pt_BR.UTF-8")) GTEST_SKIP() << "pt_BR.UTF-8 is not installed";
  // The first name drives the numeric fields and the second the date and time fields; both are
  // pt_BR here.
  const TConfiguracoesRegionais r = LeConfiguracoesRegionais("pt_BR.UTF-8", "pt_BR.UTF-8");
  EXPECT_EQ(r.SeparadorDecimal, ',');
  EXPECT_EQ(r.SeparadorMilhar, '.');
  EXPECT_EQ(r.SeparadorData, '/');
  EXPECT_EQ(r.SeparadorHora, ':');
  EXPECT_EQ(r.FormatoDataCurta, "dd/mm/yyyy");
  EXPECT_EQ(r.FormatoDataLonga, "dddd dd mmmm yyyy");
  EXPECT_EQ(r.FormatoHoraCurta, "hh:nn");
  EXPECT_EQ(r.FormatoHoraLonga, "hh:nn:ss");
  EXPECT_EQ(r.DesignadorManha, "AM");  // the locale has none
  EXPECT_EQ(r.DesignadorTarde, "PM");
  EXPECT_EQ(r.NomesMesLongos[2], "mar\xE7o");  // converted to Windows-1252
  EXPECT_EQ(r.NomesMesCurtos[0], "jan");
  EXPECT_EQ(r.NomesDiaLongos[0], "domingo");
  EXPECT_EQ(r.NomesDiaCurtos[6],
            "s\xE1"
            "b");
  // The two-digit-year century window is expected to be 50 here.
  EXPECT_EQ(r.JanelaSeculo, 50);
}

// en_US adds the 12-hour "ampm" suffix to both time formats, unlike pt_BR.
TEST(LeConfiguracoesRegionais, DerivesTwelveHourAndCLocaleSettings) {
  if (!LocaleInstalado("en_US.UTF-8")) GTEST_SKIP() << "en_US.UTF-8 is not installed";
  const TConfiguracoesRegionais us = LeConfiguracoesRegionais("en_US.UTF-8", "en_US.UTF-8");
  EXPECT_EQ(us.SeparadorDecimal, '.');
  EXPECT_EQ(us.SeparadorMilhar, ',');
  EXPECT_EQ(us.FormatoDataCurta, "mm/dd/yyyy");
  EXPECT_EQ(us.FormatoHoraLonga, "hh:nn:ss ampm");
  EXPECT_EQ(us.FormatoHoraCurta, "hh:nn ampm");
  EXPECT_EQ(us.NomesDiaLongos[0], "Sunday");

  const TConfiguracoesRegionais c = LeConfiguracoesRegionais("C", "C");
  EXPECT_EQ(c.SeparadorMilhar, ',');  // the C locale groups with nothing; "," stands in
  EXPECT_EQ(c.FormatoDataCurta, "mm/dd/yy");
  EXPECT_EQ(c.FormatoDataLonga, "dddd mmmm d yyyy");
  EXPECT_EQ(c.NomesMesLongos[11], "December");

  // An uninstalled name is expected to give the same formats and separators as the C locale rather
  // than failing.
  const TConfiguracoesRegionais desconhecido = LeConfiguracoesRegionais("xx_YY.UTF-8", "xx_YY");
  EXPECT_EQ(desconhecido.FormatoDataCurta, c.FormatoDataCurta);  // unknown locales read as C
  EXPECT_EQ(desconhecido.SeparadorDecimal, '.');

  // Mixing the names shows the split: the decimal separator follows pt_BR (first argument) while
  // the short date follows en_US (second argument).
  const TConfiguracoesRegionais misto = LeConfiguracoesRegionais("pt_BR.UTF-8", "en_US.UTF-8");
  EXPECT_EQ(misto.SeparadorDecimal, ',');
  EXPECT_EQ(misto.FormatoDataCurta, "mm/dd/yyyy");
}

TEST(CarregaConfiguracoesRegionais, FollowsTheEnvironmentByCategory) {
  if (!LocaleInstalado("pt_BR.UTF-8") || !LocaleInstalado("en_US.UTF-8"))
    GTEST_SKIP() << "pt_BR.UTF-8 and en_US.UTF-8 are needed";
  // CarregaConfiguracoesRegionais overwrites the global settings, so this restores them when the
  // test ends.
  TRegionaisDoTeste restaura;
  const char* nomes[] = {"LC_ALL", "LC_NUMERIC", "LC_TIME", "LANG"};
  std::string guardados[4];
  bool tinha[4];
  // All four variables are saved and cleared first so the host environment cannot change which
  // locale each category resolves to.
  for (int i = 0; i < 4; ++i) {
    const char* v = std::getenv(nomes[i]);
    tinha[i] = v != nullptr;
    if (v) guardados[i] = v;
    unsetenv(nomes[i]);
  }
  // With only LANG and LC_NUMERIC set, numbers should follow pt_BR and dates en_US.
  setenv("LANG", "en_US.UTF-8", 1);
  setenv("LC_NUMERIC", "pt_BR.UTF-8", 1);
  CarregaConfiguracoesRegionais();
  EXPECT_EQ(ConfiguracoesRegionais().SeparadorDecimal, ',');
  EXPECT_EQ(ConfiguracoesRegionais().FormatoDataCurta, "mm/dd/yyyy");
  // LC_ALL overrides both LANG and LC_NUMERIC, so dates switch to the Brazilian order on the next
  // load.
  setenv("LC_ALL", "pt_BR.UTF-8", 1);
  CarregaConfiguracoesRegionais();
  EXPECT_EQ(ConfiguracoesRegionais().FormatoDataCurta, "dd/mm/yyyy");
  // EXPECT failures do not end the test, so this loop still runs and restores each variable, or
  // unsets it if it was absent.
  for (int i = 0; i < 4; ++i) {
    if (tinha[i])
      setenv(nomes[i], guardados[i].c_str(), 1);
    else
      unsetenv(nomes[i]);
  }
}

}  // namespace
}  // namespace quadrel
