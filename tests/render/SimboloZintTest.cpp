/*
 * Tests the barcode bridge in two steps. DiretivaZint parses a picture directive into a symbology
 * and its options, or returns nothing when the keyword is left to the built-in painter.
 * CodificaSimbolo then turns text into a grid of modules with its quiet zones. Both steps report
 * bad input by throwing EErro with a user-facing message, so the tests compare those messages word
 * for word.
 */
#include "render/SimboloZint.h"

#include <gtest/gtest.h>

#include <string>

#include "util/Erro.h"

namespace quadrel {
namespace {

// Returns the message of the EErro thrown by CodificaSimbolo, or an empty string when the text
// encodes. Any other exception escapes.
std::string Falha(const TDiretivaZint& d, const std::string& texto) {
  try {
    CodificaSimbolo(d, texto);
  } catch (const EErro& e) {
    return e.Mensagem();
  }
  return "";
}

// A directive with every option at its default, differing only in symbology.
TDiretivaZint De(TSimbologiaZint s) {
  TDiretivaZint d;
  d.Simbologia = s;
  return d;
}

// Each case gives the directive, whether it goes to the encoder, and the options parsed. M gives
// level 2 and is the default, Q gives 3 and H gives 4, and when several levels are written the
// last one counts.
TEST(SimboloZint, PalavraChaveEOpcoesDaDiretiva) {
  struct {
    const char* Razao;
    const char* Imagem;
    bool Zint;
    TSimbologiaZint Simbologia;
    int Nivel, Colunas;
    bool Retangular;
  } casos[] = {
      {"bare keyword, QR level M", "#CODIGOBARRA#BCQRCODE", true, szQrCode, 2, 0, false},
      {"case and spaces as the published two", "#CODIGOBARRA#  bcqrcode  h ", true, szQrCode, 4, 0,
       false},
      {"last level wins", "#CODIGOBARRA#BCQRCODE L  Q", true, szQrCode, 3, 0, false},
      {"ean-13", "#CODIGOBARRA#BCEAN13", true, szEan13, 2, 0, false},
      {"ean-8", "#CODIGOBARRA#BCEAN8", true, szEan8, 2, 0, false},
      {"upc-a", "#CODIGOBARRA#BCUPCA", true, szUpcA, 2, 0, false},
      {"code 128 automatic sets", "#CODIGOBARRA#BCCODE128", true, szCode128, 2, 0, false},
      {"code 39", "#CODIGOBARRA#BCCODE39", true, szCode39, 2, 0, false},
      {"datamatrix square", "#CODIGOBARRA#BCDATAMATRIX", true, szDataMatrix, 2, 0, false},
      {"datamatrix rectangular", "#CODIGOBARRA#BCDATAMATRIX rect", true, szDataMatrix, 2, 0, true},
      {"pdf417 columns", "#CODIGOBARRA#BCPDF417 12", true, szPdf417, 2, 12, false},
      // The own painter keeps everything else, options after its keywords included.
      {"code 128 set c", "#CODIGOBARRA#BCCODE128C", false, szQrCode, 0, 0, false},
      {"interleaved", "#CODIGOBARRA#BCCODE_2_5_INTERLEAVED", false, szQrCode, 0, 0, false},
      {"set c with a word after it", "#CODIGOBARRA#BCCODE128C M", false, szQrCode, 0, 0, false},
      {"keyword glued to more", "#CODIGOBARRA#BCQRCODEM", false, szQrCode, 0, 0, false},
      {"empty keyword", "#CODIGOBARRA#", false, szQrCode, 0, 0, false},
      {"keyword past character 63",
       "#CODIGOBARRA#                                                  BCQRCODE", false, szQrCode,
       0, 0, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Razao);
    // Keyword matching ignores case and surrounding spaces, but the keyword must end at a space or
    // at the end of the text. So "BCQRCODEM" is not the QR keyword, and a keyword starting past
    // character 63 is not seen at all.
    const auto d = DiretivaZint(c.Imagem);
    // An empty result means the built-in painter keeps the directive, so its options are not
    // checked.
    ASSERT_EQ(d.has_value(), c.Zint);
    if (!d) continue;
    EXPECT_EQ(d->Simbologia, c.Simbologia);
    EXPECT_EQ(d->NivelCorrecao, c.Nivel);
    EXPECT_EQ(d->Colunas, c.Colunas);
    EXPECT_EQ(d->Retangular, c.Retangular);
  }
}

// Options the symbology does not know throw instead of being dropped. The message shows the option
// upper-cased ("m" becomes "M") and the keyword upper-cased. PDF417 column counts of 0, 31 and a
// number too large for an int are refused, while 12 is accepted.
TEST(SimboloZint, OpcaoDesconhecidaFalhaComMensagem) {
  struct {
    const char* Imagem;
    const char* Mensagem;
  } casos[] = {
      {"#CODIGOBARRA#BCQRCODE Z", "Unknown option \"Z\" for barcode BCQRCODE"},
      {"#CODIGOBARRA#BCQRCODE MM", "Unknown option \"MM\" for barcode BCQRCODE"},
      {"#CODIGOBARRA#BCPDF417 31", "Unknown option \"31\" for barcode BCPDF417"},
      {"#CODIGOBARRA#BCPDF417 0", "Unknown option \"0\" for barcode BCPDF417"},
      {"#CODIGOBARRA#BCPDF417 99999999999", "Unknown option \"99999999999\" for barcode BCPDF417"},
      {"#CODIGOBARRA#bcean13 m", "Unknown option \"M\" for barcode BCEAN13"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Imagem);
    try {
      // Only an EErro is caught, so returning normally counts as a failure.
      DiretivaZint(c.Imagem);
      ADD_FAILURE() << "accepted";
    } catch (const EErro& e) {
      EXPECT_EQ(e.Mensagem(), c.Mensagem);
    }
  }
}

// Each symbology rejects text with a stated reason. The cases cover non-digits in EAN, a wrong
// final check digit (the message gives the expected one), a wrong digit count, length limits, and
// characters outside the set the symbology reads.
TEST(SimboloZint, TextosRecusadosDizemPorque) {
  // 200 letters, past the 160-character maximum the Code 128 message names.
  const std::string longo(200, 'A');
  struct {
    const char* Razao;
    TSimbologiaZint Simbologia;
    std::string Texto;
    const char* Mensagem;
  } casos[] = {
      {"letters in EAN", szEan13, "78912345A7895", "Barcode must be numeric"},
      {"wrong EAN-13 check digit", szEan13, "7891234567891",
       "Barcode cannot be encoded as EAN-13: Invalid check digit '1', expecting '5'"},
      {"wrong EAN-8 check digit", szEan8, "96385070",
       "Barcode cannot be encoded as EAN-8: Invalid check digit '0', expecting '4'"},
      {"wrong UPC-A check digit", szUpcA, "036000291453",
       "Barcode cannot be encoded as UPC-A: Invalid check digit '3', expecting '2'"},
      {"EAN-13 too short", szEan13, "78912345678",
       "BCEAN13 needs 12 digits, or 13 ending in the check digit"},
      {"EAN-8 too long", szEan8, "963850745",
       "BCEAN8 needs 7 digits, or 8 ending in the check digit"},
      {"too long for Code 128", szCode128, longo,
       "Barcode cannot be encoded as Code 128: Input too long (160 character maximum)"},
      {"Code 128 reads its upper half as ISO 8859-1, where the euro sign is not", szCode128,
       "Total \x80 10",
       "Barcode cannot be encoded as Code 128: \"\x80\" is not in ISO 8859-1, the character set "
       "Code 128 reads"},
      {"Code 39 outside its set", szCode39, "AB#1",
       "Barcode cannot be encoded as Code 39: Invalid character in data (alphanumerics, space and "
       "\"-.$/+%\" only)"},
      {"Code 39 would change the letters", szCode39, "Ab1",
       "Barcode cannot be encoded as Code 39: lower-case letters cannot be encoded"},
      {"too long for the QR symbol", szQrCode, std::string(8000, '7'),
       "Barcode cannot be encoded as QR Code: Input too long for selected error correction level"},
      {"too long for DataMatrix", szDataMatrix, std::string(2000, '\xE9'),
       "Barcode cannot be encoded as DataMatrix: Data too long to fit in symbol"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Razao);
    EXPECT_EQ(Falha(De(c.Simbologia), c.Texto), c.Mensagem);
  }
}

// Text without its check digit, and text with the right digit padded by a space and CRLF, must
// encode to the same modules. So the encoder trims the whitespace and computes the missing digit.
TEST(SimboloZint, DigitoVerificadorAcrescentadoQuandoFalta) {
  struct {
    TSimbologiaZint Simbologia;
    const char* Sem;
    const char* Com;
  } casos[] = {{szEan13, "789123456789", "7891234567895"},
               {szEan8, "9638507", "96385074"},
               {szUpcA, "03600029145", "036000291452"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Com);
    const TSimbolo sem = CodificaSimbolo(De(c.Simbologia), c.Sem);
    const TSimbolo com = CodificaSimbolo(De(c.Simbologia), std::string(" ") + c.Com + "\r\n");
    EXPECT_EQ(sem.Modulos, com.Modulos);
    // EAN-13 and UPC-A both come out 95 modules wide, and EAN-8 67.
    EXPECT_EQ(sem.Colunas, c.Simbologia == szEan8 ? 67 : 95);
  }
}

// Checks width, rows, row height, the linear flag and the quiet zones of each symbology. 2D
// symbols get the same margin on every side (4 for QR, 1 for DataMatrix, 2 for PDF417). Linear
// ones get left and right zones and no vertical one (11 and 7 for EAN-13, 10 and 10 for Code 128).
TEST(SimboloZint, FormaEZonasDeSilencio) {
  struct {
    const char* Razao;
    TDiretivaZint Diretiva;
    std::string Texto;
    int Colunas, Linhas, AlturaLinha;
    bool Linear;
    int Esquerda, Direita, Vertical;
  } casos[] = {
      {"smallest QR code", De(szQrCode), "http://x", 21, 21, 1, false, 4, 4, 4},
      {"twenty letters at level M", De(szQrCode), std::string(20, 'a'), 25, 25, 1, false, 4, 4, 4},
      {"the same at level H needs a larger QR",
       {szQrCode, 4, false, 0},
       std::string(20, 'a'),
       29,
       29,
       1,
       false,
       4,
       4,
       4},
      {"datamatrix square by default", De(szDataMatrix), std::string(30, 'A'), 20, 20, 1, false, 1,
       1, 1},
      {"datamatrix rectangular on request",
       {szDataMatrix, 2, true, 0},
       std::string(30, 'A'),
       36,
       12,
       1,
       false,
       1,
       1,
       1},
      {"pdf417 rows of three modules",
       {szPdf417, 2, false, 3},
       "ABC123",
       120,
       3,
       3,
       false,
       2,
       2,
       2},
      {"ean-13 one row, its quiet zones", De(szEan13), "789123456789", 95, 1, 1, true, 11, 7, 0},
      {"code 128", De(szCode128), "A1", 57, 1, 1, true, 10, 10, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Razao);
    // Raising the level from M to H moves twenty letters from a 25-module QR symbol to a 29-module
    // one.
    const TSimbolo s = CodificaSimbolo(c.Diretiva, c.Texto);
    EXPECT_EQ(s.Colunas, c.Colunas);
    ASSERT_EQ(s.Linhas(), c.Linhas);
    // Only the first row height is checked: PDF417 rows are 3 modules tall and the others 1.
    EXPECT_EQ(s.AlturasLinhas[0], c.AlturaLinha);
    EXPECT_EQ(s.Linear, c.Linear);
    EXPECT_EQ(s.MargemEsquerda, c.Esquerda);
    EXPECT_EQ(s.MargemDireita, c.Direita);
    EXPECT_EQ(s.MargemVertical, c.Vertical);
    // Modulos holds one entry per module, Colunas times the number of rows.
    EXPECT_EQ(s.Modulos.size(), static_cast<std::size_t>(c.Colunas) * c.Linhas);
    // Every symbol starts with a dark module at its top left.
    EXPECT_TRUE(s.Escuro(0, 0));
  }
}

}  // namespace
}  // namespace quadrel
