// The page options of render and raw (--section, --sample, --dpi) and the help texts.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../comum/Zbar.h"
#include "ProcessoCli.h"

namespace {

namespace fs = std::filesystem;
using namespace quadrel::teste;

// A fixture with its own folder, for the tests that write output files.
class OpcoesCliComPasta : public TTesteComPasta {};

// The text field of the raw row that begins with "NOTA N." (empty when none does).
std::string LinhaNota(const std::string& saida) {
  std::istringstream s(saida);
  for (std::string l; std::getline(s, l);) {
    // Raw rows are tab-separated, and the text is the last field. When a line has no tab, rfind
    // gives npos and npos + 1 wraps to 0, so the whole line is taken.
    const std::string texto = l.substr(l.rfind('\t') + 1);
    // rfind from position 0 is a prefix test. The quoted prefix matches rows shown unevaluated,
    // where the text is the expression itself.
    if (texto.rfind("NOTA", 0) == 0 || texto.rfind("'NOTA", 0) == 0) return texto;
  }
  return "";
}

TEST_F(OpcoesCliComPasta, AnUnknownSectionFailsNamingIt) {
  const fs::path& pasta = FPasta;
  const fs::path saida = pasta / "p.png";
  struct {
    const char* Motivo;
    std::vector<std::string> Args;
  } casos[] = {
      {"render draws nothing of a mistyped section",
       {"render", Exemplo("recibo.lo"), saida.string(), "--section", "Nope"}},
      {"names match in their exact letter case",
       {"render", Exemplo("recibo.lo"), saida.string(), "--section", "itens"}},
      {"raw prints no row of a mistyped section",
       {"raw", Exemplo("nota-matricial.lo"), "--section", "Nope"}},
  };
  // Every case must exit with 1, name the section in the message, print nothing and create no
  // output file.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Motivo);
    TResultadoCli r = RodaCli(c.Args);
    EXPECT_EQ(r.Codigo, 1);
    EXPECT_EQ(r.Erro, "The layout has no section named \"" + c.Args.back() + "\"\n");
    EXPECT_EQ(r.Saida, "");
    EXPECT_FALSE(fs::exists(saida));
  }
}

// --var values win over --sample values whatever their order on the command line. Without
// --sample, the unknown numero evaluates to empty, leaving "NOTA N. ".
TEST(OpcoesCli, SampleValuesFillTheTextsAndEveryVarWinsOverThem) {
  struct {
    const char* Motivo;
    std::vector<std::string> Opcoes;
    std::string Nota;
  } casos[] = {
      {"without values the texts are as written", {}, "'NOTA N. ' numero"},
      {"--sample takes the name=value lines of Variaveis and evaluates",
       {"--sample"},
       "NOTA N. 000123"},
      {"a --var after --sample wins", {"--sample", "--var", "numero=7"}, "NOTA N. 7"},
      {"a --var before --sample wins, in any letter case",
       {"--var", "NUMERO=8", "--sample"},
       "NOTA N. 8"},
      {"without --sample only the --var values count", {"--evaluate", "--var", "x=1"}, "NOTA N. "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Motivo);
    std::vector<std::string> args = {"raw", Exemplo("nota-matricial.lo")};
    // The options follow "raw IN", so the order within each case is kept as written.
    args.insert(args.end(), c.Opcoes.begin(), c.Opcoes.end());
    TResultadoCli r = RodaCli(args);
    EXPECT_EQ(r.Codigo, 0) << r.Erro;
    EXPECT_EQ(LinhaNota(r.Saida), c.Nota);
  }
}

TEST_F(OpcoesCliComPasta, SampleValuesReachTheDrawnPage) {
  // The receipt's barcode-free page: the masked total only appears once its value is known.
  const fs::path& pasta = FPasta;
  const fs::path vazio = pasta / "vazio.png", amostra = pasta / "amostra.png";
  ASSERT_EQ(RodaCli({"render", Exemplo("recibo.lo"), vazio.string(), "--evaluate"}).Codigo, 0);
  ASSERT_EQ(RodaCli({"render", Exemplo("recibo.lo"), amostra.string(), "--sample"}).Codigo, 0);
  // The two files differ only if the sample values change what is drawn.
  EXPECT_NE(LeArquivo(vazio), LeArquivo(amostra));
}

