#pragma once
// GDI's drawing rules (RegrasGdi) in Qt's terms, for the QPainter surface.
#include <QPen>
#include <QRect>
#include <QRectF>
#include <string_view>

#include "platform/pdf/RegrasGdi.h"
#include "platform/qt/FonteQt.h"
#include "render/Superficie.h"

namespace quadrel {

// The pen GDI draws with; `recuo` is how far an inside-frame pen pulls a figure in.
QPen CanetaGdi(TPenStyle estilo, int largura, TColor cor, int& recuo);

// The outline a GDI figure call draws for (l, t, r, b): right and bottom edges excluded.
QRectF ContornoFigura(const TRetangulo& r, int recuo);

// The box the ink of the text drawn at (x, y) may cover, turned by `escapamento` tenths of a
// degree: a clip that holds it can be left out.
QRect TintaTexto(TFonteQt& fonte, int x, int y, int escapamento, std::string_view texto);

}  // namespace quadrel
