#pragma once
// What a person would see on a drawn image: where the ink is.
#include <QImage>
#include <QRect>

namespace quadrel::teste {

// A white image of the given size, ready to draw on.
inline QImage ImagemBranca(int largura, int altura) {
  QImage i(largura, altura, QImage::Format_RGB32);
  i.fill(Qt::white);
  return i;
}

inline bool Escuro(QRgb p) {
  return qGray(p) < 128;
}

// Bounding box of the dark pixels inside `area` (the whole image when empty); null when none.
inline QRect CaixaEscura(const QImage& img, QRect area = {}) {
  area = area.isNull() ? img.rect() : area.intersected(img.rect());
  QRect caixa;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (Escuro(img.pixel(x, y))) caixa |= QRect(x, y, 1, 1);
  return caixa;
}

inline int ContaSe(const QImage& img, QRect area, bool (*teste)(QRgb)) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += teste(img.pixel(x, y));
  return n;
}

}  // namespace quadrel::teste
