// A page of 1,000 graphic text items drawn through the Qt surface: into a QPicture (what the
// designer records on every redraw) and written as a PDF.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>
#include <string>

#include "MainQt.h"
#include "platform/qt/PaginaQt.h"
#include "platform/qt/SuperficieQt.h"
#include "render/Composicao.h"

namespace quadrel {
namespace {

struct TPaginaBench {
  TloLayout layout{nullptr};

  explicit TPaginaBench(int quantidade) {
    layout.MargemSuperiorMM = 5;
    layout.MargemEsquerdaMM = 5;
    auto* sessao = new TloSessao(&layout);
    static const char* const kFaces[] = {"MS Sans Serif", "Tahoma", "Courier New"};
    for (int i = 0; i < quantidade; ++i) {
      auto* item = new TItemLayout(sessao);
      item->Posicao.Top = (i * 37 % 250) + 10;
      item->Posicao.Left = (i * 53 % 140) + 5;
      item->Posicao.Bottom = item->Posicao.Top + 12;
      item->Posicao.Right = item->Posicao.Left + 55;
      item->Texto.TextoVariavel = "Item de texto n\xBA " + std::to_string(i);
      item->Texto.AlinhamentoHorizontal = static_cast<TAlignment>(i % 3);
      item->Texto.AlinhamentoVertical = static_cast<TloAlinhamentoVertical>(i % 3);
      item->Texto.Fonte.SetName(kFaces[i % 3]);
      item->Texto.Fonte.SetHeight(-11 - i % 4);
      if (i % 4 == 0) item->Texto.Fonte.Style = EstiloDe(fsBold);
      if (i % 5 == 0) {
        item->Texto.WordWrap = true;
        item->Texto.TextoVariavel +=
            " com uma descri\xE7\xE3o longa que n\xE3o cabe numa linha s\xF3";
      }
      if (i % 7 == 0) item->Texto.AnguloTexto = i % 2 ? 90 : 45;
      item->Linhas.Espessura = i % 2;
    }
  }
};

// A new surface per page, as the designer's redraw makes it; fonts stay in the process's cache.
void BM_DesenhaLayoutQPicture(benchmark::State& state) {
  TPaginaBench pagina(1000);
  const TContextoDesenho contexto{"", ""};
  for (auto _ : state) {
    QPicture figura;
    QPainter painter(&figura);
    TSuperficieQt superficie(&painter);
    DesenhaLayout(pagina.layout, "", &superficie, nullptr, false, 0, contexto);
    painter.end();
    state.counters["bytes"] = figura.size();
  }
}
BENCHMARK(BM_DesenhaLayoutQPicture)->Unit(benchmark::kMillisecond);

void BM_GravaPaginaPdf(benchmark::State& state) {
  TPaginaBench pagina(static_cast<int>(state.range(0)));
  const TContextoDesenho contexto{"", ""};
  QTemporaryDir pasta;
  const std::string saida = (pasta.path() + "/p.pdf").toStdString();
  for (auto _ : state) {
    GravaPagina(saida, soPdf, PaginaDoLayout(pagina.layout), [&](ISuperficie& s) {
      DesenhaLayout(pagina.layout, "", &s, nullptr, false, 0, contexto);
    });
  }
}
BENCHMARK(BM_GravaPaginaPdf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quadrel

int main(int argc, char** argv) {
  return quadrel::ExecutaBenchmarksQt<QGuiApplication>(argc, argv);
}
