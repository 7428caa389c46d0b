/*
 * Runs the eval command as a child process. The tests check the printed value and its line break,
 * the message and exit code 1 for a bad character code, and exit code 2 with the usage line for
 * misuse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProcessoCli.h"

namespace {

using quadrel::teste::RodaCli;
using quadrel::teste::TResultadoCli;

TEST(EvalCli, ImprimeOValorEUmaQuebraDeLinha) {
  using namespace std::string_literals;
  // A doubled quote inside a string gives one quote. Names given with --var match in any letter
  // case, and when one name is given twice, the first value wins.
  struct {
    std::vector<std::string> Args;
    std::string Saida;
  } casos[] = {
      {{"eval", "'Cidade: ' cidade", "--var", "CIDADE=Santos"}, "Cidade: Santos\n"},
      {{"eval", "'A''B' 'C'"}, "A'BC\n"},
      {{"eval", "#65#66"}, "A\n"},
      {{"eval", "'A' %anything%^ 'B'"}, "AB\n"},
      {{"eval", "x", "--var", "x=primeiro", "--var", "X=segundo"}, "primeiro\n"},
      {{"eval", "nome ' ' a\xC3\xA7\xC3\xA3o", "--var", "NOME=Jo\xC3\xA3o", "--var",
        "A\xC3\x87\xC3\x83O=ok"},
       "Jo\xC3\xA3o ok\n"},
      {{"eval", "#128 #65 #0 #66"},
       "\xE2\x82\xAC"
       "A\0B\n"s},
      {{"eval", ""}, "\n"},
      // "--" ends the options: what follows is the expression, even "--help".
      {{"eval", "--var", "X=1", "--", "'--help' x"}, "--help1\n"},
  };
  for (const auto& c : casos) {
    TResultadoCli r = RodaCli(c.Args);
    EXPECT_EQ(r.Codigo, 0) << c.Args[1] << r.Erro;
    EXPECT_EQ(r.Saida, c.Saida) << c.Args[1];
  }
}

TEST(EvalCli, CodigoGrandeDemaisFalhaComAMensagem) {
  // The code is beyond the integer range. The message quotes the digits as handed to the
  // conversion, which here carry a leading zero.
  TResultadoCli r = RodaCli({"eval", "'a' #99999999999"});
  EXPECT_EQ(r.Codigo, 1);
  EXPECT_EQ(r.Saida, "");
  EXPECT_EQ(r.Erro, "'099999999999' is not a valid integer value\n");
}

TEST(EvalCli, ErrosDeUsoSaemCom2) {
  // A --var without a value or without "=" is a misuse, and so are --evaluate and --section, which
  // eval does not take.
  const std::vector<std::vector<std::string>> casos = {
      {"eval"},
      {"eval", "a", "b"},
      {"eval", "a", "--var"},
      {"eval", "a", "--var", "SEMIGUAL"},
      {"eval", "a", "--evaluate"},
      {"eval", "a", "--section", "x"},
  };
  for (const auto& args : casos) {
    TResultadoCli r = RodaCli(args);
    EXPECT_EQ(r.Codigo, 2) << args.size();
    EXPECT_NE(r.Erro.find("usage: quadrel-cli eval EXPRESSION"), std::string::npos) << r.Erro;
  }
}

}  // namespace
