#pragma once
// How the drawing calls of the surface become geometry, whatever writes it (a QPainter or the
// page's own PDF writer): GDI's pens, its figure outlines, bars of a painted bitmap, and whether
// a text's ink stays inside its clip.
#include <QPen>
#include <QRect>
#include <QRectF>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/FonteQt.h"
#include "render/Superficie.h"

namespace quadrel {

// The pen GDI draws with; `recuo` is how far an inside-frame pen pulls a figure in.
QPen CanetaGdi(TPenStyle estilo, int largura, TColor cor, int& recuo);

// The outline a GDI figure call draws for (l, t, r, b): right and bottom edges excluded.
QRectF ContornoFigura(const TRetangulo& r, int recuo);

struct TFaixa {
  int X0, X1, Y0, Y1;
  std::uint32_t Cor;
};
// Runs of one colour over groups of identical rows: a barcode is a handful of rectangles. False
// when the bitmap has so many runs that it is a picture rather than bars.
bool FaixasDoBitmap(const TBitmap& b, std::vector<TFaixa>& faixas);

// Control characters take no room when text is drawn, and a reader of the output would take line
// breaks for spaces or refuse the others (SVG is XML): the text without them, copied into
// `guarda` only when there is one. A tab keeps its place.
std::string_view SemControles(std::string_view texto, std::string& guarda);

// The box the ink of the text drawn at (x, y) may cover, turned by `escapamento` tenths of a
// degree: a clip that holds it can be left out.
QRect TintaTexto(TFonteQt& fonte, int x, int y, int escapamento, std::string_view texto);

}  // namespace quadrel
