/*
 * Follows a left-button drag from press to release. The press records the edges under the pointer,
 * the global start point and the starting geometry; each move rebuilds the four edges from the
 * global offset and shows the normalised rectangle. The release sets it once more and emits Movido
 * for an inside drag or Dimensionado for an edge drag. With no drag in progress, moves only switch
 * the cursor to match the band under the pointer.
 */
#include "designer/widgets/QuadroItem.h"

#include <qdrawutil.h>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace quadrel {

TQuadroItem::TQuadroItem(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("bvItem"));
  setAccessibleName(QStringLiteral("Item selecionado"));
  setMouseTracking(true);
  setCursor(Qt::SizeAllCursor);
}

void TQuadroItem::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  qDrawShadeRect(&painter, rect(), palette(), false, 1);
}

// Example: at width 50, x 0 and 1 grab the left edge and x 48 and 49 the right; left is tested
// first, so a frame 2 pixels wide or less is grabbed only on the left, likewise only on top.
std::uint8_t TQuadroItem::BordasEm(QPoint p) const {
  std::uint8_t b = boNenhuma;
  if (p.x() < kFaixa)
    b |= boEsquerda;
  else if (p.x() >= width() - kFaixa)
    b |= boDireita;
  if (p.y() < kFaixa)
    b |= boTopo;
  else if (p.y() >= height() - kFaixa)
    b |= boBase;
  return b;
}

Qt::CursorShape TQuadroItem::PonteiroDas(std::uint8_t b) {
  switch (b) {
    case boEsquerda | boTopo:
    case boDireita | boBase:
      return Qt::SizeFDiagCursor;
    case boDireita | boTopo:
    case boEsquerda | boBase:
      return Qt::SizeBDiagCursor;
    case boEsquerda:
    case boDireita:
      return Qt::SizeHorCursor;
    case boTopo:
    case boBase:
      return Qt::SizeVerCursor;
    default:
      return Qt::SizeAllCursor;
  }
}

// Example: dragging the left edge from 40 past a right edge at 50 to 60 gives l 50, r 60, a
// rectangle 10 wide.
QRect TQuadroItem::Normalizado() const {
  const int l = std::min(FEsquerda, FDireita), r = std::max(FEsquerda, FDireita);
  const int t = std::min(FTopo, FBase), b = std::max(FTopo, FBase);
  return {l, t, r - l, b - t};
}

void TQuadroItem::mousePressEvent(QMouseEvent* evento) {
  if (evento->button() != Qt::LeftButton) return QWidget::mousePressEvent(evento);
  FArrastando = true;
  FBordas = BordasEm(evento->position().toPoint());
  FInicio = evento->globalPosition();
  FOriginal = geometry();
  FEsquerda = FOriginal.left();
  FTopo = FOriginal.top();
  FDireita = FOriginal.left() + FOriginal.width();
  FBase = FOriginal.top() + FOriginal.height();
}

void TQuadroItem::mouseMoveEvent(QMouseEvent* evento) {
  if (!FArrastando) {
    setCursor(PonteiroDas(BordasEm(evento->position().toPoint())));
    return;
  }
  // Offsets come from global positions because the widget itself moves during the drag, which
  // would shift its local coordinates.
  const QPointF d = evento->globalPosition() - FInicio;
  const int dx = static_cast<int>(std::lround(d.x())), dy = static_cast<int>(std::lround(d.y()));
  const QRect o = FOriginal;
  if (FBordas == boNenhuma) {
    FEsquerda = o.left() + dx;
    FTopo = o.top() + dy;
    FDireita = FEsquerda + o.width();
    FBase = FTopo + o.height();
  } else {
    if (FBordas & boEsquerda) FEsquerda = o.left() + dx;
    // Each grabbed edge is set from its position at the press, so the edges not grabbed stay where
    // they were.
    if (FBordas & boDireita) FDireita = o.left() + o.width() + dx;
    if (FBordas & boTopo) FTopo = o.top() + dy;
    if (FBordas & boBase) FBase = o.top() + o.height() + dy;
  }
  setGeometry(Normalizado());
}

void TQuadroItem::mouseReleaseEvent(QMouseEvent* evento) {
  if (evento->button() != Qt::LeftButton || !FArrastando) return QWidget::mouseReleaseEvent(evento);
  FArrastando = false;
  const QRect final = Normalizado();
  setGeometry(final);
  if (FBordas == boNenhuma)
    emit Movido(final);
  else
    emit Dimensionado(final);
}

}  // namespace quadrel
