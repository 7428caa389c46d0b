/*
 * Table tests for the mask helpers. AplicaMascara lets the prefix up to the first comma pick the
 * kind of formatting, and it returns the value unchanged for an unknown kind or a failed format.
 * ValorNumerico reads numbers leniently, ValidaCNPJ and ValidaCPF check document digits, and
 * FormataMascaraEdicao fits a value into an edit mask. Each case carries a reason that is printed
 * when it fails. Tests that format numbers or dates first set up a TRegionaisDoTeste, and their
 * expectations use a comma for decimals and a dot for thousands.
 */
#include "render/Mascara.h"

#include <gtest/gtest.h>

#include "../util/RegionaisTeste.h"
#include "util/Erro.h"

namespace quadrel {
namespace {

// One table row: the value, the mask, the expected output and the reason streamed on failure.
struct TCasoMascara {
  const char* Valor;
  const char* Mascara;
  const char* Esperado;
  const char* Motivo;
};

// Runs every row in the half-open range [ini, fim); a failing row reports its value, mask and
// reason.
void ConfereMascaras(const TCasoMascara* ini, const TCasoMascara* fim) {
  for (auto c = ini; c != fim; ++c)
    EXPECT_EQ(AplicaMascara(c->Valor, c->Mascara), c->Esperado)
        << c->Valor << " | " << c->Mascara << " | " << c->Motivo;
}

TEST(AplicaMascara, FormatsEachKindOfMask) {
  TRegionaisDoTeste regionais;
  // CGC masks format a bare 14-digit company number or an 11-digit person number only when the
  // check digits hold, and NUZ gives empty text for anything that reads as zero. The TXT rows show
  // literals inserted or, when the mask saves them, the value's fields padded or cut around them.
  const TCasoMascara casos[] = {
      {"12345123000143", "%CGC,", "12.345.123/0001-43", "valid company number"},
      {"11111111111", "%cgc,", "111.111.111-11", "valid person number, prefix in any case"},
      {"12345123000144", "%CGC,", "12345123000144", "wrong check digit"},
      {"12.345.123/0001-43", "%CGC,", "12.345.123/0001-43", "punctuation is not accepted"},
      {"1234,5", "%NUM,#,##0.00", "1.234,50", "number format"},
      {"-3", "%NUM,#,##0.00", "-3,00", "leading minus"},
      {"abc", "%NUM,0.0", "0,0", "no digits read as zero"},
      {"1.5", "%NUM,0.0", "15,0", "the other decimal convention is not read"},
      {"1234,5", "%NUM,", "1234,5", "empty format: general form"},
      {"0,00", "%NUZ,#,##0.00", "", "zero gives the empty text"},
      {"0", "%NUZ,0.00", "", "zero"},
      {"abc", "%NUZ,0.00", "", "no digits"},
      {"", "%NUZ,0.00", "", "empty value"},
      {"-0", "%NUZ,0.00", "", "negative zero"},
      {"5", "%NUZ,0.00", "5,00", "otherwise as %NUM"},
      {"13560000", "%TXT,00000\\-000;0;_", "13560-000", "literals inserted"},
      {"1132", "%TXT,(00) 0000-0000;0;_", "(11) 32  -    ", "missing characters are spaces"},
      {"1/2/2009", "%TXT,00/00/0000", "1 /2 /2009", "literals saved: fields padded"},
      {"123456", "%TXT,00\\-00;0;_", "12-3456", "surplus value characters stay at the end"},
      {"25/12/2009 14:30", "%DAT,dd/mm/yyyy", "25/12/2009", "date format"},
      {"25/12/2009", "%DAT,yyyymmdd;0000\\-00\\-00;0;_", "2009-12-25", "edit mask after the date"},
      {"25/12/2009", "%DAT,ddmmyy;00/00/00;0;_", "25/12/09",
       "the edit mask sees the formatted date"},
      {"not a date", "%DAT,dd/mm/yyyy", "not a date", "unreadable date"},
      {"abc", "%XYZ,whatever", "abc", "unknown kind"},
      {"abc", "%NUM", "abc", "shorter than a prefix"},
      {"abc", "", "abc", "empty mask"},
      {"abc", "     ", "abc", "blank mask"},
      {"abc", "%NUM;0", "abc", "the comma must match"},
  };
  ConfereMascaras(std::begin(casos), std::end(casos));
}

TEST(AplicaMascara, ReturnsTheValueWhenFormattingFails) {
  TRegionaisDoTeste regionais;
  // A format of 225 zeros, long enough that the number formatter refuses it.
  const std::string longo = "%NUM," + std::string(225, '0');
  // 400 nines, far beyond the largest double, which has 309 integer digits.
  const std::string enorme(400, '9');
  const TCasoMascara casos[] = {
      {"5", longo.c_str(), "5", "the number formatter refuses the format"},
      {enorme.c_str(), "%NUM,0", enorme.c_str(), "beyond the range of a double"},
      {"31/02/2009", "%DAT,dd/mm/yyyy", "31/02/2009", "impossible date"},
  };
  ConfereMascaras(std::begin(casos), std::end(casos));
}

TEST(ValorNumerico, ReadsLeniently) {
  TRegionaisDoTeste regionais;
  // Reading keeps the digits and the first decimal comma, drops every other character, and treats
  // a minus as a sign only in the first position, so "12,5,3" becomes 12.53.
  struct {
    const char* Texto;
    double Esperado;
    const char* Motivo;
  } casos[] = {
      {"R$ 1.234,56", 1234.56, "thousands separators and currency dropped"},
      {"12,5,3", 12.53, "a second decimal separator is skipped"},
      {"-7", -7, "leading minus"},
      {"7-", 7, "a minus elsewhere counts for nothing"},
      {"- 7", -7, "only the first character is looked at"},
      {"abc", 0, "no digits"},
      {"", 0, "empty"},
      {"1.5", 15, "not the regional decimal separator"},
      {"12,", 12, "trailing separator"},
  };
  for (const auto& c : casos) EXPECT_DOUBLE_EQ(ValorNumerico(c.Texto), c.Esperado) << c.Motivo;
  // An underflowing value reads as zero, while an overflowing one throws EConversao with the
  // message checked below.
  EXPECT_EQ(ValorNumerico("0," + std::string(400, '0') + "1"), 0) << "below the range is zero";
  try {
    ValorNumerico("1" + std::string(400, '0'));
    FAIL() << "read a number beyond the range of a double";
  } catch (const EConversao& e) {
    // The expected message quotes the digit string with a 0 in front of it.
    EXPECT_EQ(e.Mensagem(),
              "'01" + std::string(400, '0') + "' is not a valid floating point value");
  }
}

TEST(ValidaDocumentos, ChecksDigitsAndLength) {
  // Each text goes to both validators; lengths 14 and 11 keep them apart, so no row passes both.
  struct {
    const char* Texto;
    bool Cnpj, Cpf;
    const char* Motivo;
  } casos[] = {
      {"12345123000143", true, false, "valid company number"},
      {"11222333000181", true, false, "weights wrap from 9 back to 2"},
      {"12345123000144", false, false, "wrong second check digit"},
      {"12345123000133", false, false, "wrong first check digit"},
      {"52998224725", false, true, "valid person number"},
      {"11111111111", false, true, "repeated digits pass"},
      {"52998224724", false, false, "wrong check digit"},
      {"529.982.247-25", false, false, "punctuation"},
      {"1234512300014", false, false, "13 digits"},
      {"", false, false, "empty"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(ValidaCNPJ(c.Texto), c.Cnpj) << c.Texto << " | " << c.Motivo;
    EXPECT_EQ(ValidaCPF(c.Texto), c.Cpf) << c.Texto << " | " << c.Motivo;
  }
}

TEST(FormataMascaraEdicao, InsertsOrAlignsLiterals) {
  // The date separator becomes '.' and the time separator 'h', so the rows can tell a mask's '/'
  // and ':' from escaped literal ones.
  TConfiguracoesRegionais r = ConfiguracoesPortuguesBrasil();
  r.SeparadorData = '.';
  r.SeparadorHora = 'h';
  TRegionaisDoTeste regionais(r);
  struct {
    // A ;0 section means literals are not saved and get inserted among the value's characters.
    // With ;1, or with no such section, the literals are taken as present in the value, and each
    // field is padded or cut on its own, at its start when the mask begins with !.
    const char* Mascara;
    const char* Valor;
    const char* Esperado;
    const char* Motivo;
  } casos[] = {
      {"00/00;0;_", "1203", "12.03", "/ is the regional date separator"},
      {"00\\/00;0;_", "1203", "12/03", "an escaped / is itself"},
      {"00:00;0", "1203", "12h03", ": is the regional time separator"},
      {"\\\\0;0", "5", "\\5", "an escaped backslash"},
      {">00<-00;0;_", "1203", "12-03", "case directives write nothing"},
      {"!00-00;0;_", "123", " 1-23", "! fills from the right"},
      {"!00-00;0;_", "123456", "1234-56", "surplus characters stay in front"},
      {"(00);0;_", "12", "(12)", "not saved: literals inserted"},
      {"(00);1;_", "(12)", "(12)", "1: literals are in the value"},
      {"x;y0;0;_", "5", "x;y5", "an earlier ; is a literal"},
      {"0;0", "1;2", "1;2", "three characters or fewer save literals"},
      {"x0;0", "5", "x5", "four characters: the first is never a field"},
      {"00.00", "1.2", "1 .2 ", "saved: each field padded at its end"},
      {"!00.00", "1.2", " 1. 2", "saved with !: padded at the start"},
      {"00.00", "123.4567", "12.45", "saved: fields cut keep their start"},
      {"!00.00", "123.4567", "23.67", "saved with !: fields keep their end"},
      {"00.00", "1234", "12.  ", "a missing literal is appended, the field before it cut"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(FormataMascaraEdicao(c.Mascara, c.Valor), c.Esperado)
        << c.Mascara << " | " << c.Valor << " | " << c.Motivo;
}

}  // namespace
}  // namespace quadrel
