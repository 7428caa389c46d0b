// The text pipeline on sizes a page meets: a long expression and a long paragraph.
#include <benchmark/benchmark.h>

#include <string>

#include "model/Layout.h"
#include "render/Expressao.h"
#include "render/Quebra.h"
#include "render/SuperficieGravacao.h"

namespace {

using namespace quadrel;

// 1,000 tokens: literals, variables, character codes and Python tokens in turn.
std::string ExpressaoLonga() {
  std::string t;
  const char* tokens[] = {"'Total: ' ", "cidade ", "#13 ", "%valor()%^ ",
                          "'it''s' ",   "NOME ",   "#10 ", "'fim' "};
  for (int i = 0; i < 1000; ++i) t += tokens[i % 8];
  return t;
}

// About 10,000 characters of words of mixed lengths, with a few line breaks.
std::string Paragrafo() {
  const char* palavras[] = {"Quadrel", "desenha", "layouts", "de",      "impressao", "com",
                            "itens",   "texto",   "e",       "codigos", "de barras", "\r\n"};
  std::string t;
  for (int i = 0; t.size() < 10000; ++i) {
    t += palavras[(i * 7) % 12];
    t += ' ';
  }
  t.resize(10000);
  return t;
}

void BM_AvaliaTextoVariavel(benchmark::State& state) {
  TloLayout layout(nullptr);
  for (int i = 0; i < 20; ++i) layout.ValoresVariaveis.Add("VAR" + std::to_string(i) + "=x");
  layout.ValoresVariaveis.Add("CIDADE=Santos");
  layout.ValoresVariaveis.Add("NOME=Ana");
  const std::string texto = ExpressaoLonga();
  for (auto _ : state) benchmark::DoNotOptimize(AvaliaTextoVariavel(texto, &layout));
}
BENCHMARK(BM_AvaliaTextoVariavel)->Unit(benchmark::kMicrosecond);

void BM_QuebraTextoCaracteres(benchmark::State& state) {
  const std::string texto = Paragrafo();
  for (auto _ : state) {
    TStringList linhas;
    QuebraTextoCaracteres(texto, 60, linhas);
    benchmark::DoNotOptimize(linhas.Linhas.data());
  }
}
BENCHMARK(BM_QuebraTextoCaracteres)->Unit(benchmark::kMicrosecond);

void BM_QuebraTextoLargura(benchmark::State& state) {
  const std::string texto = Paragrafo();
  const bool rigida = state.range(0) != 0;
  TSuperficieGravacao superficie(7, 13);
  for (auto _ : state) {
    TStringList linhas;
    QuebraTextoLargura(texto, 420, linhas, rigida, superficie);
    benchmark::DoNotOptimize(linhas.Linhas.data());
  }
}
BENCHMARK(BM_QuebraTextoLargura)->Arg(0)->Arg(1)->ArgName("rigida")->Unit(benchmark::kMicrosecond);

// Long inputs must cost linear time: 4x the characters in at most 5x the time (compare the two
// sizes of each case).
std::string TextoLongo(const char* pedaco, std::size_t n) {
  std::string t;
  t.reserve(n + 64);
  while (t.size() < n) t += pedaco;
  t.resize(n);
  return t;
}

void BM_AvaliaTextoVariavelLongo(benchmark::State& state) {
  TloLayout layout(nullptr);
  layout.ValoresVariaveis.Add("CIDADE=Santos");
  const auto n = static_cast<std::size_t>(state.range(0));
  // One literal as long as the text, or a run of short tokens of every kind.
  const std::string texto = state.range(1) == 0 ? "'" + std::string(n, 'x') + "'"
                                                : TextoLongo("'ab''c' cidade #65 %x%^ ", n);
  for (auto _ : state) benchmark::DoNotOptimize(AvaliaTextoVariavel(texto, &layout));
}
BENCHMARK(BM_AvaliaTextoVariavelLongo)
    ->ArgNames({"n", "tokens"})
    ->ArgsProduct({{1000000, 4000000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_QuebraLonga(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  // Words, or one word with no space to break at.
  const std::string texto =
      state.range(2) == 0 ? TextoLongo("Quadrel desenha layouts ", n) : std::string(n, 'x');
  TSuperficieGravacao superficie(7, 13);
  for (auto _ : state) {
    TStringList linhas;
    if (state.range(1) == 0)
      QuebraTextoCaracteres(texto, 60, linhas);
    else
      QuebraTextoLargura(texto, 420, linhas, false, superficie);
    benchmark::DoNotOptimize(linhas.Linhas.data());
  }
}
BENCHMARK(BM_QuebraLonga)
    ->ArgNames({"n", "largura", "sem_espacos"})
    ->ArgsProduct({{1000000, 4000000}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
