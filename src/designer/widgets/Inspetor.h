#pragma once
// The property inspector "Inspec1": a tree view over TModeloInspetor with editors per value type,
// and the position (expanded categories, selected row) it keeps from one item to the next.
#include <QStringList>
#include <QTreeView>

#include "designer/ModeloInspetor.h"

namespace quadrel {

class IDialogos;
class TEditoresInspetor;

// What the inspector keeps when the selection leaves an item: the qualified names of the
// expanded rows and the selected row index (-1: nothing saved).
struct TPosicaoInspetor {
  bool FInspecionandoItem = false;  // the inspector shows an item
  QStringList FExpandidos;
  int FIndiceInspetor = -1;
};

class TInspetor : public QTreeView {
  Q_OBJECT

 public:
  // Refused values are shown through `dialogos` (not owned; may be null).
  explicit TInspetor(IDialogos* dialogos, QWidget* pai = nullptr);
  ~TInspetor() override;

  TModeloInspetor& Modelo() { return *FModelo; }
  const TPosicaoInspetor& Posicao() const { return FPosicao; }

  // The inspector's part of a selection change in the tree: saves the position, clears, and
  // unless there is no object binds it, notes whether it is an item, shows the inspector and
  // restores the position. With no object it stays visible and empty.
  void InspecionaObjeto(TPersistent* objeto, bool item);

  void SalvaPosicao();
  void RetornaPosicao();

  // The selected row among the visible rows, counted from 0 (-1: none). Setting an index
  // beyond the last row selects the last row; below 0 selects none.
  int IndiceSelecionado() const;
  void SelecionaIndice(int indice);

  // Shows the values again after the object changed outside the inspector; an edit in progress
  // on the selected row is cancelled and reopened with the new value.
  void AtualizaValores();

 signals:
  // A value was committed (Inspec1ItemValueChanged), once the editor has closed: the window
  // may rebind the inspector in response.
  void ValorConfirmado();
  // A typed value was refused and nothing changed; the inspector has already shown the message.
  void ValorRecusado(const QString& mensagem);

 protected:
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void currentChanged(const QModelIndex& atual, const QModelIndex& anterior) override;

 private:
  void GuardaExpandidos(const QModelIndex& linha);
  void RestauraExpandidos(const QModelIndex& linha);
  QModelIndexList LinhasVisiveis() const;
  void AbreDialogo(const QPersistentModelIndex& indice);
  void Recusa(const QString& mensagem);

  TModeloInspetor* FModelo;
  TEditoresInspetor* FEditores;
  IDialogos* FDialogos;
  TPosicaoInspetor FPosicao;
};

}  // namespace quadrel
