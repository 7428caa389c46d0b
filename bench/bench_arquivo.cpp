// Reading and writing large layout files. A file of one long line (a hostile or damaged one)
// must read at 100 MB/s or more with a peak of at most 3x the file's size plus a constant: see
// BM_AbreLayoutLinhaLonga and the "pico/arquivo" counter of BM_PicoMemoriaLinhaLonga.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "file/ArquivoLayout.h"
#include "model/Layout.h"

namespace {

using namespace quadrel;

// Gera starts a new section every 100 items, so 10,000 items make 100 sections.
constexpr int kItensPorSessao = 100;

// Each item sits on a 2.5 mm row within its section. Item 205, for example, opens no section,
// since 205 % 100 ≠ 0, and lands in the third section, on row 5 of column 1: Top 22.5, Bottom 25,
// Left 70.5, Right 130.5.
std::unique_ptr<TloLayout> Gera(int itens) {
  auto l = std::make_unique<TloLayout>(nullptr);
  l->Nome = "Relat\xF3rio gerado";
  l->SetPapel(TXaTipoPapel::A4);
  l->Variaveis.Add("cliente=1");
  TloSessao* s = nullptr;
  for (int i = 0; i < itens; ++i) {
    if (i % kItensPorSessao == 0) {
      s = new TloSessao(l.get());
      s->Nome = "Se\xE7\xE3o " + std::to_string(i / kItensPorSessao + 1);
    }
    auto* item = new TItemLayout(s);
    const double linha = (i % kItensPorSessao) * 2.5;
    item->Posicao.Top = 10 + linha;
    item->Posicao.Left = 10 + (i % 3) * 60.5;
    item->Posicao.Bottom = 12.5 + linha;
    item->Posicao.Right = 70 + (i % 3) * 60.5;
    item->Texto.TextoVariavel = "'Descri\xE7\xE3o do item ' cliente '" + std::to_string(i) + "'";
    item->Texto.Fonte.SetName("Tahoma");
    if (i % 4 == 0) item->Texto.Mascara = "%NUM,#,##0.00";
    if (i % 10 == 0) item->Linhas.Espessura = 1;
  }
  return l;
}

void BM_AbreLayoutDeTexto(benchmark::State& state) {
  // The text is generated once, outside the timed loop, so only parsing is measured. The bytes
  // counter reports throughput over that text's length.
  const std::string texto = LayoutParaTexto(*Gera(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    std::unique_ptr<TComponent> raiz(AbreLayoutDeTexto(texto, nullptr));
    benchmark::DoNotOptimize(raiz.get());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * texto.size()));
}

std::string ArquivoTemporario() {
  // The process id in the name keeps concurrent benchmark runs from sharing a file.
  return "/tmp/quadrel-bench-arquivo-" + std::to_string(::getpid()) + ".lo";
}

void BM_AbreLayout(benchmark::State& state) {
  const std::string caminho = ArquivoTemporario();
  // The file is written once; each iteration only reads it.
  SalvaLayout(caminho, *Gera(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    std::unique_ptr<TComponent> raiz(AbreLayout(caminho, nullptr));
    benchmark::DoNotOptimize(raiz.get());
  }
  std::remove(caminho.c_str());
}

void BM_LayoutParaTexto(benchmark::State& state) {
  auto l = Gera(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(LayoutParaTexto(*l));
}

void BM_SalvaLayout(benchmark::State& state) {
  auto l = Gera(static_cast<int>(state.range(0)));
  const std::string caminho = ArquivoTemporario();
  for (auto _ : state) SalvaLayout(caminho, *l);
  std::remove(caminho.c_str());
}

// A layout whose name is one string of `bytes` characters on a single line, with an apostrophe
// now and then so the string is more than one quoted piece.
std::string ArquivoLinhaLonga(std::size_t bytes) {
  const std::string caminho = "/tmp/quadrel-bench-linha-" + std::to_string(::getpid()) + "-" +
                              std::to_string(bytes) + ".lo";
  // Two apostrophes at offset 100 of every 4 KiB piece.
  std::string pedaco(4096, 'x');
  pedaco.replace(100, 2, "''");
  std::ofstream f(caminho, std::ios::binary);
  f << kPrimeiraLinhaLayout << "\r\nobject TloLayout\r\n  Nome = '";
  // Whole pieces are written until at least `bytes` are out, so the size rounds up to a multiple
  // of 4096. 25 << 20 is exactly 6,400 pieces.
  for (std::size_t n = 0; n < bytes; n += pedaco.size()) f << pedaco;
  f << "'\r\nend\r\n";
  return caminho;
}

void BM_AbreLayoutLinhaLonga(benchmark::State& state) {
  const std::string caminho = ArquivoLinhaLonga(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    std::unique_ptr<TComponent> raiz(AbreLayout(caminho, nullptr));
    benchmark::DoNotOptimize(raiz.get());
  }
  // Throughput counts the requested size only, not the header and closing lines.
  state.SetBytesProcessed(state.iterations() * state.range(0));
  std::remove(caminho.c_str());
}

// Returns the number after the field name in /proc/self/status (a figure in kB), or -1 if the
// field is absent. stoll skips the leading spaces and stops at " kB".
long long KibDoStatus(const char* campo) {
  std::ifstream status("/proc/self/status");
  std::string linha;
  while (std::getline(status, linha))
    if (linha.rfind(campo, 0) == 0) return std::stoll(linha.substr(std::string(campo).size()));
  return -1;
}

// One read in a child process whose peak resident size was reset just before it: the peak the
// read itself adds, over the file's size.
void BM_PicoMemoriaLinhaLonga(benchmark::State& state) {
  const auto bytes = static_cast<std::size_t>(state.range(0));
  const std::string caminho = ArquivoLinhaLonga(bytes);
  double razao = 0;
  for (auto _ : state) {
    int canal[2];
    if (::pipe(canal) != 0) state.SkipWithError("no pipe");
    const pid_t filho = ::fork();
    if (filho == 0) {
      // Writing 5 to clear_refs resets this process's peak resident size (VmHWM) to its current
      // size, so the peak measured below belongs to this read alone.
      std::ofstream("/proc/self/clear_refs") << "5";
      const long long antes = KibDoStatus("VmRSS:");
      {
        std::unique_ptr<TComponent> raiz(AbreLayout(caminho, nullptr));
        benchmark::DoNotOptimize(raiz.get());
      }
      // Peak minus the size before the read gives the memory the read added.
      const long long pico = KibDoStatus("VmHWM:") - antes;
      // _exit leaves the child without running the parent's exit handlers or flushing stdio
      // buffers copied by fork.
      if (::write(canal[1], &pico, sizeof pico) != sizeof pico) ::_exit(1);
      ::_exit(0);
    }
    long long pico = 0;
    if (::read(canal[0], &pico, sizeof pico) != sizeof pico) state.SkipWithError("child failed");
    ::waitpid(filho, nullptr, 0);
    ::close(canal[0]);
    ::close(canal[1]);
    // pico is in KiB. A 76,800 KiB peak on a 25 MiB file gives 78,643,200 / 26,214,400 = 3.0.
    razao = static_cast<double>(pico) * 1024 / static_cast<double>(bytes);
  }
  state.counters["pico/arquivo"] = razao;
  std::remove(caminho.c_str());
}

// Sizes are 25 MiB and 100 MiB, timed by wall clock.
BENCHMARK(BM_AbreLayoutLinhaLonga)
    ->Arg(25 << 20)
    ->Arg(100 << 20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// One iteration: one child and one read per size, at 25 MiB and 200 MiB.
BENCHMARK(BM_PicoMemoriaLinhaLonga)
    ->Arg(25 << 20)
    ->Arg(200 << 20)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_AbreLayoutDeTexto)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbreLayout)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutParaTexto)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalvaLayout)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
