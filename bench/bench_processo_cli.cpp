// The whole `quadrel-cli render` process, start to exit, on pages of 1,000 and 10,000 graphic text
// items written as PDF: wall time, and the peak resident memory the kernel reports for the child.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "PaginaBench.h"
#include "file/ArquivoLayout.h"

extern char** environ;

namespace quadrel {
namespace {

namespace fs = std::filesystem;

// Runs the command line with standard output and error sent to /dev/null; the peak resident
// memory in KiB, or -1 when the child did not exit with 0.
long ExecutaMedindo(const std::vector<std::string>& argumentos) {
  std::vector<char*> argv;
  for (const auto& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&acoes, 2, "/dev/null", O_WRONLY, 0);
  pid_t filho = 0;
  const int erro = posix_spawn(&filho, argv[0], &acoes, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&acoes);
  if (erro != 0) return -1;
  int estado = 0;
  rusage uso{};
  if (wait4(filho, &estado, 0, &uso) != filho) return -1;
  if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) return -1;
  return uso.ru_maxrss;
}

void BM_RenderPdfProcesso(benchmark::State& state) {
  const fs::path pasta = fs::temp_directory_path() / ("quadrel-bench-" + std::to_string(getpid()));
  fs::create_directories(pasta);
  const std::string layout = (pasta / "pagina.lo").string();
  const std::string saida = (pasta / "pagina.pdf").string();
  {
    TPaginaBench pagina(static_cast<int>(state.range(0)));
    SalvaLayout(layout, pagina.layout);
  }
  long picoKiB = 0;
  for (auto _ : state) {
    const long pico = ExecutaMedindo({QUADREL_CLI, "render", layout, saida});
    if (pico < 0) {
      state.SkipWithError("quadrel-cli render failed");
      break;
    }
    picoKiB = std::max(picoKiB, pico);
  }
  state.counters["peak_MB"] = static_cast<double>(picoKiB) / 1024.0;
  fs::remove_all(pasta);
}
BENCHMARK(BM_RenderPdfProcesso)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace quadrel

BENCHMARK_MAIN();
