#pragma once
// How GDI's drawing calls become geometry, whatever draws them (a QPainter or the page's own PDF
// writer): its pens, its colours, its figure outlines, bars of a painted bitmap, and whether a
// text's ink stays inside its clip.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "render/Superficie.h"

namespace quadrel {

// 0xRRGGBB of a colour, system colours (0xFF0000nn) by today's Windows defaults.
std::uint32_t CorRgb(TColor cor);

enum class TTracoGdi : std::uint8_t { Nenhum, Cheio, Tracos, Pontos, TracoPonto, TracoPontoPonto };

// The pen GDI draws with: width 0 is the device's one-pixel pen; wider pens are solid, with
// round ends and joins. `Recuo` is how far an inside-frame pen pulls a figure in.
struct TCanetaGdi {
  TTracoGdi Traco = TTracoGdi::Cheio;
  int Largura = 0;
  bool Redonda = false;
  std::uint32_t Cor = 0;  // 0xRRGGBB
  int Recuo = 0;
};
TCanetaGdi CanetaGdiDe(TPenStyle estilo, int largura, TColor cor);

// A dashed pen's pattern, in pen widths (dash, gap, ...), as Qt's pen styles have it; empty for
// solid and no pen.
std::span<const double> TracejadoGdi(TTracoGdi traco);

// The outline a GDI figure call draws for (l, t, r, b): right and bottom edges excluded.
TRetanguloReal ContornoFiguraGdi(const TRetangulo& r, int recuo);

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

// The box the ink of a text drawn at (x, y) may cover: `antes` and `depois` reach past its
// advance `largura` (TintaAntes, TintaDepois), `altura` is its cell, and the whole is turned by
// `escapamento` tenths of a degree about (x, y); whole units outward. A clip that holds it
// (right and bottom exclusive, as TRetangulo is) can be left out.
TRetangulo CaixaTinta(int antes, int largura, int depois, int altura, int x, int y,
                      int escapamento);
bool Contem(const TRetangulo& recorte, const TRetangulo& caixa);

}  // namespace quadrel
