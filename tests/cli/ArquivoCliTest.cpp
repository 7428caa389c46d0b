// check and normalize, run as a child process.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ProcessoCli.h"

namespace {

namespace fs = std::filesystem;
using namespace quadrel::teste;

// A fixture with a temporary folder that holds every file Grava writes. The folder is created
// before each test and removed after it.
class ArquivoCli : public ::testing::Test {
 protected:
  fs::path FPasta;
  void SetUp() override {
    // The process id keeps concurrent test runs apart. Tests within one process reuse the name,
    // which is safe because each TearDown removes the folder.
    FPasta = fs::temp_directory_path() / ("quadrel-cli-arquivo-" + std::to_string(::getpid()));
    fs::create_directories(FPasta);
  }
  void TearDown() override { fs::remove_all(FPasta); }

  // The environment as inherited, locale included.
  TResultadoCli Executa(std::vector<std::string> args) { return RodaCli(std::move(args), {}); }
  fs::path Grava(const char* nome, const std::string& bytes) {
    // Returns the full path, so each case can pass it straight to the command and build the
    // expected message from it.
    GravaArquivo(FPasta / nome, bytes);
    return FPasta / nome;
  }
};

// The first line of a layout file, with a CR LF ending. Tests append a body after it to build
// small layouts.
const std::string kPrimeira = "\x01\x02tamborel-layout\x02\x01\r\n";

TEST_F(ArquivoCli, CheckCountsSectionsAndItems) {
  auto r = Executa({"check", Exemplo("nota-matricial.lo")});
  EXPECT_EQ(r.Codigo, 0);
  EXPECT_EQ(r.Saida, "4 sections, 10 items\n");
  // A layout with only its header object and end has nothing to count, and check still succeeds.
  r = Executa({"check", Grava("vazio.lo", kPrimeira + "object TloLayout\r\nend\r\n")});
  EXPECT_EQ(r.Saida, "0 sections, 0 items\n");
}

TEST_F(ArquivoCli, FailuresPrintTheMessageAloneAndMisuseIsExitTwo) {
  // ruim puts three bytes in front of the first line, so that line no longer opens the file. curto
  // stops before its "end". classe names a class the reader does not know.
  const fs::path ruim =
      Grava("ruim.lo", "\xEF\xBB\xBF" + kPrimeira + "object TloLayout\r\nend\r\n");
  const fs::path curto = Grava("curto.lo", kPrimeira + "object TloLayout\r\n");
  const fs::path classe = Grava("classe.lo", kPrimeira + "object TloPagina\r\nend\r\n");
  const fs::path falta = FPasta / "falta.lo";
  // Each failure must give exit code 1, print the expected message alone on stderr and print
  // nothing on stdout. The normalize target's folder "x" does not exist, so creating the file
  // fails.
  struct {
    std::vector<std::string> Args;
    int Codigo;
    std::string Erro;
  } casos[] = {
      {{"check", ruim}, 1, "Este n\xC3\xA3o \xC3\xA9 um arquivo de layout v\xC3\xA1lido.\n"},
      {{"check", curto},
       1,
       "O arquivo \"" + curto.string() + "\" termina antes do fim do bloco do layout.\n"},
      {{"check", classe}, 1, "Class TloPagina not found\n"},
      {{"check", falta},
       1,
       "Cannot open file \"" + falta.string() + "\". No such file or directory\n"},
      {{"normalize", Exemplo("recibo.lo"), FPasta / "x" / "y.lo"},
       1,
       "Cannot create file \"" + (FPasta / "x" / "y.lo").string() +
           "\". No such file or directory\n"},
  };
  for (const auto& c : casos) {
    auto r = Executa(c.Args);
    EXPECT_EQ(r.Codigo, c.Codigo) << ::testing::PrintToString(c.Args);
    EXPECT_EQ(r.Erro, c.Erro) << ::testing::PrintToString(c.Args);
    EXPECT_EQ(r.Saida, "") << ::testing::PrintToString(c.Args);
  }
  // A wrong number of arguments for check or normalize is a misuse, with exit code 2.
  for (const std::vector<std::string>& uso : std::vector<std::vector<std::string>>{
           {"check"}, {"check", "a", "b"}, {"normalize", "a"}, {"normalize", "a", "b", "c"}})
    EXPECT_EQ(Executa(uso).Codigo, 2) << ::testing::PrintToString(uso);
}

// A cut file would open as a smaller layout, and normalize would make the loss permanent.
TEST_F(ArquivoCli, CutExampleFailsAndNormalizeLeavesTheTargetAlone) {
  const std::string recibo = LeArquivo(Exemplo("recibo.lo"));
  // The example must be longer than the cut, or the "cut" copy would be the whole file.
  ASSERT_GT(recibo.size(), 7000u);
  const fs::path cortado = Grava("cortado.lo", recibo.substr(0, 7000));
  const std::string erro =
      "O arquivo \"" + cortado.string() + "\" termina antes do fim do bloco do layout.\n";
  auto r = Executa({"check", cortado});
  EXPECT_EQ(r.Codigo, 1);
  EXPECT_EQ(r.Erro, erro);
  // The target already holds known bytes, so the test can see whether a failed normalize opened or
  // truncated it.
  const fs::path alvo = Grava("alvo.lo", "antes");
  r = Executa({"normalize", cortado, alvo});
  EXPECT_EQ(r.Codigo, 1);
  EXPECT_EQ(r.Erro, erro);
  EXPECT_EQ(LeArquivo(alvo), "antes");
}

// normalize and render follow one rule: a read-only target is refused and stays as it was.
TEST_F(ArquivoCli, ReadOnlyTargetIsRefusedByNormalizeAndRender) {
  for (const char* nome : {"protegido.lo", "protegido.png", "protegido.svg", "protegido.pdf"}) {
    const fs::path alvo = Grava(nome, "antes");
    // Only read permission is kept, for owner, group and others, so creating the target fails.
    fs::permissions(alvo, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const bool layout = fs::path(nome).extension() == ".lo";
    auto r = Executa({layout ? "normalize" : "render", Exemplo("recibo.lo"), alvo});
    EXPECT_EQ(r.Codigo, 1) << nome;
    EXPECT_EQ(r.Erro, "Cannot create file \"" + alvo.string() + "\". Permission denied\n") << nome;
    EXPECT_EQ(LeArquivo(alvo), "antes") << nome;
  }
}

// A line break in a name would split the message; it is shown escaped, on the one line.
TEST_F(ArquivoCli, NameWithALineBreakGivesAOneLineMessage) {
  // The name holds a real line break; the expected message holds the two characters backslash and
  // n instead.
  const fs::path falta = FPasta / "linha\nnova.lo";
  auto r = Executa({"check", falta});
  EXPECT_EQ(r.Codigo, 1);
  EXPECT_EQ(r.Erro, "Cannot open file \"" + (FPasta / "linha\\nnova.lo").string() +
                        "\". No such file or directory\n");
  // The folder "a\rb" does not exist, so creating p.png fails, and its name is escaped in the
  // message the same way.
  r = Executa({"render", Exemplo("recibo.lo"), (FPasta / "a\rb" / "p.png").string()});
  EXPECT_EQ(r.Codigo, 1);
  EXPECT_EQ(r.Erro, "Cannot create file \"" + (FPasta / "a\\rb" / "p.png").string() +
                        "\". No such file or directory\n");
}

TEST_F(ArquivoCli, NormalizeWritesWhatTheDesignerSaves) {
  for (const char* ex : {"recibo.lo", "formulario.lo", "nota-matricial.lo"}) {
    const fs::path saida = FPasta / ex;
    auto r = Executa({"normalize", Exemplo(ex), saida});
    EXPECT_EQ(r.Codigo, 0) << r.Erro;
    // The examples are already in saved form, so normalize must reproduce them byte for byte.
    EXPECT_EQ(LeArquivo(saida), LeArquivo(Exemplo(ex))) << ex;
  }
  // Names in headers are replaced by the reader's, and LF-only lines come out as CR LF.
  const fs::path livre = Grava("livre.lo",
                               "\x01\x02tamborel-layout\x02\x01\nobject Meu: TloLayout\n"
                               "  object TloSessao\n  end\nend\n");
  // Input and output are the same file: normalize reads it fully before overwriting it.
  ASSERT_EQ(Executa({"normalize", livre, livre}).Codigo, 0);
  // The header line comes out with CR LF, the object is renamed Item_LO1, and a Tipo property that
  // the input lacked is written.
  const std::string esperado = kPrimeira + "object Item_LO1: TloLayout\r\n  Tipo = trGrafico\r\n";
  EXPECT_EQ(LeArquivo(livre).substr(0, esperado.size()), esperado);
  EXPECT_NE(LeArquivo(livre).find("  object Item_LO2: TloSessao\r\n  end\r\nend\r\n"),
            std::string::npos);
}

}  // namespace
