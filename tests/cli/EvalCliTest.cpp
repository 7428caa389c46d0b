#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

struct TResultado {
  int Codigo = -1;
  std::string Saida, Erro;
};

std::string LeTudo(int fd) {
  std::string r;
  char buf[4096];
  for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) r.append(buf, n);
  close(fd);
  return r;
}

TResultado RodaCli(std::vector<std::string> args) {
  args.insert(args.begin(), QUADREL_CLI);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int saida[2], erro[2];
  if (pipe(saida) != 0 || pipe(erro) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    dup2(saida[1], 1);
    dup2(erro[1], 2);
    close(saida[0]), close(erro[0]), close(saida[1]), close(erro[1]);
    setenv("LC_ALL", "pt_BR.UTF-8", 1);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(saida[1]), close(erro[1]);
  TResultado r;
  // stderr is small; reading stdout first cannot block on it.
  r.Saida = LeTudo(saida[0]);
  r.Erro = LeTudo(erro[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  r.Codigo = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

TEST(EvalCli, ImprimeOValorEUmaQuebraDeLinha) {
  using namespace std::string_literals;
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
  };
  for (const auto& c : casos) {
    TResultado r = RodaCli(c.Args);
    EXPECT_EQ(r.Codigo, 0) << c.Args[1] << r.Erro;
    EXPECT_EQ(r.Saida, c.Saida) << c.Args[1];
  }
}

TEST(EvalCli, CodigoGrandeDemaisFalhaComAMensagem) {
  TResultado r = RodaCli({"eval", "'a' #99999999999"});
  EXPECT_EQ(r.Codigo, 1);
  EXPECT_EQ(r.Saida, "");
  EXPECT_EQ(r.Erro, "'099999999999' is not a valid integer value\n");
}

TEST(EvalCli, ErrosDeUsoSaemCom2) {
  const std::vector<std::vector<std::string>> casos = {
      {"eval"},
      {"eval", "a", "b"},
      {"eval", "a", "--var"},
      {"eval", "a", "--var", "SEMIGUAL"},
      {"eval", "a", "--evaluate"},
      {"eval", "a", "--section", "x"},
  };
  for (const auto& args : casos) {
    TResultado r = RodaCli(args);
    EXPECT_EQ(r.Codigo, 2) << args.size();
    EXPECT_NE(r.Erro.find("usage: quadrel-cli eval EXPRESSION"), std::string::npos) << r.Erro;
  }
}

}  // namespace
