#pragma once
// The designer's main window: the left panel with the toolbar, the layout tree and the property
// inspector, and the page area on the right. The document logic lives in TDocumento; the window
// lays out the controls, turns clicks and keys into commands and reports their errors.
#include <QAction>
#include <QWidget>
#include <memory>

#include "designer/Documento.h"
#include "designer/widgets/Icones.h"
#include "designer/widgets/Inspetor.h"
#include "designer/widgets/PainelPagina.h"
#include "render/Relatorio.h"

class QKeyEvent;
class QSplitter;
class QToolButton;
class QTreeView;

namespace quadrel {

class TFormQuadrel : public QWidget {
  Q_OBJECT

 public:
  explicit TFormQuadrel(IDialogos& dialogos, QWidget* pai = nullptr);
  ~TFormQuadrel() override;

  TDocumento& Documento() { return FDocumento; }

  // Opens a file as Open does, without the dialog (a layout named on the command line). Throws
  // the reader's error; the window is then left with no document.
  void AbreArquivo(const QString& caminho) { FDocumento.AbreArquivo(caminho); }

  QTreeView* tvItens() const { return FtvItens; }
  TInspetor* Inspec1() const { return FInspec1; }
  TXaRelatorio& XaRelatorio1() const { return *FXaRelatorio1; }
  TPainelPagina* Panel4() const { return FPanel4; }

 public slots:
  void btnNovoArquivoClick();
  void btnAbrirArquivoClick();
  void btnSalvarClick();
  void btnSalvarComoClick();
  void btnNovaSessaoClick();
  void btnNovoItemClick();
  void btnExcluirClick();
  // A value committed in the inspector.
  void Inspec1ItemValueChanged();
  // The item frame was moved or sized to this rectangle (page panel coordinates).
  void bvItemMoved(const QRect& quadro);
  // A click on the page outside the frame: selects the item under the pointer.
  void Image1Click();

  // Editing (FormQuadrelEdicao.cpp). Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z, Ctrl+C, Ctrl+X and Ctrl+V
  // act while the tree or the page has the keyboard, so text boxes keep their own; Ctrl+E
  // exports from anywhere in the window.
  void Desfaz();
  void Refaz();
  // The selected object to the clipboard (our type and plain text).
  void Copia();
  void Recorta();
  // The clipboard's copy into the document; a text that is not a copy reports the reader's
  // message and changes nothing.
  void Cola();
  // The page shown, preview included, to a PDF, PNG or SVG file, as `quadrel-cli render` draws.
  void Exporta();
  // Redraws with or without the sample values (the preview button).
  void DesenhaPagina();
  // The page to a printer, as `quadrel-cli print` prints it, preview included: a graphic page
  // through the print dialog, a dot-matrix page after a choice of printer
  // (FormQuadrelImpressao.cpp).
  void Imprime();

 protected:
  // The close query: the save prompt; an error of the save keeps the window open.
  void closeEvent(QCloseEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  // Arrow keys on the page nudge the selected item.
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 protected slots:
  // The selection moved to a node (or to none): binds the inspector and frames the item.
  virtual void tvItensChange(const QModelIndex& no);

 private:
  QWidget* CriaPainelEsquerdo();
  QWidget* CriaBarraFerramentas();
  QAction* CriaAcao(const QString& dica, TIconeBotao icone, const QKeySequence& atalho,
                    void (TFormQuadrel::*comando)());
  void CriaBotao(QWidget* barra, const char* nome, int x, QAction* acao);
  void Executa(void (TDocumento::*comando)());
  void LigaInspetorEPagina();
  void CriaAcoesEdicao();
  void CriaAcaoImprimir();
  // One action per key set on each widget, so it acts only while that widget has the keyboard.
  void AcaoNosWidgets(const QString& texto, const QList<QKeySequence>& teclas,
                      void (TFormQuadrel::*comando)());
  // A key on the page: a nudge when it is an arrow and an item is selected.
  bool TeclaNaPagina(const QKeyEvent& tecla);
  // The item of the selected node, or null when the selection is not an item.
  TItemLayout* ItemSelecionado() const;
  void AtualizaEstado();
  void Centraliza();

  IDialogos& FDialogos;
  TDocumento FDocumento;
  QSplitter* FSplitter1 = nullptr;
  QSplitter* FSplitter2 = nullptr;
  QTreeView* FtvItens = nullptr;
  TInspetor* FInspec1 = nullptr;
  TPainelPagina* FPanel4 = nullptr;
  QAction* FacSalvar = nullptr;
  bool FJaMostrada = false;
  // The window's report component: an A4 portrait graphic page with the default control codes.
  // No command of the designer uses it; it is kept for programs that drive the window.
  std::unique_ptr<TXaRelatorio> FXaRelatorio1;
};

}  // namespace quadrel
