// Property access by dotted path as the layout reader uses it: about 20 paths per item.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "model/Layout.h"
#include "model/Propriedades.h"

namespace quadrel {
namespace {

// One write by dotted path: the path handed to GravaPropriedade and LePropriedade, and the value
// written there.
struct TEscrita {
  const char* Caminho;
  TValorPropriedade Valor;
};

// The 20 paths one item gets, built once on first call so the timed loops pay no construction; the
// 20 in SetItemsProcessed must match this count.
const std::vector<TEscrita>& EscritasDeItem() {
  static const std::vector<TEscrita> escritas = {
      {"Posicao.Top", 10.5L},
      {"Posicao.Left", 20.25L},
      {"Posicao.Bottom", 15.5L},
      {"Posicao.Right", 80.0L},
      {"Texto.AlinhamentoHorizontal", std::int64_t{2}},
      {"Texto.AlinhamentoVertical", std::int64_t{0}},
      {"Texto.TextoVariavel", std::string("'Total: '+VALOR")},
      {"Texto.Fonte.Charset", std::int64_t{1}},
      {"Texto.Fonte.Color", std::int64_t{-16777208}},
      {"Texto.Fonte.Height", std::int64_t{-11}},
      {"Texto.Fonte.Name", std::string("MS Sans Serif")},
      {"Texto.Fonte.Style", std::int64_t{1}},
      {"Texto.FonteRAW.Tamanho", std::int64_t{1}},
      {"Texto.CaracterInicial", std::int64_t{0}},
      {"Texto.WordWrap", std::int64_t{0}},
      {"Texto.WordWrapCtrlEnter", std::int64_t{0}},
      {"Texto.SaltoLinhaMM", 4.2333L},
      {"Linhas.Espessura", std::int64_t{1}},
      {"Linhas.CorDaLinha", std::int64_t{255}},
      {"Imagem.Imagem", std::string("logo.bmp")},
  };
  return escritas;
}

void BM_GravaPorCaminho(benchmark::State& estado) {
  const int itens = static_cast<int>(estado.range(0));
  TloLayout layout(nullptr);
  // Every item hangs on this one session of the layout, built before timing starts.
  auto* sessao = new TloSessao(&layout);
  std::vector<TItemLayout*> lista;
  for (int i = 0; i < itens; ++i) lista.push_back(new TItemLayout(sessao));
  // Each iteration writes every path into every item: with 10,000 items that is 200,000 writes.
  for (auto _ : estado) {
    for (TItemLayout* item : lista)
      for (const TEscrita& e : EscritasDeItem()) GravaPropriedade(*item, e.Caminho, e.Valor);
  }
  // Items processed counts single writes, so the rate reads as writes per second.
  estado.SetItemsProcessed(estado.iterations() * itens * 20);
}
BENCHMARK(BM_GravaPorCaminho)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_LeTodasPorCaminho(benchmark::State& estado) {
  // The item has a null session and is never written, so each read sees its starting values.
  TItemLayout item(nullptr);
  for (auto _ : estado)
    for (const TEscrita& e : EscritasDeItem())
      benchmark::DoNotOptimize(LePropriedade(item, e.Caminho));
  // Twenty reads, one per path.
  estado.SetItemsProcessed(estado.iterations() * 20);
}
BENCHMARK(BM_LeTodasPorCaminho);

}  // namespace
}  // namespace quadrel

BENCHMARK_MAIN();
