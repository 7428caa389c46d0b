// Engine-only drawing costs: a character-grid page of 1,000 items turned into rows and sorted,
// and 1,000 graphic text items drawn on the recording surface (for reference).
#include <benchmark/benchmark.h>

#include <string>

#include "render/ItemGrafico.h"
#include "render/Matricial.h"
#include "render/SuperficieGravacao.h"

namespace quadrel {
namespace {

// Item 10, for example, gets Top 370 % 250 + 10 = 130 and Left 530 % 150 + 5 = 85.
struct TPaginaBench {
  TloLayout layout{nullptr};
  // Members initialise in declaration order, so layout exists before the section is created under
  // it.
  TloSessao* sessao = new TloSessao(&layout);
  std::vector<TItemLayout*> itens;

  explicit TPaginaBench(int quantidade) {
    for (int i = 0; i < quantidade; ++i) {
      auto* item = new TItemLayout(sessao);
      // Scattered over the page so the sort has work to do.
      item->Posicao.Top = (i * 37 % 250) + 10;
      item->Posicao.Left = (i * 53 % 150) + 5;
      item->Posicao.Bottom = item->Posicao.Top + 5;
      item->Posicao.Right = item->Posicao.Left + 50;
      item->Texto.TextoVariavel = "Item de texto " + std::to_string(i);
      item->Texto.AlinhamentoHorizontal = static_cast<TAlignment>(i % 3);
      item->Texto.AlinhamentoVertical = static_cast<TloAlinhamentoVertical>(i % 3);
      item->Linhas.Espessura = i % 2;
      itens.push_back(item);
    }
  }
};

void BM_GeraItensRAWEOrdena(benchmark::State& state) {
  TPaginaBench pagina(1000);
  TListaRAW lista;
  // LiberaListaRAW empties the list between iterations outside the timed part, so each pass starts
  // empty.
  lista.reserve(1000);
  for (auto _ : state) {
    for (TItemLayout* item : pagina.itens) GeraItensRAW(*item, &lista, false, 0);
    // Sorting follows generation inside the timed part, so both costs are measured together.
    OrdenaListaRAW(lista);
    benchmark::DoNotOptimize(lista.data());
    state.PauseTiming();
    LiberaListaRAW(lista);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GeraItensRAWEOrdena)->Unit(benchmark::kMicrosecond);

void BM_DesenhaItemGrafico(benchmark::State& state) {
  TPaginaBench pagina(1000);
  const TContextoDesenho contexto{"", ""};
  TSuperficieGravacao superficie;
  for (auto _ : state) {
    state.PauseTiming();
    // Clearing and reserving happen with timing paused, so only the drawing calls are measured.
    superficie.Operacoes.clear();
    superficie.Operacoes.reserve(8000);
    state.ResumeTiming();
    // The same 1,000 items are drawn on every iteration onto one recording surface.
    for (TItemLayout* item : pagina.itens)
      benchmark::DoNotOptimize(DesenhaItemGrafico(*item, superficie, false, 0, contexto));
  }
}
BENCHMARK(BM_DesenhaItemGrafico)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quadrel

BENCHMARK_MAIN();
