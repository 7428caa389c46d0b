#pragma once
// The designer's main window: the left panel with the toolbar, the layout tree and the property
// inspector, and the page area on the right. The document logic lives in TDocumento; the window
// lays out the controls, turns clicks and keys into commands and reports their errors.
#include <QAction>
#include <QWidget>

#include "designer/Documento.h"
#include "designer/widgets/Icones.h"
#include "designer/widgets/Inspetor.h"
#include "designer/widgets/PainelPagina.h"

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

 protected:
  // The close query: the save prompt; an error of the save keeps the window open.
  void closeEvent(QCloseEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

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
  // The item of the selected node, or null when the selection is not an item.
  TItemLayout* ItemSelecionado() const;
  void DesenhaPagina();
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
};

}  // namespace quadrel
