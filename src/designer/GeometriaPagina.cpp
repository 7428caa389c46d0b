/*
 * Converts between the layout's millimetres and the designer's pixels at a zoom given as a
 * percentage. It sizes and centres the page panel, turns an item's position into its selection
 * frame and a moved frame back into a position, and finds the item under the pointer. Every
 * conversion uses the graphic report's units per millimetre; pixel results are rounded with
 * ArredondaPar and millimetre results to 0.1 mm. Item positions are relative to the layout's top
 * and left margins, which are added going to pixels and taken off coming back.
 */
#include "designer/GeometriaPagina.h"

#include <algorithm>
#include <cstdint>

#include "model/Papel.h"
#include "platform/qt/PaginaQt.h"
#include "util/Arredonda.h"
#include "util/FormatoNumero.h"
#include "util/Texto.h"

namespace quadrel {

namespace {
// The same for every report kind.
long double PixelsPorMM() {
  return UnidadesPorMM(trGrafico);
}

// Qt's own bound on a widget's width and height.
constexpr std::int64_t kMaiorLadoWidget = 16777215;

// A 794-pixel side at zoom 150 gives 794 × 150 / 100 = 1191; the result is kept between 0 and the
// widget limit.
int LadoNoZoom(int pixels, int zoom) {
  // The product is a 32-bit integer as long as the zoom is supported; beyond that the panel
  // keeps the widget limit instead of wrapping round.
  const std::int64_t produto = static_cast<std::int64_t>(pixels) * zoom;
  return static_cast<int>(
      std::clamp<std::int64_t>(ArredondaPar(produto / 100.0L), 0, kMaiorLadoWidget));
}

int PosicaoNaCaixa(int lado, int caixa) {
  // A side within 20 pixels of the box, or larger, sits at 1; otherwise it is centred, a 600 side
  // in a 1000 box starting at 200.
  if (lado > caixa - 20) return 1;
  return static_cast<int>(ArredondaPar(caixa / 2.0L - lado / 2.0L));
}

int PixelsDeMM(long double mm, int zoom) {
  return static_cast<int>(ArredondaPar(PixelsPorMM() * mm * zoom / 100));
}

// The inverse of PixelsDeMM without its rounding, so pointer and frame readings keep their
// fractions until ArredondaDecimo.
long double MMDePixels(long double pixels, int zoom) {
  return pixels / zoom * 100 / PixelsPorMM();
}
}  // namespace

int ZoomDoTexto(std::string_view win1252) {
  const int z = InteiroDosDigitos(win1252);
  // A zoom of zero or less becomes 1, so MMDePixels can divide by it.
  return z <= 0 ? 1 : z;
}

QSize TamanhoFiguraPagina(const TloLayout& layout) {
  const TTamanho u = UnidadesDaPagina(PaginaDoLayout(layout));
  return {u.Largura, u.Altura};
}

QRect GeometriaPainelPagina(QSize figura, int zoom, QSize caixa) {
  const int altura = LadoNoZoom(figura.height(), zoom);
  const int largura = LadoNoZoom(figura.width(), zoom);
  return {PosicaoNaCaixa(largura, caixa.width()), PosicaoNaCaixa(altura, caixa.height()), largura,
          altura};
}

TMargensMM MargensDoItem(const TItemLayout& item) {
  const TloLayout* layout = LayoutDoItem(item);
  if (!layout) return {};
  return {layout->MargemSuperiorMM, layout->MargemEsquerdaMM};
}

QRect GeometriaQuadroItem(const TloPosicao& p, const TMargensMM& m, int zoom) {
  const long double top = static_cast<long double>(p.Top) + m.Superior;
  const long double left = static_cast<long double>(p.Left) + m.Esquerda;
  // The frame is the item's rectangle grown by 3 pixels on every side: moved 3 up and left, 6
  // wider and taller.
  return {PixelsDeMM(left, zoom) - 3, PixelsDeMM(top, zoom) - 3,
          PixelsDeMM(static_cast<long double>(p.Right) - p.Left, zoom) + 6,
          PixelsDeMM(static_cast<long double>(p.Bottom) - p.Top, zoom) + 6};
}

void PosicionaPeloQuadro(const QRect& quadro, const TMargensMM& m, int zoom, TloPosicao& p) {
  // The inverse of GeometriaQuadroItem: the 3-pixel border comes off, then the margins; width and
  // height are rounded on their own and added to the rounded Left and Top, so each size stays a
  // whole tenth of a millimetre.
  p.Top = ArredondaDecimo(static_cast<double>(MMDePixels(quadro.top() + 3, zoom) - m.Superior));
  p.Left = ArredondaDecimo(static_cast<double>(MMDePixels(quadro.left() + 3, zoom) - m.Esquerda));
  p.Right = ArredondaDecimo(static_cast<double>(MMDePixels(quadro.width() - 6, zoom))) + p.Left;
  p.Bottom = ArredondaDecimo(static_cast<double>(MMDePixels(quadro.height() - 6, zoom))) + p.Top;
}

TPonteiroPagina PonteiroNaPagina(int x, int y, int zoom) {
  return {x, y, ArredondaDecimo(static_cast<double>(MMDePixels(x, zoom))),
          ArredondaDecimo(static_cast<double>(MMDePixels(y, zoom)))};
}

std::string TextoPonteiro(const TPonteiroPagina& p) {
  return "X: " + std::to_string(p.X) + "   Y: " + std::to_string(p.Y) +
         "   X(mm): " + NumeroGeral(p.XMM) + "   Y(mm): " + NumeroGeral(p.YMM);
}

// Among the items whose rectangle, grown by 1 mm on each side, holds the point, the one with the
// smallest width plus height wins; on a tie the first stays, as only a strictly smaller size
// replaces it. -1 when none holds it.
int EscolheItemNoPonto(const std::vector<const TItemLayout*>& itens, double xmm, double ymm) {
  int escolhido = -1;
  double menor = 0;
  for (int i = 0; i < static_cast<int>(itens.size()); ++i) {
    const TloPosicao& p = itens[static_cast<std::size_t>(i)]->Posicao;
    const TMargensMM m = MargensDoItem(*itens[static_cast<std::size_t>(i)]);
    if (p.Left + m.Esquerda - 1 > xmm || p.Right + m.Esquerda + 1 < xmm ||
        p.Top + m.Superior - 1 > ymm || p.Bottom + m.Superior + 1 < ymm)
      continue;
    const double tamanho = (p.Right - p.Left) + (p.Bottom - p.Top);
    // A flag, not a sentinel size: an item drawn inside out may measure -1.
    if (escolhido < 0 || menor > tamanho) {
      menor = tamanho;
      escolhido = i;
    }
  }
  return escolhido;
}

}  // namespace quadrel
