/*
 * Gives each node of the layout tree its font and colour by depth and orders item nodes by
 * position. TextoTree builds an item node's label, and SessaoDeItens tells whether a section has
 * the flat shape the tree can show.
 */
#include "designer/NoArvore.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include "util/FormatoNumero.h"

namespace quadrel {

namespace {

// Positions up to this many characters line the texts of the items up in one column.
constexpr std::size_t kLarguraPosicao = 8;

// Three-way comparison: -1, 0 or 1.
int Compara(double a, double b) {
  if (a < b) return -1;
  if (a > b) return 1;
  return 0;
}

// Levels 0 and 1 are bold Tahoma 8; items use Courier New 8, a fixed-width font, so the padded
// positions form a column.
QFont FonteDoNivel(int nivel) {
  if (nivel < 2) {
    QFont f(QStringLiteral("Tahoma"), 8);
    f.setBold(true);
    return f;
  }
  return QFont(QStringLiteral("Courier New"), 8);
}

QColor CorDoNivel(int nivel) {
  return nivel < 2 ? QColor(Qt::black) : QColor(0, 0, 128);
}

}  // namespace

TNoArvore::TNoArvore(TComponent* objeto, const QString& rotulo)
    : QStandardItem(rotulo), FObjeto(objeto) {
  setEditable(false);
  setDragEnabled(false);
  setDropEnabled(false);
}

// Counts ancestors: a node whose parent() is null is level 0.
int TNoArvore::Nivel() const {
  int nivel = 0;
  for (const QStandardItem* p = parent(); p != nullptr; p = p->parent()) ++nivel;
  return nivel;
}

QVariant TNoArvore::data(int role) const {
  switch (role) {
    case Qt::FontRole:
      return FonteDoNivel(Nivel());
    case Qt::ForegroundRole:
      return QBrush(CorDoNivel(Nivel()));
    case PapelNivel:
      return Nivel();
    default:
      return QStandardItem::data(role);
  }
}

bool TNoArvore::operator<(const QStandardItem& outro) const {
  // A node of another type never sorts before this one.
  if (outro.type() != type()) return false;
  return tvItensCompare(*this, static_cast<const TNoArvore&>(outro)) < 0;
}

std::string TextoTree(const TItemLayout& item) {
  std::string s = NumeroGeral(item.Posicao.Top) + '"' + NumeroGeral(item.Posicao.Left);
  // A position of 5 characters gets 3 spaces; one longer than 8 is kept whole, not cut.
  if (s.size() < kLarguraPosicao) s.resize(kLarguraPosicao, ' ');
  return s + ' ' + item.Texto.TextoVariavel;
}

// A section with no components passes.
bool SessaoDeItens(const TComponent& objeto) {
  if (dynamic_cast<const TloSessao*>(&objeto) == nullptr) return false;
  for (int i = 0; i < objeto.ComponentCount(); ++i) {
    const TComponent* item = objeto.Components(i);
    if (dynamic_cast<const TItemLayout*>(item) == nullptr || item->ComponentCount() != 0)
      return false;
  }
  return true;
}

int tvItensCompare(const TNoArvore& no1, const TNoArvore& no2) {
  // Only level-2 nodes are compared, and the casts below take their objects to be TItemLayout.
  if (no1.Nivel() != 2 || no2.Nivel() != 2) return 0;
  const TloPosicao& p1 = static_cast<const TItemLayout*>(no1.Objeto())->Posicao;
  const TloPosicao& p2 = static_cast<const TItemLayout*>(no2.Objeto())->Posicao;
  if (int c = Compara(p1.Top, p2.Top); c != 0) return c;
  return Compara(p1.Left, p2.Left);
}

}  // namespace quadrel
