#pragma once
// A node of the layout tree: a label and the model object it stands for. The levels are fixed:
// 0 the layout, 1 its sections, 2 their items.
#include <QStandardItem>
#include <string>

#include "model/Layout.h"

namespace quadrel {

class TNoArvore : public QStandardItem {
 public:
  // The role that carries the node's level (an int), for views and tests.
  static constexpr int PapelNivel = Qt::UserRole + 1;

  TNoArvore(TComponent* objeto, const QString& rotulo);

  TComponent* Objeto() const { return FObjeto; }
  // The object has been freed: the node no longer refers to it.
  void SoltaObjeto() { FObjeto = nullptr; }
  int Nivel() const;
  TNoArvore* Filho(int linha) const { return static_cast<TNoArvore*>(child(linha)); }

  int type() const override { return QStandardItem::UserType + 1; }
  // The font and colour of each level are read by the view here, so any view draws them.
  QVariant data(int role) const override;
  // Sorting the children of a node uses the item order.
  bool operator<(const QStandardItem& outro) const override;

 private:
  TComponent* FObjeto;
};

// The label of an item node: Top, a double quote and Left in the general number form, padded
// with spaces to 8 characters, then one space and the item's text as stored (Windows-1252).
std::string TextoTree(const TItemLayout& item);

// Whether the tree can show the object as a section: a section whose components are all items
// owning nothing. Files and pastes of any other shape are refused, as they would be misread.
bool SessaoDeItens(const TComponent& objeto);

// The item order: by Top, then Left; nodes that are not both items compare equal (0).
int tvItensCompare(const TNoArvore& no1, const TNoArvore& no2);

}  // namespace quadrel
