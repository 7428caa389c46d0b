#pragma once
// The page view's arithmetic: zoom, picture and panel sizes, the item frame and its way back to
// millimetres, the pointer read-out and the choice of an item by a click. No widgets: the page
// panel calls these and tests drive them directly.
//
// Margins: the page draws every item shifted by its layout's top and left margins, so the frame,
// the frame's way back and the click test follow the drawn item (what users drag is what they
// see), and the read-out shows millimetres of the page. With zero margins nothing is shifted.
#include <QRect>
#include <QSize>
#include <string>
#include <string_view>
#include <vector>

#include "model/Layout.h"

namespace quadrel {

// The zoom percentage typed or chosen: the number formed by the text's digits, 0 or below
// counting as 1. Fails with EConversao when that number exceeds 2147483647.
int ZoomDoTexto(std::string_view win1252);

// The page picture of a layout in pixels: round(3.78 x page size); a page without a size is an
// A4 portrait page.
QSize TamanhoFiguraPagina(const TloLayout& layout);

// The page panel inside a scroll box of outer size `caixa`: the picture scaled to `zoom`
// percent, centred on an axis where it fits with 20 pixels to spare and 1 pixel from the edge
// where it does not. Sizes beyond what a widget can take are held at that limit.
QRect GeometriaPainelPagina(QSize figura, int zoom, QSize caixa);

struct TMargensMM {
  double Superior = 0;
  double Esquerda = 0;
};
// The margins of the item's layout; none for an item outside a layout.
TMargensMM MargensDoItem(const TItemLayout& item);

// The item frame in the page panel's coordinates: the drawn rectangle at `zoom` percent, 3 pixels
// beyond it on every side.
QRect GeometriaQuadroItem(const TloPosicao& posicao, const TMargensMM& margens, int zoom);

// Writes a frame's final rectangle back as the item's position, to 0.1 mm: Top, Left, Right
// and Bottom in that order, width and height added to the new Top and Left. A frame that was not
// moved snaps the item to the screen pixels of that zoom.
void PosicionaPeloQuadro(const QRect& quadro, const TMargensMM& margens, int zoom,
                         TloPosicao& posicao);

// The pointer over the page picture, in its pixels and in page millimetres (0.1 mm).
struct TPonteiroPagina {
  int X = 0;
  int Y = 0;
  double XMM = 0;
  double YMM = 0;
};
TPonteiroPagina PonteiroNaPagina(int x, int y, int zoom);
// "X: 100   Y: 20   X(mm): 73,5   Y(mm): 14,7" (Windows-1252, the regional decimal separator).
std::string TextoPonteiro(const TPonteiroPagina& ponteiro);

// The place in `itens` (the item nodes in display order) of the item a click at page
// millimetres (xmm, ymm) selects: the smallest (width plus height) whose drawn rectangle grown by
// 1 mm holds the point, edges included, the first on a tie; -1 when none does.
int EscolheItemNoPonto(const std::vector<const TItemLayout*>& itens, double xmm, double ymm);

}  // namespace quadrel