TEST_F(OpcoesCliComPasta, DpiSetsThePixelsOfAPngAndBarcodesStillDecode) {
  const fs::path& pasta = FPasta;
  const fs::path saida = pasta / "p.png";
  // The A4 form is 794 x 1123 drawing units, 96 to the inch.
  for (int dpi : {96, 203, 300})
    [&] {
      SCOPED_TRACE("at " + std::to_string(dpi) + " dpi");
      TResultadoCli r = RodaCli(
          {"render", Exemplo("formulario.lo"), saida.string(), "--dpi", std::to_string(dpi)});
      ASSERT_EQ(r.Codigo, 0) << r.Erro;
      // Drawing units scale by dpi/96. At 300 dpi, 794*300/96 = 2481.25 rounds to 2481, and
      // 1123*300/96 = 3509.375 rounds to 3509. At 203 dpi, the size is 1679 x 2375.
      const std::pair<int, int> esperado{static_cast<int>(std::lround(794.0 * dpi / 96)),
                                         static_cast<int>(std::lround(1123.0 * dpi / 96))};
      EXPECT_EQ(TamanhoPng(LeArquivo(saida)), esperado);
      // The same decoded text is expected at every resolution, including the lowest.
      EXPECT_EQ(LeCodigos(saida.string()), "I2/5:34191790010104351004791020150008291070026000\n");
    }();
}

TEST(OpcoesCli, BadDpiIsAMisuse) {
  const std::string in = Exemplo("recibo.lo");
  struct {
    const char* Motivo;
    std::vector<std::string> Args;
  } casos[] = {
      {"zero", {"render", in, "p.png", "--dpi", "0"}},
      {"not a number", {"render", in, "p.png", "--dpi", "300x"}},
      {"beyond any printer", {"render", in, "p.png", "--dpi", "1201"}},
      {"vector pages have no pixels", {"render", in, "p.svg", "--dpi", "300"}},
      {"raw draws no pixels", {"raw", Exemplo("nota-matricial.lo"), "--dpi", "300"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Motivo);
    TResultadoCli r = RodaCli(c.Args);
    // A bad --dpi is a misuse with exit code 2: a value of zero, a value with trailing characters,
    // one above 1200, or a vector output or raw, which have no pixels. The usage line names the
    // command used.
    EXPECT_EQ(r.Codigo, 2);
    EXPECT_NE(r.Erro.find("usage: quadrel-cli " + c.Args[0]), std::string::npos) << r.Erro;
  }
}

TEST(AjudaCli, EveryHelpFitsEightyColumnsAndEveryCommandHasOne) {
  TResultadoCli geral = RodaCli({"--help"});
  ASSERT_EQ(geral.Codigo, 0);
  std::vector<std::vector<std::string>> pedidos = {{"--help"}};
  // The command names are the first word of the indented lines under "commands:".
  const std::regex comando("^  ([a-z-]+)  ");
  std::istringstream s(geral.Saida);
  for (std::string l; std::getline(s, l);) {
    std::smatch m;
    // Each match adds that command's own "--help" request.
    if (std::regex_search(l, m, comando)) pedidos.push_back({m[1], "--help"});
  }
  // Nine or more requests means the general help plus at least eight commands were found.
  EXPECT_GE(pedidos.size(), 9u);
  for (const auto& p : pedidos) {
    SCOPED_TRACE(p[0]);
    TResultadoCli r = RodaCli(p);
    EXPECT_EQ(r.Codigo, 0);
    EXPECT_EQ(r.Saida.rfind("usage: quadrel-cli ", 0), 0u);
    std::istringstream linhas(r.Saida);
    // Every line of every help text must fit 80 columns.
    for (std::string l; std::getline(linhas, l);) EXPECT_LE(l.size(), 80u) << l;
  }
}

TEST(AjudaCli, VersionPrintsTheProgramAndItsVersion) {
  TResultadoCli r = RodaCli({"--version"});
  EXPECT_EQ(r.Codigo, 0);
  // The version is major.minor with an optional third number, then a line break.
  EXPECT_TRUE(std::regex_match(r.Saida, std::regex("quadrel-cli [0-9]+\\.[0-9]+(\\.[0-9]+)?\n")))
      << r.Saida;
}

}  // namespace
