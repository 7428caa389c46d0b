// quadrel-cli print and printers, run as a child process against printers of the test's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "../cli/ProcessoCli.h"
#include "FilaTeste.h"

namespace quadrel::teste {
namespace {

using ImpressaoCli = TTesteCups;

TEST_F(ImpressaoCli, RawJobArrivesAsEscpWritesIt) {
  TFilaTeste fila;
  const std::string nota = Exemplo("nota-matricial.lo");
  const TResultadoCli escp = RodaCli({"escp", nota, "-", "--sample"});
  ASSERT_EQ(escp.Codigo, 0) << escp.Erro;

  const TResultadoCli r = RodaCli({"print", nota, "--printer", fila.Nome(), "--sample"});
  ASSERT_EQ(r.Codigo, 0) << r.Erro;
  // Success is silent: nothing may appear on stdout or stderr.
  EXPECT_EQ(r.Saida + r.Erro, "");
  EXPECT_EQ(fila.Recebe(), escp.Saida);

  ASSERT_EQ(RodaCli({"print", nota, "--printer", fila.Nome(), "--sample", "--copies", "2"}).Codigo,
            0);
  // Two copies arrive as one job that holds the stream twice, not as two connections.
  EXPECT_EQ(fila.Recebe(), escp.Saida + escp.Saida);
}

// A dot-matrix page needs no Qt: quadrel-cli alone, without quadrel-cli-qt beside it, prints it.
TEST_F(ImpressaoCli, RawJobNeedsNoQt) {
  TFilaTeste fila;
  const std::string nota = Exemplo("nota-matricial.lo");
  const std::filesystem::path pasta = std::filesystem::temp_directory_path() /
                                      ("quadrel_impressao_sozinho_" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  const std::filesystem::path programa = pasta / "quadrel-cli";
  // The program is copied alone into a new folder, so nothing else sits beside it.
  std::filesystem::copy_file(QUADREL_CLI, programa,
                             std::filesystem::copy_options::overwrite_existing);
  const TResultadoCli r = RodaPrograma({programa.string(), "print", nota, "--printer", fila.Nome()},
                                       {"LC_ALL=pt_BR.UTF-8"});
  // The folder is removed before the assertions, so a failing ASSERT does not leave it behind.
  std::filesystem::remove_all(pasta);
  ASSERT_EQ(r.Codigo, 0) << r.Erro;
  // The expected stream is taken without --sample, as the print call was made.
  EXPECT_EQ(fila.Recebe(), RodaCli({"escp", nota, "-"}).Saida);
}

TEST_F(ImpressaoCli, GraphicJobArrivesAsAPdfHoldingThePagesTexts) {
  TFilaTeste fila;
  const TResultadoCli r =
      RodaCli({"print", Exemplo("recibo.lo"), "--printer", fila.Nome(), "--sample"});
  ASSERT_EQ(r.Codigo, 0) << r.Erro;
  const std::string texto = TextoDoPdf(fila.Recebe());
  // The sample values evaluated, the mask applied.
  EXPECT_NE(texto.find("CNPJ: 12.345.123/0001-43"), std::string::npos) << texto;
  EXPECT_NE(texto.find("Padaria P\xC3\xA3o Quente Ltda."), std::string::npos) << texto;
}

// The default printer comes from CUPS, which takes a user's choice from PRINTER as lp does; the
// machine's own default is left alone.
TEST_F(ImpressaoCli, WithoutPrinterTheDefaultOneIsUsedAndListedAsDefault) {
  TFilaTeste fila, outra;
  // Both variables name the same queue; `outra` is a second queue that must receive nothing.
  const std::vector<std::string> padrao = {"PRINTER=" + fila.Nome(), "LPDEST=" + fila.Nome()};
  const TResultadoCli lista = RodaCli({"printers"}, padrao);
  ASSERT_EQ(lista.Codigo, 0) << lista.Erro;
  // The default queue is marked with a suffix and the other is listed plainly, each name ending
  // its own line.
  EXPECT_NE(lista.Saida.find(fila.Nome() + " (default)\n"), std::string::npos) << lista.Saida;
  EXPECT_NE(lista.Saida.find(outra.Nome() + "\n"), std::string::npos) << lista.Saida;

  ASSERT_EQ(RodaCli({"print", Exemplo("nota-matricial.lo")}, padrao).Codigo, 0);
  EXPECT_FALSE(fila.Recebe().empty());
  // Trabalhos counts finished jobs too, so zero means the print never reached `outra`.
  EXPECT_EQ(outra.Trabalhos(), 0);
}

TEST_F(ImpressaoCli, MissingPrinterAndMisuse) {
  struct TCaso {
    const char* Motivo;
    std::vector<std::string> Args;
    int Codigo;
    std::string Erro;  // its first line
  };
  const std::string nota = Exemplo("nota-matricial.lo"), recibo = Exemplo("recibo.lo");
  // In these cases, exit code 1 pairs with printer errors and 2 with usage errors.
  const std::vector<TCaso> casos = {
      {"a raw job to a missing printer",
       {"print", nota, "--printer", "quadrel-nenhuma"},
       1,
       "A impressora \"quadrel-nenhuma\" n\xC3\xA3o existe."},
      {"a graphic job to a missing printer",
       {"print", recibo, "--printer", "quadrel-nenhuma"},
       1,
       "A impressora \"quadrel-nenhuma\" n\xC3\xA3o existe."},
      {"no copies",
       {"print", nota, "--copies", "0"},
       2,
       "quadrel-cli print: --copies needs a whole number from 1 to 9999"},
      {"copies that are not a number",
       {"print", nota, "--copies", "2x"},
       2,
       "quadrel-cli print: --copies needs a whole number from 1 to 9999"},
      {"--printer without its value",
       {"print", nota, "--printer"},
       2,
       "quadrel-cli print: --printer needs a value"},
      {"printers takes no arguments",
       {"printers", "x"},
       2,
       "quadrel-cli printers: takes no arguments"},
      {"render takes no printer",
       {"render", nota, "x.png", "--printer", "p"},
       2,
       "quadrel-cli render: unknown option --printer"},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Motivo);
    const TResultadoCli r = RodaCli(c.Args);
    EXPECT_EQ(r.Codigo, c.Codigo);
    // Only the first line is compared; if there is no newline, find gives npos and substr keeps
    // the whole string.
    EXPECT_EQ(r.Erro.substr(0, r.Erro.find('\n')), c.Erro);
  }
}

// No cupsd is needed here: the commands are pointed at a scheduler that is not there.
TEST(ImpressaoCliSemCups, CupsNotRunningIsAnError) {
  // Points the programs at a scheduler socket path that does not exist.
  const std::vector<std::string> semServidor = {"CUPS_SERVER=/nonexistent/quadrel/cups.sock"};
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"printers"},
        {"print", Exemplo("nota-matricial.lo"), "--printer", "p"},
        {"print", Exemplo("recibo.lo")}}) {
    // The last argument labels each case in failure output.
    SCOPED_TRACE(args.back());
    const TResultadoCli r = RodaCli(args, semServidor);
    EXPECT_EQ(r.Codigo, 1);
    // The whole of stderr is compared: a single line with its newline, and nothing more.
    EXPECT_EQ(r.Erro,
              "O servi\xC3\xA7o de impress\xC3\xA3o (CUPS) n\xC3\xA3o est\xC3\xA1 em "
              "execu\xC3\xA7\xC3\xA3o.\n");
  }
}

}  // namespace
}  // namespace quadrel::teste
