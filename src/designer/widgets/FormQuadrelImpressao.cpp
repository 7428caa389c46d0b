// The window's printing: Ctrl+P from anywhere in the window.
#include <QFileInfo>
#include <QPrinter>
#include <QScrollArea>
#include <optional>

#include "designer/RelatorioErros.h"
#include "designer/TextosDesigner.h"
#include "designer/ValoresAmostra.h"
#include "designer/widgets/FormQuadrel.h"
#include "platform/impressao/Cups.h"
#include "platform/impressao/ImpressaoQt.h"

namespace quadrel {

// Adds a print action to the window and runs printing for the open layout. CriaAcaoImprimir puts
// the action in both the window's and the scroll box's action lists, bound to the platform's Print
// shortcut. Imprime runs its body through ExecutaRelatando with the window's dialogs. It stops
// with a warning when no layout is open, and otherwise names the job after the document's file
// name, or "Quadrel" when there is none. A graphic layout then goes through a configured QPrinter
// to ImprimePagina. Any other layout goes to a printer chosen from the platform's list, with a
// copy count, through ImprimeMatricial.
void TFormQuadrel::CriaAcaoImprimir() {
  auto* imprimir = new QAction(QStringLiteral("Imprimir..."), this);
  imprimir->setObjectName(QStringLiteral("acImprimir"));
  imprimir->setShortcut(QKeySequence::Print);
  connect(imprimir, &QAction::triggered, this, &TFormQuadrel::Imprime);
  addAction(imprimir);
  FPanel4->ScrollBox1->addAction(imprimir);
}

void TFormQuadrel::Imprime() {
  ExecutaRelatando(FDialogos, [this] {
    TloLayout* layout = FDocumento.Layout();
    if (layout == nullptr) {
      FDialogos.Aviso(textos::NaoHaArquivoAberto());
      return;
    }
    const bool previa = FPanel4->Previa();
    const TContextoDesenho contexto = FDocumento.ContextoDesenho();
    // The queue names the job after the document's file, as the command line does.
    const QString titulo = FDocumento.NomeArquivo().isEmpty()
                               ? QStringLiteral("Quadrel")
                               : QFileInfo(FDocumento.NomeArquivo()).fileName();
    if (layout->Tipo == trGrafico) {
      QPrinter impressora(QPrinter::HighResolution);
      impressora.setDocName(titulo);
      // A cancelled print setup ends printing here, before any sample values are built.
      if (!FDialogos.ConfiguraImpressao(impressora)) return;
      std::optional<TValoresAmostra> amostra;
      // Built only in preview mode, on the layout, and kept alive until the branch returns, so it
      // exists for the whole ImprimePagina call.
      if (previa) amostra.emplace(*layout);
      ImprimePagina(impressora, *layout, "", previa, contexto);
      return;
    }
    QStringList nomes;
    QString padrao;
    // When several printers report Padrao, the last one wins. When none does, padrao stays empty
    // and the dialog gets no preselection.
    for (const TImpressora& i : ListaImpressoras()) {
      nomes << QString::fromStdString(i.Nome);
      if (i.Padrao) padrao = nomes.constLast();
    }
    // With no printers listed, the user is warned before any dialog opens.
    if (nomes.isEmpty()) {
      FDialogos.Aviso(textos::NaoHaImpressoras());
      return;
    }
    const std::optional<TEscolhaImpressora> escolha = FDialogos.EscolheImpressora(nomes, padrao);
    if (!escolha) return;
    std::optional<TValoresAmostra> amostra;
    if (previa) amostra.emplace(*layout);
    // The job carries the chosen printer's name, the copy count from the dialog and the same title
    // the graphic path gives QPrinter.
    ImprimeMatricial(*layout, "", previa, contexto,
                     {escolha->Impressora.toStdString(), escolha->Copias, titulo.toStdString()});
  });
}

}  // namespace quadrel
