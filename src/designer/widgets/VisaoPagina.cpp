#include "designer/widgets/VisaoPagina.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "designer/widgets/VisaoPaginaDupla.h"
#include "platform/qt/SuperficieQt.h"

namespace quadrel {

namespace {
// 16 MB of raster at most: a page at 400 % is replayed instead.
constexpr qint64 kMaiorQuadro = 4LL * 1024 * 1024;
}  // namespace

TImagemPagina::TImagemPagina(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Image1"));
  setAccessibleName(QStringLiteral(u"P\u00e1gina"));
  setMouseTracking(true);
}

bool TImagemPagina::GuardaQuadro(QSize tamanho) {
  return !tamanho.isEmpty() &&
         static_cast<qint64>(tamanho.width()) * tamanho.height() <= kMaiorQuadro;
}

QImage TImagemPagina::NovoQuadro(QSize tamanho, qreal razaoPixels) {
  QImage quadro(tamanho * razaoPixels, QImage::Format_ARGB32_Premultiplied);
  quadro.setDevicePixelRatio(razaoPixels);
  quadro.fill(Qt::transparent);
  return quadro;
}

void TImagemPagina::PreparaPintor(QPainter& painter, QSize figura, QSize tamanho) {
  // Lines stay crisp as the page's own pixels are; text and pictures are smoothed.
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.scale(static_cast<qreal>(tamanho.width()) / figura.width(),
                static_cast<qreal>(tamanho.height()) / figura.height());
  painter.setClipRect(QRect(QPoint(0, 0), figura));
}

void TImagemPagina::DefineFigura(const QPicture& figura, QSize tamanho, const QImage& quadro) {
  FFigura = figura;
  FTamanho = tamanho;
  FQuadro = quadro;
  update();
}

void TImagemPagina::Limpa() {
  FFigura = QPicture();
  FTamanho = QSize(0, 0);
  FQuadro = QImage();
  update();
}

void TImagemPagina::paintEvent(QPaintEvent* evento) {
  if (FTamanho.isEmpty() || size().isEmpty()) return;
  const qreal razao = devicePixelRatioF();
  const bool quadroValido = !FQuadro.isNull() && FQuadro.size() == size() * razao;
  if (!quadroValido) {
    FQuadro = QImage();
    if (GuardaQuadro(size())) {
      FQuadro = NovoQuadro(size(), razao);
      QPainter painter(&FQuadro);
      PreparaPintor(painter, FTamanho, size());
      painter.drawPicture(0, 0, FFigura);
    }
  }
  QPainter painter(this);
  if (!FQuadro.isNull()) {
    painter.drawImage(
        evento->rect(), FQuadro,
        QRectF(QPointF(evento->rect().topLeft()) * razao, QSizeF(evento->rect().size()) * razao));
    return;
  }
  PreparaPintor(painter, FTamanho, size());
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

TGravacaoPagina::TGravacaoPagina(QSize tamanho, QSize exibicao, qreal razaoPixels)
    : FTamanho(tamanho) {
  FFigura.setBoundingRect(QRect(QPoint(0, 0), tamanho));
  FPintorFigura = std::make_unique<QPainter>(&FFigura);
  FSuperficieFigura = std::make_unique<TSuperficieQt>(FPintorFigura.get());
  FSuperficie = FSuperficieFigura.get();
  if (tamanho.isEmpty() || !TImagemPagina::GuardaQuadro(exibicao)) return;
  FQuadro = TImagemPagina::NovoQuadro(exibicao, razaoPixels);
  FPintorQuadro = std::make_unique<QPainter>(&FQuadro);
  TImagemPagina::PreparaPintor(*FPintorQuadro, tamanho, exibicao);
  FSuperficieQuadro = std::make_unique<TSuperficieQt>(FPintorQuadro.get());
  FDupla = std::make_unique<TSuperficieDupla>(*FSuperficieFigura, *FSuperficieQuadro);
  FSuperficie = FDupla.get();
}

TGravacaoPagina::~TGravacaoPagina() {
  Encerra();
}

void TGravacaoPagina::Encerra() {
  FDupla.reset();
  FSuperficieQuadro.reset();
  FSuperficieFigura.reset();
  FPintorQuadro.reset();
  FPintorFigura.reset();
}

void TGravacaoPagina::Entrega(TImagemPagina& imagem) {
  Encerra();
  imagem.DefineFigura(FFigura, FTamanho, FQuadro);
}

}  // namespace quadrel
