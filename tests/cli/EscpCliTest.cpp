// escp, run as a child process: the stream's contents are checked in the render tests; here,
// how the command delivers it and how it fails.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ProcessoCli.h"

namespace {

namespace fs = std::filesystem;
using namespace quadrel::teste;

// TTesteComPasta gives each test a folder of its own, named after the test.
class EscpCli : public TTesteComPasta {};

TEST_F(EscpCli, StandardOutputAndFileGetTheSameUnconvertedBytes) {
  const fs::path saida = FPasta / "nota.prn";
  // With a file as OUT, stdout stays empty. "-" sends the same stream to stdout instead.
  TResultadoCli arquivo = RodaCli({"escp", Exemplo("nota-matricial.lo"), saida.string()});
  ASSERT_EQ(arquivo.Codigo, 0) << arquivo.Erro;
  EXPECT_EQ(arquivo.Saida, "");
  TResultadoCli padrao = RodaCli({"escp", Exemplo("nota-matricial.lo"), "-"});
  ASSERT_EQ(padrao.Codigo, 0) << padrao.Erro;
  EXPECT_EQ(padrao.Erro, "");
  const std::string fluxo = LeArquivo(saida);
  // Exact equality shows that nothing on the stdout path converts or re-encodes the bytes.
  EXPECT_EQ(padrao.Saida, fluxo);

  EXPECT_TRUE(fluxo.starts_with("\x1b@\x1b\x33")) << "the start code, then a move down";
  // One page feed: the example's end code resets the printer instead of feeding again.
  EXPECT_TRUE(fluxo.ends_with("\r\x0c\x1b@"));
  // Exactly one form feed is in the whole stream.
  EXPECT_EQ(std::count(fluxo.begin(), fluxo.end(), '\x0c'), 1);
  // Windows-1252 as the grid holds it, not UTF-8: "CÓD  DESCRIÇÃO" unevaluated.
  EXPECT_NE(fluxo.find("'C\xD3"
                       "D  DESCRI\xC7\xC3O'"),
            std::string::npos);
}

TEST_F(EscpCli, OptionsReachTheStream) {
  // The section name reaches the command as UTF-8, and --var overrides the sample value of numero.
  TResultadoCli r = RodaCli({"escp", Exemplo("nota-matricial.lo"), "-", "--sample", "--var",
                             "numero=42", "--section",
                             "Cabe\xC3\xA7"
                             "alho"});
  ASSERT_EQ(r.Codigo, 0) << r.Erro;
  EXPECT_NE(r.Saida.find("NOTA N. 42"), std::string::npos);
  EXPECT_NE(r.Saida.find("Comercio de Ferragens"), std::string::npos);  // accents folded
  // TOTAL belongs to a section other than the one asked for, so it is not printed.
  EXPECT_EQ(r.Saida.find("TOTAL"), std::string::npos) << "another section";
}

TEST_F(EscpCli, FailuresLeaveThePreviousFileAlone) {
  std::string ruim = LeArquivo(Exemplo("nota-matricial.lo"));
  const std::string codigo = "Fonte10cpi = '27 80 18 20'";
  // One byte value becomes the letter P, so the code is no longer a list of decimal numbers.
  ruim.replace(ruim.find(codigo), codigo.size(), "Fonte10cpi = '27 P 18 20'");
  GravaArquivo(FPasta / "ruim.lo", ruim);
  struct {
    const char* Razao;
    std::string Entrada, Erro;
  } casos[] = {
      {"a graphic layout", Exemplo("formulario.lo"),
       "The layout is graphic: only a character-grid (dot-matrix) layout becomes a printer's "
       "byte stream\n"},
      {"a code that is no list of bytes", (FPasta / "ruim.lo").string(),
       "The printer code Fonte10cpi \"27 P 18 20\" is not a list of decimal byte values (0 to "
       "255) separated by spaces\n"},
  };
  const fs::path alvo = FPasta / "anterior.prn";
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Razao);
    // The target is rewritten for each case, so the check after the inner loop sees only what this
    // case did, through both a file and "-".
    GravaArquivo(alvo, "antes");
    for (const std::string& saida : {alvo.string(), std::string("-")}) {
      TResultadoCli r = RodaCli({"escp", c.Entrada, saida});
      EXPECT_EQ(r.Codigo, 1);
      EXPECT_EQ(r.Erro, c.Erro);
      EXPECT_EQ(r.Saida, "");
    }
    EXPECT_EQ(LeArquivo(alvo), "antes");
  }
}

// Each case is a misuse: IN or OUT missing, an extra argument, or --dpi, which escp does not take.
// Every one exits with 2 and prints the usage line.
TEST(EscpCliUso, MisuseExitsWith2) {
  for (const auto& args :
       std::vector<std::vector<std::string>>{{"escp"},
                                             {"escp", "a.lo"},
                                             {"escp", "a.lo", "-", "x"},
                                             {"escp", "a.lo", "-", "--dpi", "9"}}) {
    TResultadoCli r = RodaCli(args);
    EXPECT_EQ(r.Codigo, 2) << args.back();
    EXPECT_NE(r.Erro.find("usage: quadrel-cli escp IN OUT"), std::string::npos) << r.Erro;
  }
}

}  // namespace
