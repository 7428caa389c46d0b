/*
 * Implements the property inspector tree view. The constructor wires the model and the editor
 * delegate, and queues their signals so that reactions run after the editor has closed.
 * InspecionaObjeto saves the previous item's position, clears the model, binds the new object and
 * restores the position. The position is the expanded rows, kept by qualified name, and the
 * selected row, kept as an index into the rows a user can see. Moving to a row always lands on its
 * value column so editing starts. AbreDialogo opens the colour, font or line editor the delegate
 * asks for and writes the result back through the model.
 */
#include "designer/widgets/Inspetor.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHeaderView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <functional>
#include <optional>

#include "designer/Dialogos.h"
#include "designer/widgets/EditoresInspetor.h"
#include "model/Layout.h"
#include "model/TextoValor.h"
#include "platform/qt/Plataforma.h"

namespace quadrel {

namespace {

// With a 300-pixel viewport the name column gets 300 * 29 / 100 = 87 pixels; the last column
// stretches over the rest.
constexpr int kPercentualNomes = 29;  // share of the width kept by the name column
constexpr int kBisel = 2;             // bevel on the left and top edges, in pixels

// A non-positive size leaves Qt's default point size in place rather than passing it on.
QFont FonteDialogo(const TFont& fonte) {
  QFont f(TextoQt(fonte.Name()));
  if (fonte.Size() > 0) f.setPointSize(fonte.Size());
  f.setBold(TemEstilo(fonte.Style, fsBold));
  f.setItalic(TemEstilo(fonte.Style, fsItalic));
  f.setUnderline(TemEstilo(fonte.Style, fsUnderline));
  f.setStrikeOut(TemEstilo(fonte.Style, fsStrikeOut));
  return f;
}

// Only the four flags mapped by FonteDialogo come back; any other QFont attribute is dropped.
TFontStyles EstiloDe(const QFont& f) {
  TFontStyles s = 0;
  if (f.bold()) s |= EstiloDe(fsBold);
  if (f.italic()) s |= EstiloDe(fsItalic);
  if (f.underline()) s |= EstiloDe(fsUnderline);
  if (f.strikeOut()) s |= EstiloDe(fsStrikeOut);
  return s;
}

// A multi-line editor for a string list; the text, or nothing when cancelled.
std::optional<QString> EditaLinhas(QWidget* pai, const QString& titulo, const QString& texto) {
  // The dialog lives on the stack; the layout, editor and buttons are its children and go with it.
  QDialog dialogo(pai);
  dialogo.setWindowTitle(titulo);
  auto* caixa = new QVBoxLayout(&dialogo);
  auto* editor = new QPlainTextEdit(texto, &dialogo);
  editor->setAccessibleName(titulo);
  // No wrapping, so each line of the list stays one visual line in the editor.
  editor->setLineWrapMode(QPlainTextEdit::NoWrap);
  caixa->addWidget(editor);
  auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
  QObject::connect(botoes, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
  QObject::connect(botoes, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
  caixa->addWidget(botoes);
  dialogo.resize(420, 320);
  if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
  return editor->toPlainText();
}

}  // namespace

TInspetor::TInspetor(IDialogos* dialogos, QWidget* pai)
    : QTreeView(pai),
      FModelo(new TModeloInspetor(this)),
      FEditores(new TEditoresInspetor(this)),
      FDialogos(dialogos) {
  setObjectName(QStringLiteral("Inspec1"));
  setAccessibleName(QStringLiteral("Propriedades"));
  setModel(FModelo);
  setItemDelegate(FEditores);
  setUniformRowHeights(true);
  setHeaderHidden(true);
  header()->setStretchLastSection(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // CurrentChanged opens the editor as soon as a row becomes current; SelecionaIndice removes that
  // trigger for a moment when the focus is elsewhere.
  setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                  QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  setFocusPolicy(Qt::StrongFocus);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(kBisel);
  setMidLineWidth(0);
  setIndentation(12);
  setAllColumnsShowFocus(true);
  // After the editor has closed: the window's reaction may rebind the inspector.
  connect(FModelo, &TModeloInspetor::ValorConfirmado, this, &TInspetor::ValorConfirmado,
          Qt::QueuedConnection);
  // A message box while the editor is still closing would take its focus and commit again.
  connect(FModelo, &TModeloInspetor::ValorRecusado, this, &TInspetor::Recusa, Qt::QueuedConnection);
  // Queued so the delegate finishes handling the current event before a modal dialog opens.
  connect(FEditores, &TEditoresInspetor::DialogoPedido, this, &TInspetor::AbreDialogo,
          Qt::QueuedConnection);
}

TInspetor::~TInspetor() = default;

void TInspetor::Recusa(const QString& mensagem) {
  // The message box is shown only when dialogs were given; the signal is emitted either way.
  if (FDialogos != nullptr) FDialogos->Erro(mensagem);
  emit ValorRecusado(mensagem);
}

void TInspetor::InspecionaObjeto(TPersistent* objeto, bool item) {
  // Saved before Limpa, which discards the rows whose expansion and selection are being read.
  SalvaPosicao();
  FModelo->Limpa();
  // A null object leaves the model empty and returns before the item flag and position are
  // touched.
  if (objeto == nullptr) return;
  FModelo->Vincula(objeto);
  // Set after saving, so the next save applies to the object bound now.
  FPosicao.FInspecionandoItem = item;
  if (isHidden()) show();
  RetornaPosicao();
}

void TInspetor::SalvaPosicao() {
  // The position is saved only while an item is shown; otherwise the last saved position is kept
  // as it was.
  if (!FPosicao.FInspecionandoItem) return;
  FPosicao.FExpandidos.clear();
  GuardaExpandidos({});
  // Read after the expansion is recorded; the index counts only rows reachable through expanded
  // parents.
  FPosicao.FIndiceInspetor = IndiceSelecionado();
}

void TInspetor::GuardaExpandidos(const QModelIndex& linha) {
  // The root row counts as expanded: the list always begins with its empty name.
  if (!linha.isValid() || isExpanded(linha))
    FPosicao.FExpandidos << FModelo->NomeQualificado(linha);
  // Every row is visited, including those under collapsed parents, so a nested expanded row is
  // kept even when its parent is closed.
  for (int i = 0; i < FModelo->rowCount(linha); ++i) GuardaExpandidos(FModelo->index(i, 0, linha));
}

void TInspetor::RetornaPosicao() {
  // -1 means nothing was ever saved, and the tree is left as the model built it.
  if (FPosicao.FIndiceInspetor == -1) return;
  RestauraExpandidos({});
  SelecionaIndice(FPosicao.FIndiceInspetor);
}

void TInspetor::RestauraExpandidos(const QModelIndex& linha) {
  // Names match without regard to case.
  if (linha.isValid() &&
      FPosicao.FExpandidos.contains(FModelo->NomeQualificado(linha), Qt::CaseInsensitive))
    expand(linha);
  // Children are visited whether or not this row was expanded, mirroring GuardaExpandidos.
  for (int i = 0; i < FModelo->rowCount(linha); ++i)
    RestauraExpandidos(FModelo->index(i, 0, linha));
}

QModelIndexList TInspetor::LinhasVisiveis() const {
  QModelIndexList linhas;
  // Held in a std::function so the lambda can call itself.
  std::function<void(const QModelIndex&)> percorre = [&](const QModelIndex& pai) {
    for (int i = 0; i < FModelo->rowCount(pai); ++i) {
      const QModelIndex filho = FModelo->index(i, 0, pai);
      linhas << filho;
      // Only expanded rows are descended. With A expanded over A1 and A2, then B, the rows count
      // A=0, A1=1, A2=2, B=3.
      if (isExpanded(filho)) percorre(filho);
    }
  };
  percorre({});
  return linhas;
}

int TInspetor::IndiceSelecionado() const {
  const QModelIndex atual = currentIndex();
  if (!atual.isValid()) return -1;
  // The current index sits in the value column, so its column-0 sibling is looked up; a row not
  // among the visible ones gives -1.
  return static_cast<int>(LinhasVisiveis().indexOf(atual.siblingAtColumn(0)));
}

void TInspetor::SelecionaIndice(int indice) {
  const QModelIndexList linhas = LinhasVisiveis();
  if (indice < 0 || linhas.isEmpty()) {
    setCurrentIndex({});
    clearSelection();
    return;
  }
  // An index past the end is clamped: index 10 with 4 visible rows selects row 3.
  const QModelIndex linha = linhas.at(std::min<qsizetype>(indice, linhas.size() - 1));
  // An editor takes the keyboard focus: a row selected while the user is elsewhere (moving
  // through the tree) opens none, so the focus stays where the user is.
  const EditTriggers gatilhos = editTriggers();
  // When neither the view nor a child such as an open editor has the focus, the CurrentChanged
  // trigger is dropped for this one move.
  if (!hasFocus() && !isAncestorOf(QApplication::focusWidget()))
    setEditTriggers(gatilhos & ~QAbstractItemView::CurrentChanged);
  setCurrentIndex(linha.siblingAtColumn(TModeloInspetor::ColunaValor));
  // The trigger is put back at once so later clicks and moves still open editors.
  setEditTriggers(gatilhos);
  scrollTo(linha);
}

void TInspetor::AtualizaValores() {
  const QModelIndex atual = currentIndex();
  QWidget* editor = atual.isValid() ? indexWidget(atual) : nullptr;
  // The editor is closed without a commit hint, then reopened on the same index, so it shows the
  // refreshed value instead of its old text.
  if (editor != nullptr) closeEditor(editor, QAbstractItemDelegate::NoHint);
  FModelo->AtualizaValores();
  if (editor != nullptr) edit(atual);
  viewport()->update();
}

void TInspetor::currentChanged(const QModelIndex& atual, const QModelIndex& anterior) {
  // Entering a row edits its value, whichever column was clicked.
  if (atual.isValid() && atual.column() != TModeloInspetor::ColunaValor) {
    // The base handles the click on the name column first; setCurrentIndex then calls this method
    // again with the value column, which takes the plain path below.
    QTreeView::currentChanged(atual, anterior);
    setCurrentIndex(atual.siblingAtColumn(TModeloInspetor::ColunaValor));
    return;
  }
  QTreeView::currentChanged(atual, anterior);
}

void TInspetor::resizeEvent(QResizeEvent* e) {
  QTreeView::resizeEvent(e);
  // Recomputed on every resize so the name column keeps its share of the width.
  setColumnWidth(TModeloInspetor::ColunaNome, viewport()->width() * kPercentualNomes / 100);
}

bool TInspetor::event(QEvent* e) {
  // The base paints first, so the fills below land over its frame.
  const bool tratado = QTreeView::event(e);
  if (e->type() == QEvent::Paint) {
    // The sunken panel keeps its left and top edges; the right and bottom ones are covered, so
    // only a bevel on the left and top remains.
    QPainter p(this);
    const QRect r = rect();
    // With width 200 and kBisel 2, r.right() is 199, so the fill covers columns 198 and 199 in the
    // window colour.
    p.fillRect(r.right() - kBisel + 1, 0, kBisel, r.height(), palette().window());
    p.fillRect(0, r.bottom() - kBisel + 1, r.width(), kBisel, palette().window());
  }
  return tratado;
}

void TInspetor::AbreDialogo(const QPersistentModelIndex& indice) {
  // The persistent index becomes invalid if its row was removed while the request waited in the
  // queue.
  if (!indice.isValid()) return;
  const QModelIndex valor = indice;
  // The inline editor is closed first so the dialog's result is written while no editor holds the
  // old value.
  if (QWidget* editor = indexWidget(valor)) closeEditor(editor, QAbstractItemDelegate::NoHint);
  const QString nome = FModelo->NomeQualificado(valor);
  switch (static_cast<TEditorInspetor>(valor.data(TModeloInspetor::PapelEditor).toInt())) {
    case TEditorInspetor::eiCor: {
      const auto atual =
          static_cast<TColor>(valor.data(TModeloInspetor::PapelOrdinal).toLongLong());
      const QColor cor = QColorDialog::getColor(CorQt(atual), this, nome);
      if (cor.isValid()) {
        // TColor keeps red in the low byte and blue in the high one: QColor(255, 0, 0) becomes
        // 0x0000FF.
        const auto escolhida = static_cast<TColor>(cor.blue() << 16 | cor.green() << 8 | cor.red());
        // Written as text through setData, the same path a typed value takes.
        FModelo->setData(valor, TextoQt(TextoCor(escolhida)), Qt::EditRole);
      }
      break;
    }
    case TEditorInspetor::eiFonte: {
      // When the row's value is not a TFont, nothing opens.
      const auto* fonte = dynamic_cast<const TFont*>(FModelo->Fonte(valor));
      if (fonte == nullptr) break;
      bool aceito = false;
      const QFont escolhida = QFontDialog::getFont(&aceito, FonteDialogo(*fonte), this, nome);
      if (aceito)
        FModelo->GravaFonte(valor, TextoWin1252(escolhida.family()),
                            escolhida.pointSize() > 0 ? escolhida.pointSize() : fonte->Size(),
                            EstiloDe(escolhida));
      break;
    }
    case TEditorInspetor::eiLinhas:
      if (auto texto = EditaLinhas(this, nome, valor.data(Qt::EditRole).toString()))
        FModelo->setData(valor, *texto, Qt::EditRole);
      break;
    default:
      break;
  }
  // The inline editor reopens only if the row is still current after the dialog.
  if (currentIndex() == valor) edit(valor);
}

}  // namespace quadrel
