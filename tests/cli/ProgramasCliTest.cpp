// The two programs: quadrel-cli loads no Qt, answers what it can itself and hands the rest over
// to quadrel-cli-qt beside it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ProcessoCli.h"

namespace {

namespace fs = std::filesystem;
using namespace quadrel::teste;

// The shared libraries a program names in its dynamic section (readelf -d), e.g. "libc.so.6".
std::vector<std::string> BibliotecasNecessarias(const std::string& programa) {
  const TResultadoCli r = RodaPrograma({"readelf", "-d", programa}, {"LC_ALL=C"});
  EXPECT_EQ(r.Codigo, 0) << r.Erro;
  std::vector<std::string> nomes;
  std::istringstream linhas(r.Saida);
  for (std::string l; std::getline(linhas, l);) {
    // " 0x0000000000000001 (NEEDED)  Shared library: [libc.so.6]"
    const auto abre = l.find('['), fecha = l.rfind(']');
    if (l.find("(NEEDED)") != std::string::npos && abre != std::string::npos && fecha > abre)
      nomes.push_back(l.substr(abre + 1, fecha - abre - 1));
  }
  return nomes;
}

bool AlgumaQt(const std::vector<std::string>& bibliotecas) {
  for (const std::string& b : bibliotecas)
    if (b.rfind("libQt", 0) == 0) return true;
  return false;
}

TEST(ProgramasCli, OnlyQuadrelCliQtLoadsQt) {
  // Loading Qt alone costs more memory and start-up time than a PDF page is allowed.
  const std::vector<std::string> leve = BibliotecasNecessarias(QUADREL_CLI);
  EXPECT_FALSE(leve.empty()) << "readelf listed nothing for " QUADREL_CLI;
  EXPECT_FALSE(AlgumaQt(leve)) << testing::PrintToString(leve);
  // The same reading finds Qt where it is.
  EXPECT_TRUE(AlgumaQt(BibliotecasNecessarias(QUADREL_CLI_QT)));
}

// quadrel-cli copied alone into a folder of its own, without quadrel-cli-qt beside it.
class QuadrelCliSozinho : public ::testing::Test {
 protected:
  void SetUp() override {
    FPasta = fs::temp_directory_path() /
             ("quadrel_sozinho_" + std::to_string(getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(FPasta);
    FPrograma = FPasta / "quadrel-cli";
    fs::copy_file(QUADREL_CLI, FPrograma);
  }
  void TearDown() override { fs::remove_all(FPasta); }

  TResultadoCli Roda(std::vector<std::string> args) const {
    args.insert(args.begin(), FPrograma.string());
    return RodaPrograma(std::move(args), {"LC_ALL=pt_BR.UTF-8"});
  }

  fs::path FPasta, FPrograma;
};

TEST_F(QuadrelCliSozinho, AnswersWithoutQuadrelCliQtAsQuadrelCliQtDoes) {
  const std::string recibo = Exemplo("recibo.lo");
  const std::string ausente = (FPasta / "ausente.lo").string();
  struct {
    const char* Motivo;
    std::vector<std::string> Args;
  } casos[] = {
      {"no command", {}},
      {"the list of commands", {"--help"}},
      {"the version", {"--version"}},
      {"an unknown command", {"frobnicate"}},
      {"render's help", {"render", "--help"}},
      {"print's help", {"print", "--help"}},
      {"render without OUT", {"render", recibo}},
      {"render to an unknown format", {"render", recibo, "p.gif"}},
      {"render with an unknown option", {"render", recibo, "p.png", "--bogus"}},
      {"--dpi with a PDF", {"render", recibo, "p.pdf", "--dpi", "300"}},
      {"print without IN", {"print"}},
      {"print with a bad --copies", {"print", recibo, "--copies", "0"}},
      {"a PDF of a missing layout", {"render", ausente, (FPasta / "p.pdf").string()}},
      {"a PDF of an unknown section", {"render", recibo, "p.pdf", "--section", "Nenhuma"}},
      {"check", {"check", recibo}},
      {"eval", {"eval", "'Cidade: ' cidade", "--var", "CIDADE=S\xC3\xA3o Paulo"}},
      {"mask", {"mask", "12345123000143", "%CGC,"}},
      {"format-number", {"format-number", "#,##0.00", "1234567.891"}},
      {"raw", {"raw", Exemplo("nota-matricial.lo"), "--sample"}},
      {"escp to standard output", {"escp", Exemplo("nota-matricial.lo"), "-", "--sample"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Motivo);
    std::vector<std::string> qt = c.Args;
    qt.insert(qt.begin(), QUADREL_CLI_QT);
    const TResultadoCli esperado = RodaPrograma(qt, {"LC_ALL=pt_BR.UTF-8"});
    const TResultadoCli r = Roda(c.Args);
    EXPECT_EQ(r.Codigo, esperado.Codigo);
    EXPECT_EQ(r.Saida, esperado.Saida);
    EXPECT_EQ(r.Erro, esperado.Erro);
  }
}

TEST_F(QuadrelCliSozinho, WhatNeedsQtFailsNamingTheMissingProgram) {
  const std::string recibo = Exemplo("recibo.lo");
  const std::string esperado = "quadrel-cli: cannot run " + (FPasta / "quadrel-cli-qt").string() +
                               ": No such file or directory\n";
  struct {
    const char* Motivo;
    std::vector<std::string> Args;
    const char* Saida;
  } casos[] = {
      {"a PNG", {"render", recibo, "p.png"}, "p.png"},
      {"an SVG", {"render", recibo, "p.svg", "--sample"}, "p.svg"},
      {"a print job", {"print", recibo, "--printer", "nenhuma"}, nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Motivo);
    std::vector<std::string> args = c.Args;
    if (c.Saida != nullptr) args[2] = (FPasta / c.Saida).string();
    const TResultadoCli r = Roda(args);
    EXPECT_EQ(r.Codigo, 1);
    EXPECT_EQ(r.Erro, esperado);
    EXPECT_EQ(r.Saida, "");
    if (c.Saida != nullptr) {
      EXPECT_FALSE(fs::exists(FPasta / c.Saida));
    }
  }
}

}  // namespace
