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
  // LC_ALL=C keeps readelf's labels untranslated, so the "(NEEDED)" and "Shared library" text that
  // the parsing looks for appears as shown.
  const TResultadoCli r = RodaPrograma({"readelf", "-d", programa}, {"LC_ALL=C"});
  EXPECT_EQ(r.Codigo, 0) << r.Erro;
  std::vector<std::string> nomes;
  std::istringstream linhas(r.Saida);
  for (std::string l; std::getline(linhas, l);) {
    // " 0x0000000000000001 (NEEDED)  Shared library: [libc.so.6]"
    const auto abre = l.find('['), fecha = l.rfind(']');
    // Only NEEDED lines with a bracketed name count. fecha > abre also rejects a "]" that comes
    // before the "[".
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
  // An empty list would let the next check pass without proving anything.
  EXPECT_FALSE(leve.empty()) << "readelf listed nothing for " QUADREL_CLI;
  EXPECT_FALSE(AlgumaQt(leve)) << testing::PrintToString(leve);
  // The same reading finds Qt where it is.
  EXPECT_TRUE(AlgumaQt(BibliotecasNecessarias(QUADREL_CLI_QT)));
}

// quadrel-cli copied alone into a folder of its own, without quadrel-cli-qt beside it.
class QuadrelCliSozinho : public TTesteComPasta {
 protected:
  void SetUp() override {
    TTesteComPasta::SetUp();
    FPrograma = FPasta / "quadrel-cli";
    // The copy has no quadrel-cli-qt beside it, so any command handed over to that program fails.
    fs::copy_file(QUADREL_CLI, FPrograma);
  }

  TResultadoCli Roda(std::vector<std::string> args) const {
    args.insert(args.begin(), FPrograma.string());
    // The same locale as the reference run below, so the outputs can be compared byte for byte.
    return RodaPrograma(std::move(args), {"LC_ALL=pt_BR.UTF-8"});
  }

  fs::path FPrograma;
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
  // Each case runs once through quadrel-cli-qt to get the expected result and once through the
  // lone copy. Exit code, stdout and stderr must all match.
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
  // The path named in the message is the one beside the copy, inside the test folder.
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
    // Relative output names are moved into the test folder, so the existence check looks where the
    // file would have been. Print has no output file.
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

TEST_F(QuadrelCliSozinho, WritesAPageOfTextAsPdfItself) {
  // A page of text in one of the system's own faces is the own PDF writer's: Qt is not needed.
  const fs::path entrada = FPasta / "texto.lo", saida = FPasta / "texto.pdf";
  GravaArquivo(entrada,
               "\x01\x02tamborel-layout\x02\x01\r\n"
               "object Item_LO1: TloLayout\r\n"
               "  Tipo = trGrafico\r\n"
               "  object Item_LO2: TloSessao\r\n"
               "    Nome = 'S'\r\n"
               "    object Item_LO3: TItemLayout\r\n"
               "      Posicao.Top = 10.0\r\n"
               "      Posicao.Left = 10.0\r\n"
               "      Posicao.Bottom = 20.0\r\n"
               "      Posicao.Right = 90.0\r\n"
               "      Texto.TextoVariavel = #39'Recebemos de '#39' nome'\r\n"
               "      Texto.Fonte.Name = 'Tahoma'\r\n"
               "    end\r\n"
               "  end\r\n"
               "end\r\n");
  // args[2] is left empty, to be filled with a separate output file for each program.
  const std::vector<std::string> args = {"render",     entrada.string(), "",
                                         "--evaluate", "--var",          "nome=Jo\xC3\xA3o"};
  std::vector<std::string> leve = args, qt = args;
  leve[2] = saida.string();
  qt[2] = (FPasta / "qt.pdf").string();
  qt.insert(qt.begin(), QUADREL_CLI_QT);
  const TResultadoCli r = Roda(leve);
  EXPECT_EQ(r.Codigo, 0) << r.Erro;
  EXPECT_EQ(r.Erro, "");
  ASSERT_EQ(RodaPrograma(qt, {"LC_ALL=pt_BR.UTF-8"}).Codigo, 0);
  const std::string pdf = LeArquivo(saida);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  // EXPECT_TRUE on == reports a short line instead of printing both PDFs.
  EXPECT_TRUE(pdf == LeArquivo(FPasta / "qt.pdf")) << "the PDF files differ";
}

class ProgramasCliPdf : public TTesteComPasta {};

TEST_F(ProgramasCliPdf, BothProgramsWriteTheSamePdfOfEveryExample) {
  const fs::path leve = FPasta / "leve.pdf", qt = FPasta / "qt.pdf";
  int exemplos = 0;
  // Every .lo file in examples is rendered both ways. The count checked at the end proves the loop
  // found the examples.
  for (const auto& e : fs::directory_iterator(QUADREL_SOURCE_DIR "/examples")) {
    if (e.path().extension() != ".lo") continue;
    ++exemplos;
    // As the designer shows the page, and with the example's own values drawn in.
    for (const char* opcao : {"--evaluate", "--sample"}) {
      SCOPED_TRACE(e.path().filename().string() + " " + opcao);
      // RodaCli's default Brazilian locale matches the environment given to quadrel-cli-qt next.
      const TResultadoCli a = RodaCli({"render", e.path().string(), leve.string(), opcao});
      const TResultadoCli b =
          RodaPrograma({QUADREL_CLI_QT, "render", e.path().string(), qt.string(), opcao},
                       {"LC_ALL=pt_BR.UTF-8"});
      ASSERT_EQ(a.Codigo, 0) << a.Erro;
      ASSERT_EQ(b.Codigo, 0) << b.Erro;
      const std::string pdf = LeArquivo(leve);
      EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
      EXPECT_TRUE(pdf == LeArquivo(qt)) << "the PDF files differ";
    }
  }
  EXPECT_GE(exemplos, 4);
}

}  // namespace
