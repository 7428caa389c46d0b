#include "designer/widgets/VisaoPagina.h"

#include <QMouseEvent>
#include <QPainter>

namespace quadrel {

TImagemPagina::TImagemPagina(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Image1"));
  setAccessibleName(QStringLiteral("P\u00e1gina"));
  setMouseTracking(true);
}

void TImagemPagina::DefineFigura(const QPicture& figura, QSize tamanho) {
  FFigura = figura;
  FTamanho = tamanho;
  update();
}

void TImagemPagina::Limpa() {
  FFigura = QPicture();
  FTamanho = QSize(0, 0);
  update();
}

void TImagemPagina::paintEvent(QPaintEvent*) {
  if (FTamanho.isEmpty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.scale(static_cast<qreal>(width()) / FTamanho.width(),
                static_cast<qreal>(height()) / FTamanho.height());
  painter.setClipRect(QRect(QPoint(0, 0), FTamanho));
  painter.drawPicture(0, 0, FFigura);
}

void TImagemPagina::mouseMoveEvent(QMouseEvent* evento) {
  const QPoint p = evento->position().toPoint();
  emit MouseMovido(p.x(), p.y());
}

void TImagemPagina::mousePressEvent(QMouseEvent* evento) {
  FPressionado = evento->button() == Qt::LeftButton;
}

void TImagemPagina::mouseReleaseEvent(QMouseEvent* evento) {
  const bool clicou = FPressionado && evento->button() == Qt::LeftButton &&
                      rect().contains(evento->position().toPoint());
  FPressionado = false;
  if (clicou) emit Clicado();
}

}  // namespace quadrel
