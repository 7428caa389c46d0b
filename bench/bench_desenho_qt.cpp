// A page of 1,000 graphic text items drawn through the Qt surface: into a QPicture (what the
// designer records on every redraw) and written as a PDF.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>
#include <string>

#include "MainQt.h"
#include "PaginaBench.h"
#include "platform/qt/PaginaQt.h"
#include "platform/qt/SuperficieQt.h"
#include "render/Composicao.h"

namespace quadrel {
namespace {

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
