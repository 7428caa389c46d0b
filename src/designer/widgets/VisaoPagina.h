#pragma once
// The page picture on screen: a copy of the recorded picture, shown stretched to the widget's
// size; it reports pointer moves (with no button too) and clicks in its own pixels.
//
// The widget keeps the picture rasterised at its current size, so scrolling and dragging the
// item frame over it repaint from pixels; a redraw may hand that raster over ready-made
// (TGravacaoPagina), and a new size replays the picture once.
#include <QImage>
#include <QPicture>
#include <QSize>
#include <QWidget>
#include <memory>

#include "render/Superficie.h"

namespace quadrel {

class TImagemPagina : public QWidget {
  Q_OBJECT

 public:
  explicit TImagemPagina(QWidget* parent = nullptr);

  // `tamanho` is the picture's own size in pixels (its drawing units). `quadro`, when not null,
  // is the picture already rasterised at the size the widget will have.
  void DefineFigura(const QPicture& figura, QSize tamanho, const QImage& quadro = {});
  void Limpa();
  // 0 x 0 while there is no picture.
  QSize TamanhoFigura() const { return FTamanho; }
  const QPicture& Figura() const { return FFigura; }

  // Whether a raster of the picture at `tamanho` is kept (beyond a limit the picture is replayed
  // at every paint instead of holding a huge image).
  static bool GuardaQuadro(QSize tamanho);
  // A transparent raster for `tamanho` widget pixels at a device pixel ratio, and a painter set
  // to draw a picture of `figura` units stretched onto a device of `tamanho`.
  static QImage NovoQuadro(QSize tamanho, qreal razaoPixels);
  static void PreparaPintor(QPainter& painter, QSize figura, QSize tamanho);

 signals:
  void MouseMovido(int x, int y);
  // A press and a release of the left button, both on the picture.
  void Clicado();

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;

 private:
  QPicture FFigura;
  QSize FTamanho{0, 0};
  QImage FQuadro;  // the picture at the widget's size, or null
  bool FPressionado = false;
};

// One pass of the page drawing into a new picture and, when the size the page will be shown at
// is known, into the raster the picture control shows: drawing twice costs less than replaying
// the picture's text afterwards. The surfaces are released however the drawing ends.
class TGravacaoPagina {
 public:
  // `exibicao` empty (or too large to keep) records the picture alone.
  TGravacaoPagina(QSize tamanho, QSize exibicao, qreal razaoPixels);
  ~TGravacaoPagina();
  TGravacaoPagina(const TGravacaoPagina&) = delete;
  TGravacaoPagina& operator=(const TGravacaoPagina&) = delete;

  ISuperficie& Superficie() { return *FSuperficie; }
  // Completes the picture and the raster and gives them to the picture control.
  void Entrega(TImagemPagina& imagem);

 private:
  void Encerra();

  QSize FTamanho;
  QPicture FFigura;
  QImage FQuadro;
  std::unique_ptr<QPainter> FPintorFigura, FPintorQuadro;
  std::unique_ptr<ISuperficie> FSuperficieFigura, FSuperficieQuadro, FDupla;
  ISuperficie* FSuperficie = nullptr;
};

}  // namespace quadrel
