// The designer's page redraw after an edit on a 1,000-item page: the whole page recorded anew
// into a picture and shown, the way every change in the window ends.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <string>

#include "MainQt.h"
#include "designer/widgets/PainelPagina.h"
#include "designer/widgets/VisaoPagina.h"
#include "model/Layout.h"

namespace quadrel {
namespace {

struct TPaginaEditada {
  TloLayout layout{nullptr};
  TItemLayout* editado = nullptr;

  TPaginaEditada() {
    layout.SetPapel(TXaTipoPapel::A4);
    layout.MargemSuperiorMM = 5;
    layout.MargemEsquerdaMM = 5;
    auto* sessao = new TloSessao(&layout);
    static const char* const kFaces[] = {"MS Sans Serif", "Tahoma", "Courier New"};
    for (int i = 0; i < 1000; ++i) {
      auto* item = new TItemLayout(sessao);
      item->Posicao.Top = (i * 37 % 250) + 10;
      item->Posicao.Left = (i * 53 % 140) + 5;
      item->Posicao.Bottom = item->Posicao.Top + 12;
      item->Posicao.Right = item->Posicao.Left + 55;
      item->Texto.TextoVariavel = "'Item de texto n\xBA " + std::to_string(i) + "'";
      item->Texto.AlinhamentoHorizontal = static_cast<TAlignment>(i % 3);
      item->Texto.Fonte.SetName(kFaces[i % 3]);
      item->Texto.Fonte.SetHeight(-11 - i % 4);
      if (i % 5 == 0) {
        item->Texto.WordWrap = true;
        item->Texto.TextoVariavel +=
            " + ' com uma descri\xE7\xE3o longa que n\xE3o cabe numa linha'";
      }
      if (i % 7 == 0) item->Texto.AnguloTexto = 90;
      item->Linhas.Espessura = i % 2;
      if (i == 500) editado = item;
    }
  }
};

// Redraws the page after each edit at the zoom of the benchmark's argument, the panel shown and
// painted at once. The view rasterises what a paint exposes, and a redraw keeps the raster but
// where the drawing changed, so the repaint is where that part is drawn: the time runs until the
// page can be seen.
template <typename FEdicao>
void MedeRedesenho(benchmark::State& state, TPaginaEditada& pagina, FEdicao edita) {
  TPainelPagina painel;
  painel.resize(900, 740);
  painel.ComboZoom->setEditText(QString::number(state.range(0)));
  painel.show();
  QApplication::processEvents();
  int passo = 0;
  for (auto _ : state) {
    edita(++passo % 2);
    painel.DesenhaPagina(&pagina.layout);
    painel.Image1->repaint();  // a redraw repaints the picture; its panel stays in place
  }
}

// The edit moves one item, as a frame drag does.
void BM_RedesenhoAposEdicao(benchmark::State& state) {
  TPaginaEditada pagina;
  MedeRedesenho(state, pagina, [&](int n) { pagina.editado->Posicao.Top = 10 + n; });
}
BENCHMARK(BM_RedesenhoAposEdicao)->Arg(36)->Arg(100)->Unit(benchmark::kMillisecond);

// An edit that moves every item (the top margin): nothing of the last raster can be kept, so
// the whole visible part is rasterised again.
void BM_RedesenhoCompleto(benchmark::State& state) {
  TPaginaEditada pagina;
  MedeRedesenho(state, pagina, [&](int n) { pagina.layout.MargemSuperiorMM = 5 + n; });
}
BENCHMARK(BM_RedesenhoCompleto)->Arg(36)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quadrel

int main(int argc, char** argv) {
  return quadrel::ExecutaBenchmarksQt<QApplication>(argc, argv);
}
