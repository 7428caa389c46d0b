#pragma once
// The designer's document: the open layout, its state and file commands, and the layout tree
// that mirrors it. Widgets call the commands and listen to the signals; tests do the same with
// scripted dialogs. Errors of the engine are not caught here: they leave the command and reach
// the application's error report.
#include <QItemSelectionModel>
#include <QObject>
#include <QStandardItemModel>
#include <QUndoStack>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "designer/Comandos.h"
#include "designer/Dialogos.h"
#include "designer/NoArvore.h"
#include "model/Layout.h"
#include "render/ItemGrafico.h"

class QMimeData;

namespace quadrel {

class TDocumento : public QObject {
  Q_OBJECT

 public:
  explicit TDocumento(IDialogos& dialogos, QObject* pai = nullptr);
  // Frees the layout once, without notifications: the listeners may already be gone.
  ~TDocumento() override;

  // --- State ---
  const QString& NomeArquivo() const { return FNomeArquivo; }
  // Where the page finds its pictures: the program's folder, then the folder of the document's
  // file (none for a document without a file), as quadrel-cli render does.
  TContextoDesenho ContextoDesenho() const;
  bool Aberto() const { return FAberto; }
  bool Alterado() const { return FAlterado; }
  // Whether Save is offered (btnSalvar): set when the document is marked modified, cleared by
  // New, Open and a successful write.
  bool SalvarHabilitado() const { return FSalvarHabilitado; }

  // --- File commands ---
  void Novo();  // btnNovoArquivoClick
  void Abre();  // btnAbrirArquivoClick
  // btnSalvarClick; true when the layout was written (false: no document, or the dialog was
  // cancelled or the overwrite declined).
  bool Salva();
  void SalvaComo();  // btnSalvarComoClick
  // Open without the dialog (a file named on the command line); the same steps otherwise.
  void AbreArquivo(const QString& caminho);
  // The close query: the save prompt; returns whether the window may close. Answered Yes, the
  // window closes only once the layout is written: a cancelled save dialog keeps it open, and an
  // error of the save leaves as an exception.
  bool PodeFechar();

  // --- Tree commands ---
  void NovaSessao();  // btnNovaSessaoClick
  void NovoItem();    // btnNovoItemClick
  void Exclui();      // btnExcluirClick
  // After the selected node's object changed (inspector edit, frame moved): mark, relabel,
  // re-sort an item among its siblings, redraw.
  void AlterouPropriedade();
  // Records the selected object's change since it was selected or last recorded as one undo
  // step (nothing when it is unchanged). AlterouPropriedade does it too; the inspector calls it
  // the moment it writes a value, as its notice comes later, maybe after the selection moved.
  void RegistraAlteracao(int idComando = -1);

  // The vertical step, in millimetres, from an item to the copy New Item makes of it.
  void DefineDeslocamentoCopia(double mm) { FDeslocamentoCopia = mm; }
  double DeslocamentoCopia() const { return FDeslocamentoCopia; }
  void CopiarDadosItem(const TItemLayout& origem, TItemLayout& novo) const;

  // --- Undo ---
  // Every change that marks the document modified is one step here; New and Open empty it.
  QUndoStack* Historico() { return &FHistorico; }
  // Undo and redo mark the document modified, select the object they touched, relabel and
  // re-sort its node and redraw the page.
  void Desfaz() { FHistorico.undo(); }
  void Refaz() { FHistorico.redo(); }

  // --- Clipboard ---
  // The selected object as clipboard data (the layout gives all its sections); null when no
  // node is selected.
  std::unique_ptr<QMimeData> Copia() const;
  // A copy of the selected section or item, which is then deleted as Delete does (the question
  // for a section with items included; one undo step). Null when nothing was deleted.
  std::unique_ptr<QMimeData> Recorta();
  // Pastes a copy: sections go to the end of the layout, items into the selected section or the
  // selected item's section, moved down by the copy offset; the first one pasted is selected.
  // A text that is not a copy fails with the reader's message (ELeitura) and changes nothing.
  void Cola(const std::string& texto);

  // --- Keyboard nudge ---
  // Moves the selected item by (dx, dy) mm, or with `redimensiona` its right and bottom edges,
  // the position kept to 0.1 mm as a frame move keeps it; then the frame move's refresh. A run
  // of nudges of one item is one undo step.
  void EmpurraItem(double dxMM, double dyMM, bool redimensiona);

