/*
 * Runs a program as a child process, with fork and execvp and no shell. Its stdout and stderr are
 * captured through two pipes and returned in TResultadoCli with the exit code. RodaCli and
 * RodaCliSoComLocale put the built quadrel-cli in front of the arguments, while RodaPrograma runs
 * args[0] as given. The file helpers and TTesteComPasta's per-test folder are shared by the CLI
 * tests.
 */
#include "ProcessoCli.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace quadrel::teste {
namespace {

std::string LeTudo(int fd) {
  std::string r;
  char buf[4096];
  // Reads until end of file (0) or an error (negative), then closes the read end.
  for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) r.append(buf, n);
  close(fd);
  return r;
}

// args[0] is the program: a path, or a name looked up on the PATH.
TResultadoCli Roda(std::vector<std::string> args, std::vector<std::string> ambiente,
                   bool semLocale) {
  std::vector<char*> argv;
  // These pointers point into args, which this call owns, so they stay valid until execvp.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int saida[2], erro[2];
  // If a pipe cannot be made, the result keeps its default Codigo of -1 and empty outputs.
  if (pipe(saida) != 0 || pipe(erro) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    dup2(saida[1], 1);
    dup2(erro[1], 2);
    // Every copy of the write ends must close, in the child here and in the parent below, or
    // LeTudo would never see end of file.
    close(saida[0]), close(erro[0]), close(saida[1]), close(erro[1]);
    if (semLocale)
      for (const char* v : {"LC_ALL", "LC_NUMERIC", "LC_TIME", "LANG"}) unsetenv(v);
    for (auto& a : ambiente) putenv(a.data());
    execvp(argv[0], argv.data());
    // 127 is returned when execvp fails, for example for a missing program.
    _exit(127);
  }
  close(saida[1]), close(erro[1]);
  TResultadoCli r;
  // stderr is small; reading stdout first cannot block on it.
  r.Saida = LeTudo(saida[0]);
  r.Erro = LeTudo(erro[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal reports -1.
  r.Codigo = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace

TResultadoCli RodaCli(std::vector<std::string> args, std::vector<std::string> ambiente) {
  args.insert(args.begin(), QUADREL_CLI);
  return Roda(std::move(args), std::move(ambiente), false);
}

TResultadoCli RodaCliSoComLocale(std::vector<std::string> ambiente, std::vector<std::string> args) {
  args.insert(args.begin(), QUADREL_CLI);
  return Roda(std::move(args), std::move(ambiente), true);
}

TResultadoCli RodaPrograma(std::vector<std::string> args, std::vector<std::string> ambiente) {
  return Roda(std::move(args), std::move(ambiente), false);
}

std::string Exemplo(const char* nome) {
  return std::string(QUADREL_SOURCE_DIR "/examples/") + nome;
}

std::string LeArquivo(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void GravaArquivo(const std::filesystem::path& p, const std::string& conteudo) {
  std::ofstream(p, std::ios::binary) << conteudo;
}

std::pair<int, int> TamanhoPng(const std::string& png) {
  auto u32 = [&](std::size_t i) {
    return (static_cast<unsigned char>(png[i]) << 24) |
           (static_cast<unsigned char>(png[i + 1]) << 16) |
           (static_cast<unsigned char>(png[i + 2]) << 8) | static_cast<unsigned char>(png[i + 3]);
  };
  // In a PNG, an 8-byte signature, the IHDR length and the chunk type come first, so width and
  // height are the big-endian 32-bit values at offsets 16 and 20.
  return png.size() < 24 ? std::pair{0, 0} : std::pair{u32(16), u32(20)};
}

void TTesteComPasta::SetUp() {
  const auto* teste = ::testing::UnitTest::GetInstance()->current_test_info();
  // The suite name, process id and test name together keep tests in one run, and parallel runs,
  // out of each other's folders.
  FPasta = std::filesystem::temp_directory_path() /
           ("quadrel_" + std::string(teste->test_suite_name()) + "_" + std::to_string(::getpid()) +
            "_" + teste->name());
  std::filesystem::create_directories(FPasta);
}

void TTesteComPasta::TearDown() {
  std::filesystem::remove_all(FPasta);
}

}  // namespace quadrel::teste
