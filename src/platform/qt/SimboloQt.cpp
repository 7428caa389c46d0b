// Barcode symbols on a QPainter: on a raster every module is a whole number of device pixels,
// whatever the resolution; elsewhere the drawing units are the grid.
#include <QPaintEngine>
#include <cmath>

#include "platform/qt/SuperficieQt.h"
#include "render/Simbolo.h"

namespace quadrel {

void TSuperficieQt::DesenhaSimbolo(const TRetangulo& destino, const TSimbolo& simbolo) {
  if (simbolo.Colunas <= 0 || simbolo.Linhas() <= 0) return;
  PreparaFigura();
  const QTransform dispositivo = FPainter->deviceTransform();
  const QPaintEngine* motor = FPainter->paintEngine();
  const bool raster = motor && motor->type() == QPaintEngine::Raster &&
                      dispositivo.type() <= QTransform::TxScale && dispositivo.m11() > 0 &&
                      dispositivo.m22() > 0;
  QRectF area(QPointF(destino.Left, destino.Top), QPointF(destino.Right, destino.Bottom));
  FPainter->save();
  if (raster) {
    const QRectF pixels = dispositivo.mapRect(area);
    area = QRectF(QPointF(std::round(pixels.left()), std::round(pixels.top())),
                  QPointF(std::round(pixels.right()), std::round(pixels.bottom())));
    FPainter->resetTransform();
  }
  FPainter->setRenderHint(QPainter::Antialiasing, false);
  const TColocacaoSimbolo c =
      ColocaSimbolo({area.left(), area.top(), area.right(), area.bottom()}, simbolo);
  ParaCadaFaixa(simbolo, c, [this](const TRetanguloReal& f) {
    FPainter->fillRect(QRectF(QPointF(f.Left, f.Top), QPointF(f.Right, f.Bottom)), Qt::black);
  });
  FPainter->restore();
}

}  // namespace quadrel
