#pragma once
// The page picture on screen: a copy of the recorded picture, shown stretched to the widget's
// size; it reports pointer moves (with no button too) and clicks in its own pixels.
#include <QPicture>
#include <QSize>
#include <QWidget>

namespace quadrel {

class TImagemPagina : public QWidget {
  Q_OBJECT

 public:
  explicit TImagemPagina(QWidget* parent = nullptr);

  // `tamanho` is the picture's own size in pixels (its drawing units).
  void DefineFigura(const QPicture& figura, QSize tamanho);
  void Limpa();
  // 0 x 0 while there is no picture.
  QSize TamanhoFigura() const { return FTamanho; }
  const QPicture& Figura() const { return FFigura; }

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
  bool FPressionado = false;
};

}  // namespace quadrel
