#pragma once
// Running the built quadrel-cli as a child process, and the file chores its tests share.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace quadrel::teste {

struct TResultadoCli {
  int Codigo = -1;
  std::string Saida, Erro;
};

// Runs quadrel-cli with the arguments (no shell between), adding the "NAME=VALUE" variables to
// the inherited environment. A comma as decimal separator must not reach numbers the command
// prints in C notation, hence the Brazilian locale by default.
TResultadoCli RodaCli(std::vector<std::string> args,
                      std::vector<std::string> ambiente = {"LC_ALL=pt_BR.UTF-8"});

// The same, with LC_ALL, LC_NUMERIC, LC_TIME and LANG removed first: only `ambiente` picks the
// locale.
TResultadoCli RodaCliSoComLocale(std::vector<std::string> ambiente, std::vector<std::string> args);

// Any program (args[0], a path or a name on the PATH) run the same way.
TResultadoCli RodaPrograma(std::vector<std::string> args, std::vector<std::string> ambiente = {});

// The path of a file in examples/.
std::string Exemplo(const char* nome);

std::string LeArquivo(const std::filesystem::path& p);
// Width and height from a PNG's header; (0, 0) when it is too short to hold one.
std::pair<int, int> TamanhoPng(const std::string& png);
void GravaArquivo(const std::filesystem::path& p, const std::string& conteudo);

// A test with a folder of its own, named for the process and the test, removed afterwards.
class TTesteComPasta : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::filesystem::path FPasta;
};

}  // namespace quadrel::teste
