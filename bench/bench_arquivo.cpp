// Reading and writing large layout files.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "file/ArquivoLayout.h"
#include "model/Layout.h"

namespace {

using namespace quadrel;

constexpr int kItensPorSessao = 100;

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
  const std::string texto = LayoutParaTexto(*Gera(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    std::unique_ptr<TComponent> raiz(AbreLayoutDeTexto(texto, nullptr));
    benchmark::DoNotOptimize(raiz.get());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * texto.size()));
}

std::string ArquivoTemporario() {
  return "/tmp/quadrel-bench-arquivo-" + std::to_string(::getpid()) + ".lo";
}

void BM_AbreLayout(benchmark::State& state) {
  const std::string caminho = ArquivoTemporario();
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

BENCHMARK(BM_AbreLayoutDeTexto)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbreLayout)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutParaTexto)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalvaLayout)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
