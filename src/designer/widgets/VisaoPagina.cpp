#include "designer/widgets/VisaoPagina.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "platform/qt/SuperficieQt.h"

namespace quadrel {

namespace {
// 16 MB of raster at most: a page at 400 % is drawn at every paint instead.
constexpr qint64 kMaiorQuadro = 4LL * 1024 * 1024;
// Antialiased edges and one-pixel pens reach into the next pixel.
constexpr int kMargemPixels = 2;
}  // namespace

TImagemPagina::TImagemPagina(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Image1"));
  setAccessibleName(QStringLiteral(u"P\u00e1gina"));
  setMouseTracking(true);
}

TImagemPagina::~TImagemPagina() = default;

bool TImagemPagina::GuardaQuadro(QSize tamanho) {
  return !tamanho.isEmpty() &&
         static_cast<qint64>(tamanho.width()) * tamanho.height() <= kMaiorQuadro;
}

void TImagemPagina::PreparaPintor(QPainter& painter, QSize figura, QSize tamanho) {
  // Lines stay crisp as the page's own pixels are; text and pictures are smoothed.
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.scale(static_cast<qreal>(tamanho.width()) / figura.width(),
                static_cast<qreal>(tamanho.height()) / figura.height());
  painter.setClipRect(QRect(QPoint(0, 0), figura));
}

void TImagemPagina::DefineFigura(const QPicture& figura, QSize tamanho,
                                 std::unique_ptr<TListaDesenho> lista) {
  // A redraw after an edit mostly draws what was there: the raster is kept but where the calls
  // differ.
  if (FLista && lista && tamanho == FTamanho && !FPronto.isEmpty())
    FPronto -= PixelsDe(FLista->Diferencas(*lista));
  else
    FPronto = QRegion();
  FFigura = figura;
  FTamanho = tamanho;
  FLista = std::move(lista);
  update();
}

QRegion TImagemPagina::PixelsDe(const QRegion& unidades) const {
  const qreal sx = static_cast<qreal>(width()) / FTamanho.width();
  const qreal sy = static_cast<qreal>(height()) / FTamanho.height();
  QRegion pixels;
  for (const QRect& r : unidades)
    pixels +=
        QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy)
            .toAlignedRect()
            .adjusted(-kMargemPixels - 1, -kMargemPixels - 1, kMargemPixels + 1, kMargemPixels + 1);
  return pixels;
}

void TImagemPagina::Limpa() {
  FFigura = QPicture();
  FTamanho = QSize(0, 0);
  FLista.reset();
  FQuadro = QImage();
  FPronto = QRegion();
  update();
}

void TImagemPagina::Desenha(QPainter& painter, const QRect& area) const {
  // The calls that may reach the area, in drawing units.
  const QRectF pixels = area.adjusted(-kMargemPixels, -kMargemPixels, kMargemPixels, kMargemPixels);
  const qreal sx = static_cast<qreal>(FTamanho.width()) / width();
  const qreal sy = static_cast<qreal>(FTamanho.height()) / height();
  const QRect unidades =
      QRectF(pixels.left() * sx, pixels.top() * sy, pixels.width() * sx, pixels.height() * sy)
          .toAlignedRect();
  TSuperficieQt superficie(&painter);
  superficie.DefineTextoPorGlifos(true);
  FLista->Reproduz(superficie, unidades);
}

void TImagemPagina::Rasteriza(const QRect& area) {
  const qreal razao = FQuadro.devicePixelRatio();
  const QRect dispositivo =
      QRectF(QPointF(area.topLeft()) * razao, QSizeF(area.size()) * razao).toAlignedRect() &
      FQuadro.rect();
  if (dispositivo.isEmpty()) return;
  // The part is cleared and drawn in place. The painter covers the whole raster, limited to the
  // part by its device's clip, which the drawing's own clips cannot lift: Qt places thin lines by
  // where they meet the device's edges, so a device the size of the part would move them.
  for (int y = dispositivo.top(); y <= dispositivo.bottom(); ++y)
    std::fill_n(reinterpret_cast<QRgb*>(FQuadro.scanLine(y)) + dispositivo.left(),
                dispositivo.width(), 0);
  const QRect logica =
      QRectF(QPointF(dispositivo.topLeft()) / razao, QSizeF(dispositivo.size()) / razao)
          .toAlignedRect();
  QPaintEngine* motor = FQuadro.paintEngine();
  motor->setSystemClip(QRegion(dispositivo));
  {
    QPainter painter(&FQuadro);
    PreparaPintor(painter, FTamanho, size());
    Desenha(painter, logica);
  }
  motor->setSystemClip(QRegion());
  FPronto += logica;
}

void TImagemPagina::paintEvent(QPaintEvent* evento) {
  if (FTamanho.isEmpty() || size().isEmpty() || !FLista) return;
  const qreal razao = devicePixelRatioF();
  const QSize pixels = size() * razao;
  if (FQuadro.size() != pixels || FQuadro.devicePixelRatio() != razao) {
    FQuadro = QImage();
    FPronto = QRegion();
    if (GuardaQuadro(size())) {
      // Every part is cleared when it is first drawn.
      FQuadro = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
      FQuadro.setDevicePixelRatio(razao);
    }
  }
  const QRect exposta = evento->rect() & rect();
  QPainter painter(this);
  if (FQuadro.isNull()) {
    PreparaPintor(painter, FTamanho, size());
    Desenha(painter, exposta);
    return;
  }
  for (const QRect& parte : QRegion(exposta).subtracted(FPronto)) Rasteriza(parte);
  painter.drawImage(exposta, FQuadro,
                    QRectF(QPointF(exposta.topLeft()) * razao, QSizeF(exposta.size()) * razao));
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

TGravacaoPagina::TGravacaoPagina(QSize tamanho)
    : FTamanho(tamanho), FLista(std::make_unique<TListaDesenho>()) {
  FFigura.setBoundingRect(QRect(QPoint(0, 0), tamanho));
  FPintor = std::make_unique<QPainter>(&FFigura);
  FSuperficieFigura = std::make_unique<TSuperficieQt>(FPintor.get());
  FListada = std::make_unique<TSuperficieListada>(*FSuperficieFigura, *FLista);
}

TGravacaoPagina::~TGravacaoPagina() {
  Encerra();
}

void TGravacaoPagina::Encerra() {
  FListada.reset();
  FSuperficieFigura.reset();
  FPintor.reset();
}

void TGravacaoPagina::Entrega(TImagemPagina& imagem) {
  Encerra();
  imagem.DefineFigura(FFigura, FTamanho, std::move(FLista));
}

}  // namespace quadrel
