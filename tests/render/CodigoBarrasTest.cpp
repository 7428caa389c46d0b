/*
 * Tests barcode generation: picking the symbology from an image directive, checking the digits,
 * the element widths of Interleaved 2 of 5 and Code 128 C, the bitmap TPintorCodigoBarras paints,
 * and decoding by the external zbarimg reader. ElementosCodigoBarras returns alternating bar and
 * space widths counted in modules. A painter is constructed, given text through DefineTexto, and
 * then asked for LarguraSimbolo or told to Pinta into a TBitmap.
 */
#include "render/CodigoBarras.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <set>

#include "util/Erro.h"

namespace quadrel {
namespace {

// Adds elements in the half-open range [de, ate) and truncates the sum to int.
int Soma(const std::vector<double>& v, std::size_t de, std::size_t ate) {
  return static_cast<int>(std::accumulate(v.begin() + de, v.begin() + ate, 0.0));
}

// The keyword after the 13-character "#CODIGOBARRA#" is trimmed and matched without regard to
// case. Only BCCODE128C selects Code 128 C. Anything else, including BCCODE128, an unknown word or
// nothing, falls back to Interleaved 2 of 5.
TEST(CodigoBarras, SimbologiaPelaPalavraChaveDaDiretiva) {
  struct Caso {
    const char* imagem;
    TSimbologia esperada;
  } casos[] = {
      {"#CODIGOBARRA#", sbInterleaved2de5},
      {"#CODIGOBARRA#BCCODE_2_5_INTERLEAVED", sbInterleaved2de5},
      {"#CODIGOBARRA#  bccode128c  ", sbCode128C},
      {"#CODIGOBARRA#BCCODE128", sbInterleaved2de5},
      {"#CODIGOBARRA#QUALQUER", sbInterleaved2de5},
      // Only characters 14 to 63 hold the keyword.
      {"#CODIGOBARRA#                                                  BCCODE128C",
       sbInterleaved2de5},
  };
  for (const Caso& c : casos) EXPECT_EQ(SimbologiaDaDiretiva(c.imagem), c.esperada) << c.imagem;
}

TEST(CodigoBarras, SoDigitosDepoisDeAparadosBrancosEControles) {
  // Blanks and control bytes, such as 0x7F and 0x01 here, are stripped from both ends before the
  // check.
  for (const char* bom : {"123456", "  123456 ", "\t123456\r\n",
                          "\x7f"
                          "12\x01"})
    EXPECT_NO_THROW(ElementosCodigoBarras(sbCode128C, bom)) << bom;
  // Any other non-digit fails with the same EErro message in both symbologies. This includes a
  // sign, a dot, an inner space or a high byte.
  for (const char* ruim : {"12a4", "12 34", "-12", "1.5", "\xB9\xB2"}) {
    for (TSimbologia s : {sbInterleaved2de5, sbCode128C}) {
      try {
        ElementosCodigoBarras(s, ruim);
        ADD_FAILURE() << ruim;
      } catch (const EErro& e) {
        EXPECT_EQ(e.Mensagem(), "Barcode must be numeric");
      }
    }
  }
  // Input that is blank after trimming yields no elements rather than an error.
  EXPECT_TRUE(ElementosCodigoBarras(sbInterleaved2de5, " \t ").empty());
}

TEST(CodigoBarras, LargurasComModuloDoisERazaoDois) {
  // I2of5: start 4 modules, 14 modules a pair (two wide and three narrow elements a digit),
  // stop 4; an odd count gets a leading zero. Code 128: 11 modules a symbol, stop 13.
  struct Caso {
    TSimbologia simbologia;
    const char* texto;
    int largura;
  } casos[] = {
      {sbInterleaved2de5, "12", 2 * (4 + 14 + 4)},
      {sbInterleaved2de5, "123", 2 * (4 + 2 * 14 + 4)},
      {sbCode128C, "1234", 2 * (11 * 4 + 13)},
      {sbCode128C, "123", 2 * (11 * 5 + 13)},  // start, 12, code B, 3, check, stop
      {sbCode128C, "", 0},
  };
  for (const Caso& c : casos) {
    // A module of 2 units doubles every module count. For example, "123" is padded to "0123",
    // which is two pairs: 4 + 28 + 4 = 36 modules, or 72 units. For "1234" in Code 128 C, start,
    // 12, 34 and the check are 4 × 11 modules, plus 13 for the stop, making 57 modules, or 114
    // units.
    TPintorCodigoBarras pintor(c.simbologia, 2, 2.0, 30);
    pintor.DefineTexto(c.texto);
    EXPECT_EQ(pintor.LarguraSimbolo(), c.largura) << c.texto;
  }
}

// Every two-digit value gives 25 elements: start, data and check symbols of 6 elements and 11
// modules each, then a stop of 7 elements and 13 modules. Collecting the 100 data symbols into a
// set proves they are all distinct.
TEST(CodigoBarras, CadaParDoCodigo128CTemSimboloProprioDeOnzeModulos) {
  std::set<std::vector<double>> vistos;
  for (int v = 0; v < 100; ++v)
    [&] {
      // Builds the two digits of v, for example v = 7 → "07".
      char texto[3] = {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10), 0};
      std::vector<double> e = ElementosCodigoBarras(sbCode128C, texto);
      ASSERT_EQ(e.size(), 25u) << texto;
      EXPECT_EQ(Soma(e, 0, 6), 11);
      EXPECT_EQ(Soma(e, 6, 12), 11) << texto;
      EXPECT_EQ(Soma(e, 12, 18), 11) << texto;
      EXPECT_EQ(Soma(e, 18, 25), 13);
      vistos.insert(std::vector<double>(e.begin() + 6, e.begin() + 12));
    }();
  EXPECT_EQ(vistos.size(), 100u);
}

TEST(CodigoBarras, BarrasPretasAteAAlturaDasBarrasNoCantoSuperiorEsquerdo) {
  // Module 2 and bar height 5, on a bitmap 8 rows tall and 3 columns wider than the symbol.
  TPintorCodigoBarras pintor(sbInterleaved2de5, 2, 2.0, 5);
  pintor.DefineTexto("00");
  TBitmap b(pintor.LarguraSimbolo() + 3, 8);
  pintor.Pinta(b);
  // Start: bar, space, bar, space, one module (2 units) each; "00" begins with narrow bar.
  const std::string esperada = "##..##..##..";
  for (int y = 0; y < b.Altura; ++y) {
    std::string linha;
    for (int x = 0; x < 12; ++x) linha += b.Pixels[y * b.Largura + x] == 0 ? '#' : '.';
    // Rows 0 to 4 show the pattern and rows 5 to 7 stay white, so bars hang from the top.
    EXPECT_EQ(linha, y < 5 ? esperada : std::string(12, '.')) << "linha " << y;
  }
  // The extra columns on the top row stay white.
  for (int x = pintor.LarguraSimbolo(); x < b.Largura; ++x) EXPECT_EQ(b.Pixels[x], 0xFFFFFFu);
}

// The symbol drawn on white with margins must decode with a standard reader.
std::string LeComZbar(const TBitmap& b, const std::string& nome) {
  // Doubles each bitmap pixel and adds a 40-pixel white margin on every side, giving the reader a
  // quiet zone.
  const int escala = 2, margem = 40;
  const int largura = b.Largura * escala + 2 * margem, altura = b.Altura * escala + 2 * margem;
  const auto arquivo = std::filesystem::temp_directory_path() / (nome + ".pgm");
  {
    std::ofstream f(arquivo, std::ios::binary);
    // This is a binary PGM (P5) header: width, height and a maximum grey of 255. Each pixel is
    // then written as one byte, 0 for black and 255 for white.
    f << "P5\n" << largura << ' ' << altura << "\n255\n";
    for (int y = 0; y < altura; ++y)
      for (int x = 0; x < largura; ++x) {
        // Maps an output pixel back to its bitmap pixel. Pixels in the margin are rejected by the
        // dentro test before any bitmap read.
        const int bx = (x - margem) / escala, by = (y - margem) / escala;
        const bool dentro = x >= margem && y >= margem && bx < b.Largura && by < b.Altura;
        f.put(dentro && b.Pixels[by * b.Largura + bx] == 0 ? '\0' : '\xFF');
      }
  }
  std::string saida;
  // --raw prints only the decoded data and stderr is discarded. If the command cannot start, the
  // result is an empty string.
  if (FILE* p = popen(("zbarimg --raw -q '" + arquivo.string() + "' 2>/dev/null").c_str(), "r")) {
    char buf[256];
    while (fgets(buf, sizeof buf, p)) saida += buf;
    pclose(p);
  }
  std::filesystem::remove(arquivo);
  while (!saida.empty() && (saida.back() == '\n' || saida.back() == '\r')) saida.pop_back();
  return saida;
}

TEST(CodigoBarras, DecodificaComLeitorPadrao) {
  // Skips the test when zbarimg is not on the PATH.
  if (std::system("command -v zbarimg >/dev/null 2>&1") != 0) GTEST_SKIP() << "zbarimg missing";
  struct Caso {
    TSimbologia simbologia;
    const char* texto;
    const char* lido;
  } casos[] = {
      {sbInterleaved2de5, "12345678", "12345678"},
      {sbInterleaved2de5, "0123456789", "0123456789"},
      {sbInterleaved2de5, " 1234567\r\n", "01234567"},
      {sbInterleaved2de5, "90000000000000000009", "90000000000000000009"},
      {sbCode128C, "12345678", "12345678"},
      {sbCode128C, "1234567", "1234567"},
      {sbCode128C, "00", "00"},
      {sbCode128C, "5", "5"},
      {sbCode128C, "99887766554433221100", "99887766554433221100"},
  };
  int i = 0;
  for (const Caso& c : casos) {
    TBitmap b = PintaCodigoBarras(c.simbologia, c.texto, 40);
    // Each case writes its own numbered temporary file.
    EXPECT_EQ(LeComZbar(b, "quadrel_cb_" + std::to_string(i++)), c.lido) << c.texto;
  }
}

}  // namespace
}  // namespace quadrel
