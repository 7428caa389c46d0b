// Undo and redo of the deletion of a 1,000-item section: the section and its items go back into
// the layout and the tree (undo) or come out again (redo). Measured on the document alone, and
// in the window, where each step also redraws the page.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <string>

#include "MainQt.h"
#include "designer/Documento.h"
#include "designer/widgets/FormQuadrel.h"
#include "file/ArquivoLayout.h"

namespace quadrel {
namespace {

// An A4 layout whose first section holds 1,000 text items, a second section after it.
QString GravaLayoutGrande(const QTemporaryDir& pasta) {
  TloLayout layout(nullptr);
  layout.SetPapel(TXaTipoPapel::A4);
  auto* sessao = new TloSessao(&layout);
  sessao->Nome = "Corpo";
  for (int i = 0; i < 1000; ++i) {
    auto* item = new TItemLayout(sessao);
    item->Posicao.Top = (i * 37 % 250) + 10;
    item->Posicao.Left = (i * 53 % 140) + 5;
    item->Posicao.Bottom = item->Posicao.Top + 12;
    item->Posicao.Right = item->Posicao.Left + 55;
    item->Texto.TextoVariavel = "'Item de texto n\xBA " + std::to_string(i) + "'";
    item->Linhas.Espessura = i % 2;
  }
  new TloSessao(&layout);
  const QString caminho = pasta.filePath("grande.lo");
  SalvaLayout(caminho.toStdString(), layout);
  return caminho;
}

// Opens the layout and deletes its large section once, so the history holds that step.
void ExcluiSecaoGrande(TDocumento& doc, TDialogosRoteiro& dialogos, const QString& caminho) {
  doc.AbreArquivo(caminho);
  doc.Seleciona(doc.Raiz()->child(0)->index());
  dialogos.Respostas.push_back(true);
  doc.Exclui();
}

// Times either the undo (the section comes back) or the redo (it goes again).
template <bool Desfazendo>
void Mede(benchmark::State& state, TDocumento& doc) {
  for (auto _ : state) {
    if (Desfazendo) {
      doc.Desfaz();
    } else {
      state.PauseTiming();
      doc.Desfaz();
      state.ResumeTiming();
    }
    state.PauseTiming();
    if (Desfazendo) doc.Refaz();
    state.ResumeTiming();
    if (!Desfazendo) doc.Refaz();
  }
}

template <bool Desfazendo>
void BM_ExclusaoSemRedesenho(benchmark::State& state) {
  QTemporaryDir pasta;
  TDialogosRoteiro dialogos;
  TDocumento doc(dialogos);
  ExcluiSecaoGrande(doc, dialogos, GravaLayoutGrande(pasta));
  Mede<Desfazendo>(state, doc);
}

template <bool Desfazendo>
void BM_ExclusaoComRedesenho(benchmark::State& state) {
  QTemporaryDir pasta;
  TDialogosRoteiro dialogos;
  TFormQuadrel janela(dialogos);
  janela.show();
  QApplication::processEvents();
  ExcluiSecaoGrande(janela.Documento(), dialogos, GravaLayoutGrande(pasta));
  Mede<Desfazendo>(state, janela.Documento());
  dialogos.Respostas.assign(2, false);
}

BENCHMARK(BM_ExclusaoSemRedesenho<true>)
    ->Name("DesfazExclusao/SemRedesenho")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExclusaoSemRedesenho<false>)
    ->Name("RefazExclusao/SemRedesenho")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExclusaoComRedesenho<true>)
    ->Name("DesfazExclusao/ComRedesenho")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExclusaoComRedesenho<false>)
    ->Name("RefazExclusao/ComRedesenho")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quadrel

int main(int argc, char** argv) {
  return quadrel::ExecutaBenchmarksQt<QApplication>(argc, argv);
}
