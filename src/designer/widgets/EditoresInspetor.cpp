/*
 * Builds, fills and reads back the inspector's cell editors, choosing each from the editor kind
 * the model stores in the row's PapelEditor role. createEditor makes a plain line, a combo box, or
 * a line or combo box with a "..." button placed inside it, and wires that button to emit
 * DialogoPedido with a persistent index of the row. setEditorData copies the model value in.
 * setModelData writes the text back under EditRole, except for font and string-list rows. Picking
 * a list entry commits and closes at once, and the event filter lets Ctrl+Enter press the inside
 * button.
 */
#include "designer/widgets/EditoresInspetor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QToolButton>

#include "designer/ModeloInspetor.h"

namespace quadrel {

namespace {

// Reads the kind as an int from PapelEditor; a row without that role reads as 0.
TEditorInspetor EditorDe(const QModelIndex& indice) {
  return static_cast<TEditorInspetor>(indice.data(TModeloInspetor::PapelEditor).toInt());
}

// The name comes from the name column of the same row, whatever column is being edited, so the
// editor and its button are announced by the property's name.
QString NomeAcessivel(const QModelIndex& indice) {
  return indice.siblingAtColumn(TModeloInspetor::ColunaNome).data().toString();
}

// With no focus policy, a click on the button never takes the focus from the editor around it. The
// arrow cursor replaces the text cursor the button would otherwise get from its line-edit parent.
QToolButton* NovoBotao(QWidget* pai, const QString& nome) {
  auto* botao = new QToolButton(pai);
  botao->setText(QStringLiteral("..."));
  botao->setFocusPolicy(Qt::NoFocus);
  botao->setCursor(Qt::ArrowCursor);
  botao->setAccessibleName(nome);
  return botao;
}

// The "..." button sits inside the editor, so the editor stays one widget that keeps the focus
// (the view commits and closes editors by their focus).
class TLinhaComBotao : public QLineEdit {
 public:
  TLinhaComBotao(const QString& nome, QWidget* pai)
      : QLineEdit(pai), Botao(NovoBotao(this, nome)) {}
  QToolButton* Botao;

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QLineEdit::resizeEvent(e);
    const int lado = height();
    Botao->setGeometry(width() - lado, 0, lado, lado);
    setTextMargins(0, 0, lado, 0);
  }
};

class TListaComBotao : public QComboBox {
 public:
  TListaComBotao(const QString& nome, QWidget* pai)
      : QComboBox(pai), Botao(NovoBotao(this, nome)) {}
  QToolButton* Botao;

 protected:
  // The button goes just left of the style's drop-down arrow, so the arrow stays clickable. For
  // example, an arrow starting at x 180 in a box 16 high places the button at x 164.
  void resizeEvent(QResizeEvent* e) override {
    QComboBox::resizeEvent(e);
    QStyleOptionComboBox opcao;
    initStyleOption(&opcao);
    const QRect seta =
        style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxArrow, this);
    const int lado = height();
    Botao->setGeometry(seta.left() - lado, 0, lado, lado);
  }
};

}  // namespace