  // --- The tree ---
  QStandardItemModel* Modelo() { return &FModelo; }
  // Shared with the tree view, so a click and a command select through the same model.
  QItemSelectionModel* Selecao() { return &FSelecao; }
  TNoArvore* No(const QModelIndex& indice) const;
  TNoArvore* Raiz() const;  // node 0, or null when the tree is empty
  // The document's layout, reached through node 0 (null when the tree is empty).
  TloLayout* Layout() const;
  int ContaNos() const;

  // --- Selection ---
  QModelIndex Selecionado() const;  // invalid when no node is selected
  TNoArvore* NoSelecionado() const { return No(Selecionado()); }
  void Seleciona(const QModelIndex& indice);  // an invalid index clears the selection
  // The item nodes (level 2) in display order: first section's items, then the next ones.
  std::vector<QModelIndex> NosItens() const;

 signals:
  // The selected node changed (tvItensChange); the index is invalid when none is selected.
  void SelecaoMudou(const QModelIndex& indice);
  // Redraw the page from the root layout. Sent only while the tree holds a layout.
  void DesenhaPagina();
  // The last node left the tree: the inspector is hidden.
  void ArvoreEsvaziada();
  // FAberto, FAlterado, FNomeArquivo or the Save offer changed.
  void EstadoMudou();
  // The selected object's values changed other than through the inspector (undo, redo, a
  // nudge): the inspector shows them anew.
  void ValoresMudaram();

 private:
  friend class TComandoEstrutura;
  friend class TComandoPropriedades;

  // --- For the undo commands ---
  TCaminho CaminhoDe(const TNoArvore& no) const;
  TNoArvore* NoDoCaminho(const TCaminho& caminho) const;
  TComponent* ObjetoDoCaminho(const TCaminho& caminho) const;
  std::optional<TCaminho> CaminhoSelecionado() const;
  // Takes an object with its node out of the layout and the tree, without freeing it.
  TObjetoSolto Retira(const TCaminho& caminho);
  // Puts it back at its place in its owner's list and under its parent node.
  void Repoe(const TCaminho& caminho, TObjetoSolto solto);
  void SelecionaCaminho(const std::optional<TCaminho>& caminho);
  // The refresh after a command put objects in or took them out: mark, redraw.
  void AposEstrutura();
  // The refresh after a command restored the selected object's values.
  void AposPropriedades();

  void GuardaEstadoSelecionado();
  // AlterouPropriedade's refresh: mark, relabel, re-sort, redraw.
  void AtualizaSelecionado();
  // A section's node with its items' nodes, inserted at `linha` under `raiz` and then sorted:
  // the item order needs the node's level, known once it hangs under the root.
  void InsereNoDaSessao(TNoArvore& raiz, int linha, TloSessao& secao, const QString& rotulo);

  // The save prompt; false when the asking command must stop (Yes, but nothing was written).
  bool PerguntaSalvar();
  void EsvaziaArvore();
  bool PreparaAbertura();
  void CarregaLayout(const QString& caminho);
  void PreencheArvore(TloLayout& layout);
  bool EscolheArquivoSalvar();
  bool Grava();
  void MarcaAlterado();
  void DefineEstado(bool aberto, bool alterado, bool salvarHabilitado);
  void PedeDesenho();
  // tvItensDeletion for a node and its descendants, deepest first; then the node leaves the
  // tree with its descendants.
  void RemoveNo(TNoArvore* no);
  void LiberaSubarvore(TNoArvore* no);
  void LiberaObjeto(TNoArvore* no);
  void OrdenaItens(TNoArvore* secao);
  TNoArvore* AcrescentaItem(TNoArvore* secao, TItemLayout* item);
  void AoMudarSelecao();

  IDialogos& FDialogos;
  QStandardItemModel FModelo;
  QItemSelectionModel FSelecao;
  QPersistentModelIndex FUltimaSelecao;

  // The root of the document; its sections and items are owned by it.
  std::unique_ptr<TloLayout> FLayout;
  QString FNomeArquivo;
  bool FAberto = false;
  bool FAlterado = false;
  bool FSalvarHabilitado = false;
  double FDeslocamentoCopia = 0;

  // The selected object's state when it was selected or last changed: the "before" of the next
  // inspector edit, which the inspector writes before the document hears of it.
  const TComponent* FObjetoEstado = nullptr;
  TEstadoObjeto FEstado;
  // Declared last: its commands hold objects out of the layout, freed before the layout.
  QUndoStack FHistorico;
};

}  // namespace quadrel
