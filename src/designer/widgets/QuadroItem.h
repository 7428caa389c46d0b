#pragma once
// The item frame: a transparent outline over the page that the user drags by its inside to move
// it, or by a 2-pixel band along its edges and corners to resize it.
#include <QRect>
#include <QWidget>
#include <cstdint>

namespace quadrel {

class TQuadroItem : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kFaixa = 2;  // the grab band along edges and corners

  explicit TQuadroItem(QWidget* parent = nullptr);

 signals:
  // When the button is released, with the final rectangle in the parent's coordinates, a
  // negative width or height already turned round. A press and release inside without moving
  // also reports a move.
  void Movido(const QRect& quadro);
  void Dimensionado(const QRect& quadro);

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;

 private:
  // Which edges a drag moves.
  enum TBorda : std::uint8_t {
    boNenhuma = 0,
    boEsquerda = 1,
    boTopo = 2,
    boDireita = 4,
    boBase = 8
  };
  std::uint8_t BordasEm(QPoint ponto) const;
  static Qt::CursorShape PonteiroDas(std::uint8_t bordas);
  // The rectangle being dragged, its edges possibly crossed, turned round.
  QRect Normalizado() const;

  bool FArrastando = false;
  std::uint8_t FBordas = boNenhuma;
  QPointF FInicio;  // global position of the press
  QRect FOriginal;  // geometry at the press
  int FEsquerda = 0, FTopo = 0, FDireita = 0, FBase = 0;
};

}  // namespace quadrel