QWidget* TEditoresInspetor::createEditor(QWidget* pai, const QStyleOptionViewItem&,
                                         const QModelIndex& indice) const {
  const TEditorInspetor tipo = EditorDe(indice);
  const QString nome = NomeAcessivel(indice);
  // createEditor is const, but connecting and emitting need a non-const delegate.
  auto* delegado = const_cast<TEditoresInspetor*>(this);
  // A persistent index follows the row if rows move before the button is clicked.
  const QPersistentModelIndex persistente(indice);
  auto pedeDialogo = [delegado, persistente] { emit delegado->DialogoPedido(persistente); };
  QWidget* editor = nullptr;
  QComboBox* lista = nullptr;
  switch (tipo) {
    case TEditorInspetor::eiNenhum:
      // A null editor leaves the cell uneditable.
      return nullptr;
    case TEditorInspetor::eiTexto: {
      auto* linha = new QLineEdit(pai);
      linha->setFrame(false);
      editor = linha;
      break;
    }
    case TEditorInspetor::eiLista:
    case TEditorInspetor::eiCharset:
      lista = new QComboBox(pai);
      break;
    case TEditorInspetor::eiCor: {
      auto* cor = new TListaComBotao(nome, pai);
      connect(cor->Botao, &QToolButton::clicked, delegado, pedeDialogo);
      lista = cor;
      break;
    }
    case TEditorInspetor::eiFonte:
    case TEditorInspetor::eiLinhas: {
      auto* linha = new TLinhaComBotao(nome, pai);
      linha->setFrame(false);
      linha->setReadOnly(true);
      connect(linha->Botao, &QToolButton::clicked, delegado, pedeDialogo);
      editor = linha;
      break;
    }
  }
  if (lista != nullptr) {
    // Only eiLista is locked to its entries; charset and colour boxes also take typed text.
    lista->setEditable(tipo != TEditorInspetor::eiLista);
    // A typed colour or charset is a value, not a new entry of the list.
    lista->setInsertPolicy(QComboBox::NoInsert);
    lista->setFrame(false);
    lista->setMaxVisibleItems(16);
    // A row without PapelOpcoes gives an empty list.
    lista->addItems(indice.data(TModeloInspetor::PapelOpcoes).toStringList());
    // Choosing from the list is the commit, as in the classic inspector.
    connect(lista, &QComboBox::activated, delegado, [delegado, lista] {
      emit delegado->commitData(lista);
      emit delegado->closeEditor(lista);
    });
    // The list opens as soon as the user enters its row; a row selected by the program
    // (restoring the position) leaves it closed.
    QWidget* vista = pai->parentWidget();
    // The editor's parent is the view's viewport, so its parent is the view. The popup opens only
    // when the view, or a widget inside it, holds the focus.
    if (vista != nullptr && (vista->hasFocus() || vista->isAncestorOf(QApplication::focusWidget())))
      QTimer::singleShot(0, lista, [lista] { lista->showPopup(); });
    editor = lista;
  }
  editor->setAccessibleName(nome);
  return editor;
}

void TEditoresInspetor::setEditorData(QWidget* editor, const QModelIndex& indice) const {
  const QString texto = indice.data(Qt::EditRole).toString();
  if (auto* lista = qobject_cast<QComboBox*>(editor)) {
    // A case-insensitive whole-text match picks the entry. With no match the index is left alone,
    // and an editable box still shows the model's exact text.
    const int i = lista->findText(texto, Qt::MatchFixedString);
    if (i >= 0) lista->setCurrentIndex(i);
    if (lista->isEditable()) lista->setEditText(texto);
  } else if (auto* linha = qobject_cast<QLineEdit*>(editor)) {
    // Text rows edit the EditRole value. Font and string-list lines are read-only and show the
    // DisplayRole text, since only their dialog changes them.
    linha->setText(EditorDe(indice) == TEditorInspetor::eiTexto
                       ? texto
                       : indice.data(Qt::DisplayRole).toString());
    // With everything selected, typing replaces the whole value.
    linha->selectAll();
  }
}

void TEditoresInspetor::setModelData(QWidget* editor, QAbstractItemModel* modelo,
                                     const QModelIndex& indice) const {
  const TEditorInspetor tipo = EditorDe(indice);
  // Fonts and string lists change through their dialogs only.
  if (tipo == TEditorInspetor::eiFonte || tipo == TEditorInspetor::eiLinhas) return;
  // On an editable box, currentText is the typed text.
  if (auto* lista = qobject_cast<QComboBox*>(editor))
    modelo->setData(indice, lista->currentText(), Qt::EditRole);
  else if (auto* linha = qobject_cast<QLineEdit*>(editor))
    modelo->setData(indice, linha->text(), Qt::EditRole);
}

void TEditoresInspetor::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& opcao,
                                             const QModelIndex&) const {
  // The editor fills the cell rectangle exactly, so the "..." button ends at the cell's right
  // edge.
  editor->setGeometry(opcao.rect);
}

QSize TEditoresInspetor::sizeHint(const QStyleOptionViewItem& opcao,
                                  const QModelIndex& indice) const {
  // Every row is kAlturaLinha (16) pixels high, which also makes the "..." buttons 16 by 16; only
  // the width comes from the base hint.
  return {QStyledItemDelegate::sizeHint(opcao, indice).width(), kAlturaLinha};
}

bool TEditoresInspetor::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    if (enter && tecla->modifiers().testFlag(Qt::ControlModifier)) {
      // Only a direct QToolButton child counts, which is the "..." button. Editors without one
      // fall through to the default handling.
      if (auto* botao = objeto->findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        botao->click();
        // Consuming the key keeps the base filter from also treating this Enter as a commit.
        return true;
      }
    }
  }
  return QStyledItemDelegate::eventFilter(objeto, evento);
}

}  // namespace quadrel
