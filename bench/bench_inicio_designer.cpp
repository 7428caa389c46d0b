// Designer start-up: from the start-up lookups to the main window shown with the largest example
// open; and a large layout opened into the tree and released again. The goal is 0.5 s. The first
// run in the process is the cold start a user sees (fonts and styles loaded for the first time); it
// is reported apart as "primeira_ms".
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWindow>

#include "designer/widgets/DialogosQt.h"
#include "designer/widgets/FormQuadrel.h"
#include "file/ArquivoLayout.h"
#include "platform/qt/Plataforma.h"
#include "util/Portas.h"
#include "util/Regional.h"

namespace {

// The examples sit beside bench/ in the source tree.
QString Exemplo() {
  return QFileInfo(QStringLiteral(__FILE__)).absolutePath() +
         QStringLiteral("/../examples/recibo.lo");
}
double gAplicacaoMs = 0;  // creating the application object, measured once in main
double gPrimeiraMs = -1;

double InicioAteJanelaMostrada() {
  using namespace quadrel;
  QElapsedTimer relogio;
  relogio.start();
  CarregaConfiguracoesRegionais();
  CarregaEntradasPortas();
  IniciaPlataforma();
  TDialogosQt dialogos;
  TFormQuadrel janela(dialogos);
  dialogos.DefinePai(&janela);
  janela.AbreArquivo(Exemplo());
  janela.show();
  while (janela.windowHandle() == nullptr || !janela.windowHandle()->isExposed())
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  QApplication::processEvents();  // the first paint
  return relogio.nsecsElapsed() / 1e6;
}

void BM_InicioAteJanelaMostrada(benchmark::State& estado) {
  for (auto _ : estado) {
    const double ms = InicioAteJanelaMostrada();
    if (gPrimeiraMs < 0) gPrimeiraMs = ms + gAplicacaoMs;
    estado.SetIterationTime(ms / 1e3);
  }
  estado.counters["aplicacao_ms"] = gAplicacaoMs;
  estado.counters["primeira_ms"] = gPrimeiraMs;
}
BENCHMARK(BM_InicioAteJanelaMostrada)->UseManualTime()->Unit(benchmark::kMillisecond);

// A large layout through the document: reading it into the tree (items sorted per section) and
// emptying the tree again, which frees every object. The positions run against the file order so
// the tree order and the model order differ.
void BM_AbreEEsvaziaLayoutGrande(benchmark::State& estado) {
  using namespace quadrel;
  const int itens = static_cast<int>(estado.range(0));
  QTemporaryDir pasta;
  const QString caminho = pasta.filePath(QStringLiteral("grande.lo"));
  {
    TloLayout layout(nullptr);
    auto* secao = new TloSessao(&layout);
    for (int i = 0; i < itens; ++i) {
      auto* item = new TItemLayout(secao);
      item->Posicao.Top = (i * 7919) % itens;
      item->Posicao.Left = i % 13;
      item->Texto.TextoVariavel = "'item'";
    }
    SalvaLayout(QFile::encodeName(caminho).toStdString(), layout);
  }
  TDialogosQt dialogos;
  TDocumento documento(dialogos);
  for (auto _ : estado) {
    documento.AbreArquivo(caminho);
    documento.Novo();
  }
}
BENCHMARK(BM_AbreEEsvaziaLayoutGrande)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer relogio;
  relogio.start();
  QApplication aplicacao(argc, argv);
  gAplicacaoMs = relogio.nsecsElapsed() / 1e6;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
