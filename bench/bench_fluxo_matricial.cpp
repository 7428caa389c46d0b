// quadrel-cli escp in process: a 1,000-row character-grid page composed and turned into its
// printer's bytes (goal: 5 ms), and the stream alone from rows already composed.
#include <benchmark/benchmark.h>

#include <string>

#include "render/Composicao.h"
#include "render/FluxoMatricial.h"

namespace quadrel {
namespace {

// Rows at every pitch, style and alignment, two to a line, down a long form.
struct TPaginaMatricial {
  TloLayout layout{nullptr};

  TPaginaMatricial() {
    layout.Tipo = trMatricial;
    auto* sessao = new TloSessao(&layout);
    for (int i = 0; i < 1000; ++i) {
      auto* item = new TItemLayout(sessao);
      item->Posicao.Top = 5 + (i / 2) * 4.2333;
      item->Posicao.Left = i % 2 == 0 ? 5 : 110;
      item->Posicao.Bottom = item->Posicao.Top + 4;
      item->Posicao.Right = item->Posicao.Left + 95;
      item->Texto.TextoVariavel = "'Produto ' '" + std::to_string(i) + "' ' caixa com 100'";
      item->Texto.FonteRAW.Tamanho = static_cast<TloTamanhoFonteRAW>(i % 7);
      item->Texto.FonteRAW.Estilo = static_cast<TFontStyles>(i % 16);
      item->Texto.AlinhamentoHorizontal = static_cast<TAlignment>(i % 3);
    }
  }
};

void BM_EscpPagina1000Linhas(benchmark::State& state) {
  TPaginaMatricial pagina;
  const TContextoDesenho contexto{"", ""};
  for (auto _ : state) {
    std::string fluxo = FluxoMatricialDoLayout(pagina.layout, "", true, contexto);
    benchmark::DoNotOptimize(fluxo.data());
  }
}
BENCHMARK(BM_EscpPagina1000Linhas)->Unit(benchmark::kMicrosecond);

void BM_FluxoDe1000LinhasComposta(benchmark::State& state) {
  TPaginaMatricial pagina;
  TListaRAW linhas;
  DesenhaLayout(pagina.layout, "", nullptr, &linhas, true, 0);
  for (auto _ : state) {
    std::string fluxo = FluxoMatricial(pagina.layout, linhas);
    benchmark::DoNotOptimize(fluxo.data());
  }
}
BENCHMARK(BM_FluxoDe1000LinhasComposta)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quadrel

BENCHMARK_MAIN();
