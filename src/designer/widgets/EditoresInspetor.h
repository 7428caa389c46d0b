#pragma once
// The inspector's editors, chosen by the row's kind of value: a line for texts and numbers, a
// list for enumerations, Booleans and set members, an editable list for charsets, colour names
// with a "..." button, and a "..." button for fonts and string lists. Dialogs are asked of the
// view (DialogoPedido), which closes the editor first: a modal dialog would take the focus away
// and close the editor under the dialog's feet.
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

namespace quadrel {

class TEditoresInspetor : public QStyledItemDelegate {
  Q_OBJECT

 public:
  static constexpr int kAlturaLinha = 16;

  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao,
                        const QModelIndex& indice) const override;
  void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* modelo,
                    const QModelIndex& indice) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& opcao,
                            const QModelIndex& indice) const override;
  QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;

 protected:
  // Ctrl+Enter presses an editor's "..." button, so its dialog is reachable from the keyboard.
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 signals:
  // The "..." button of a colour, font or string-list row.
  void DialogoPedido(const QPersistentModelIndex& indice);
};

}  // namespace quadrel
