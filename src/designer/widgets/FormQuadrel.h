#pragma once
// The designer's main window: the left panel with the toolbar, the layout tree and the property
// inspector, and the page area on the right. The document logic lives in TDocumento; the window
// lays out the controls, turns clicks and keys into commands and reports their errors.
//
// Placeholders for integration: "Inspec1" (a plain QTreeView) and "Panel4" (a plain QWidget)
// stand where the property inspector and the page panel go; replace them with
// TrocaInspetor / TrocaPainelPagina, and bind them in tvItensChange and DesenhaPagina.
#include <QAction>
#include <QWidget>

#include "designer/Documento.h"
#include "designer/widgets/Icones.h"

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
  QWidget* Inspec1() const { return FInspec1; }
  QWidget* Panel4() const { return FPanel4; }

  // Puts a widget in the place of the inspector or of the page area (the old one is deleted);
  // it takes the name of the place it fills.
  void TrocaInspetor(QWidget* inspetor);
  void TrocaPainelPagina(QWidget* painel);

 public slots:
  void btnNovoArquivoClick();
  void btnAbrirArquivoClick();
  void btnSalvarClick();
  void btnSalvarComoClick();
  void btnNovaSessaoClick();
  void btnNovoItemClick();
  void btnExcluirClick();

 protected:
  // The close query: the save prompt; an error of the save keeps the window open.
  void closeEvent(QCloseEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

 protected slots:
  // The selection moved to a node (or to none): shows the inspector again after the tree was
  // emptied. The inspector binding and the item frame attach here.
  virtual void tvItensChange(const QModelIndex& no);

 private:
  QWidget* CriaPainelEsquerdo();
  QWidget* CriaBarraFerramentas();
  QAction* CriaAcao(const QString& dica, TIconeBotao icone, const QKeySequence& atalho,
                    void (TFormQuadrel::*comando)());
  void CriaBotao(QWidget* barra, const char* nome, int x, QAction* acao);
  void Executa(void (TDocumento::*comando)());
  void AtualizaEstado();
  void Centraliza();

  IDialogos& FDialogos;
  TDocumento FDocumento;
  QSplitter* FSplitter1 = nullptr;
  QSplitter* FSplitter2 = nullptr;
  QTreeView* FtvItens = nullptr;
  QWidget* FInspec1 = nullptr;
  QWidget* FPanel4 = nullptr;
  QAction* FacSalvar = nullptr;
  bool FJaMostrada = false;
};

}  // namespace quadrel
