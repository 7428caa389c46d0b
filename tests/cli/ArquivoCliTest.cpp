// check and normalize, run as a child process.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

struct TSaida {
  int Codigo;
  std::string Saida, Erro;
};

std::string Conteudo(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ArquivoCli : public ::testing::Test {
 protected:
  fs::path FPasta;
  void SetUp() override {
    FPasta = fs::temp_directory_path() / ("quadrel-cli-arquivo-" + std::to_string(::getpid()));
    fs::create_directories(FPasta);
  }
  void TearDown() override { fs::remove_all(FPasta); }

  TSaida Executa(const std::string& args) {
    const fs::path out = FPasta / "stdout", err = FPasta / "stderr";
    std::string cmd = std::string("'") + QUADREL_CLI + "' " + args + " >'" + out.string() +
                      "' 2>'" + err.string() + "'";
    int r = std::system(cmd.c_str());
    return {WIFEXITED(r) ? WEXITSTATUS(r) : -1, Conteudo(out), Conteudo(err)};
  }
  fs::path Grava(const char* nome, const std::string& bytes) {
    std::ofstream(FPasta / nome, std::ios::binary) << bytes;
    return FPasta / nome;
  }
};

const std::string kPrimeira = "\x01\x02tamborel-layout\x02\x01\r\n";
const fs::path kExemplos = fs::path(QUADREL_SOURCE_DIR) / "examples";

TEST_F(ArquivoCli, CheckCountsSectionsAndItems) {
  auto r = Executa("check '" + (kExemplos / "nota-matricial.lo").string() + "'");
  EXPECT_EQ(r.Codigo, 0);
  EXPECT_EQ(r.Saida, "4 sections, 10 items\n");
  r = Executa("check '" + Grava("vazio.lo", kPrimeira + "object TloLayout\r\nend\r\n").string() +
              "'");
  EXPECT_EQ(r.Saida, "0 sections, 0 items\n");
}

TEST_F(ArquivoCli, FailuresPrintTheMessageAloneAndMisuseIsExitTwo) {
  const fs::path ruim =
      Grava("ruim.lo", "\xEF\xBB\xBF" + kPrimeira + "object TloLayout\r\nend\r\n");
  const fs::path curto = Grava("curto.lo", kPrimeira + "object TloLayout\r\n");
  const fs::path classe = Grava("classe.lo", kPrimeira + "object TloPagina\r\nend\r\n");
  const fs::path falta = FPasta / "falta.lo";
  struct {
    std::string Args;
    int Codigo;
    std::string Erro;
  } casos[] = {
      {"check '" + ruim.string() + "'", 1,
       "Este n\xC3\xA3o \xC3\xA9 um arquivo de layout v\xC3\xA1lido.\n"},
      {"check '" + curto.string() + "'", 1,
       "O arquivo \"" + curto.string() + "\" termina antes do fim do bloco do layout.\n"},
      {"check '" + classe.string() + "'", 1, "Class TloPagina not found\n"},
      {"check '" + falta.string() + "'", 1,
       "Cannot open file \"" + falta.string() + "\". No such file or directory\n"},
      {"normalize '" + (kExemplos / "recibo.lo").string() + "' '" +
           (FPasta / "x" / "y.lo").string() + "'",
       1,
       "Cannot create file \"" + (FPasta / "x" / "y.lo").string() +
           "\". No such file or directory\n"},
  };
  for (const auto& c : casos) {
    auto r = Executa(c.Args);
    EXPECT_EQ(r.Codigo, c.Codigo) << c.Args;
    EXPECT_EQ(r.Erro, c.Erro) << c.Args;
    EXPECT_EQ(r.Saida, "") << c.Args;
  }
  for (const char* uso : {"check", "check a b", "normalize a", "normalize a b c"})
    EXPECT_EQ(Executa(uso).Codigo, 2) << uso;
}

TEST_F(ArquivoCli, NormalizeWritesWhatTheDesignerSaves) {
  for (const char* ex : {"recibo.lo", "formulario.lo", "nota-matricial.lo"}) {
    const fs::path saida = FPasta / ex;
    auto r = Executa("normalize '" + (kExemplos / ex).string() + "' '" + saida.string() + "'");
    EXPECT_EQ(r.Codigo, 0) << r.Erro;
    EXPECT_EQ(Conteudo(saida), Conteudo(kExemplos / ex)) << ex;
  }
  // Names in headers are replaced by the reader's, and LF-only lines come out as CR LF.
  const fs::path livre = Grava("livre.lo",
                               "\x01\x02tamborel-layout\x02\x01\nobject Meu: TloLayout\n"
                               "  object TloSessao\n  end\nend\n");
  ASSERT_EQ(Executa("normalize '" + livre.string() + "' '" + livre.string() + "'").Codigo, 0);
  const std::string esperado = kPrimeira + "object Item_LO1: TloLayout\r\n  Tipo = trGrafico\r\n";
  EXPECT_EQ(Conteudo(livre).substr(0, esperado.size()), esperado);
  EXPECT_NE(Conteudo(livre).find("  object Item_LO2: TloSessao\r\n  end\r\nend\r\n"),
            std::string::npos);
}

}  // namespace
