#pragma once
// The page picture on screen: a copy of the recorded picture, shown stretched to the widget's
// size; it reports pointer moves (with no button too) and clicks in its own pixels.
//
// What is shown is drawn from the page's drawing list (TListaDesenho), the calls that recorded
// the picture: only the part of the page a paint exposes is rasterised, when it is exposed, and
// kept, so scrolling and dragging the item frame repaint from pixels. A new picture keeps the
// raster but where its calls differ from the last one's; a new size starts it afresh.
#include <QImage>
#include <QPicture>
#include <QRegion>
#include <QSize>
#include <QWidget>
#include <memory>

#include "designer/widgets/ListaDesenho.h"
#include "render/Superficie.h"

namespace quadrel {

class TSuperficieQt;

class TImagemPagina : public QWidget {
  Q_OBJECT

 public:
  explicit TImagemPagina(QWidget* parent = nullptr);
  ~TImagemPagina() override;

  // `tamanho` is the picture's own size in pixels (its drawing units); `lista` the calls that
  // drew it.
  void DefineFigura(const QPicture& figura, QSize tamanho, std::unique_ptr<TListaDesenho> lista);
  void Limpa();
  // 0 x 0 while there is no picture.
  QSize TamanhoFigura() const { return FTamanho; }
  const QPicture& Figura() const { return FFigura; }

  // Whether a raster of the picture at `tamanho` is kept (beyond a limit the exposed part is
  // drawn at every paint instead of holding a huge image).
  static bool GuardaQuadro(QSize tamanho);
  // Sets a painter to draw a picture of `figura` units stretched onto a device of `tamanho`.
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
  // Draws the part `area` (widget pixels) of the page with a painter prepared for the widget.
  void Desenha(QPainter& painter, const QRect& area) const;
  // Rasterises `area` into the kept raster.
  void Rasteriza(const QRect& area);
  // The widget pixels a region of drawing units may touch.
  QRegion PixelsDe(const QRegion& unidades) const;

  QPicture FFigura;
  QSize FTamanho{0, 0};
  std::unique_ptr<TListaDesenho> FLista;
  QImage FQuadro;   // the picture at the widget's size, or null
  QRegion FPronto;  // the part of FQuadro already drawn, in widget pixels
  bool FPressionado = false;
};

// The page drawing recorded into a new picture and, call by call, into the list the picture
// control shows it from. The surfaces are released however the drawing ends.
class TGravacaoPagina {
 public:
  explicit TGravacaoPagina(QSize tamanho);
  ~TGravacaoPagina();
  TGravacaoPagina(const TGravacaoPagina&) = delete;
  TGravacaoPagina& operator=(const TGravacaoPagina&) = delete;

  ISuperficie& Superficie() { return *FListada; }
  // Completes the picture and gives it, with its list, to the picture control.
  void Entrega(TImagemPagina& imagem);

 private:
  void Encerra();

  QSize FTamanho;
  QPicture FFigura;
  std::unique_ptr<TListaDesenho> FLista;
  std::unique_ptr<QPainter> FPintor;
  std::unique_ptr<TSuperficieQt> FSuperficieFigura;
  std::unique_ptr<TSuperficieListada> FListada;
};

}  // namespace quadrel
