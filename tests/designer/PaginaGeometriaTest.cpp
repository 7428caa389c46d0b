// The page view's arithmetic: every number the view shows or stores comes from here.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../util/RegionaisTeste.h"
#include "designer/GeometriaPagina.h"
#include "util/Erro.h"

namespace quadrel {
namespace {

TEST(PaginaGeometria, ZoomDoTexto) {
  struct TCaso {
    const char* razao;
    const char* texto;
    int zoom;
  };
  // Only the digits count: "150%" gives 150 and "1,5" gives 15, while an empty result or 0 becomes
  // 1.
  const TCaso casos[] = {
      {"plain number", "36", 36},
      {"only digits count", "150%", 150},
      {"a decimal comma is not a separator", "1,5", 15},
      {"empty counts as 0, which becomes 1", "", 1},
      {"no digits", "abc", 1},
      {"zero becomes 1", "0", 1},
      {"largest 32-bit value", "2147483647", 2147483647},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.razao);
    EXPECT_EQ(ZoomDoTexto(c.texto), c.zoom);
  }
  // try/catch is used instead of EXPECT_THROW so the message can be checked as well; it quotes the
  // digits with a 0 in front.
  try {
    ZoomDoTexto("2147483648%");
    ADD_FAILURE() << "no error";
  } catch (const EConversao& e) {
    EXPECT_EQ(e.Mensagem(), "'02147483648' is not a valid integer value");
  }
}

TEST(PaginaGeometria, TamanhoDaFigura) {
  TloLayout layout(nullptr);
  SCOPED_TRACE("a page without a size is an A4 portrait page");
  // A page without a size is drawn like A4 portrait: 209.99958 x 3.78 = 793.8, which rounds to 794
  // pixels wide, and 296.99966 x 3.78 = 1122.6, which rounds to 1123 high; landscape swaps the
  // two.
  EXPECT_EQ(TamanhoFiguraPagina(layout), QSize(794, 1123));
  layout.SetPapel(TXaTipoPapel::A4);
  EXPECT_DOUBLE_EQ(layout.PagLarguraMM(), 209.99958);
  EXPECT_EQ(TamanhoFiguraPagina(layout), QSize(794, 1123));
  layout.SetOrientacao(poPaisagem);
  EXPECT_EQ(TamanhoFiguraPagina(layout), QSize(1123, 794));
}

TEST(PaginaGeometria, PainelNoZoomENaCaixa) {
  struct TCaso {
    const char* razao;
    QSize figura;
    int zoom;
    QSize caixa;
    QRect painel;
  };
  const QSize a4(794, 1123);
  // The picture is scaled by zoom / 100: 794 x 0.36 = 285.8 gives 286. Centring puts it at (457 -
  // 286) / 2 = 85.5, and 22 on the other axis; an empty picture sits at 457 / 2 = 228.5, which
  // rounds to 228.
  const TCaso casos[] = {
      {"A4 at 36 is centred; 85.5 rounds to the even 86", a4, 36, {457, 448}, {86, 22, 286, 404}},
      {"too large on both axes: 1 pixel from the edges", a4, 100, {457, 448}, {1, 1, 794, 1123}},
      {"exactly 20 pixels to spare still centres", a4, 36, {306, 424}, {10, 10, 286, 404}},
      {"19 pixels to spare do not", a4, 36, {305, 423}, {1, 1, 286, 404}},
      {"no picture: nothing, centred", {}, 36, {457, 448}, {228, 224, 0, 0}},
      {"products beyond 32 bits stop at the widget limit",
       a4,
       2147483647,
       {457, 448},
       {1, 1, 16777215, 16777215}},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.razao);
    EXPECT_EQ(GeometriaPainelPagina(c.figura, c.zoom, c.caixa), c.painel);
  }
}

TEST(PaginaGeometria, QuadroDoItemEDeVolta) {
  TloPosicao item;
  item.Left = 20;
  item.Top = 10;
  item.Right = 60;
  item.Bottom = 15;
  struct TCaso {
    const char* razao;
    TMargensMM margens;
    int zoom;
    QRect quadro;
    double top, left, right, bottom;  // stored after the unchanged frame is reported
  };
  // The frame is Round(mm x 3.78 x zoom / 100) - 3. At zoom 36, Left 20 gives Round(27.2) - 3 =
  // 24; back, (11 + 3) / 36 x 100 / 3.78 = 10.29 is stored as 10.3. At zoom 100, Top 10 gives 38 -
  // 3 = 35.
  const TCaso casos[] = {
      {"zoom 100: the frame snaps the item to screen pixels",
       {},
       100,
       {73, 35, 157, 25},
       10.1,
       20.1,
       60,
       15.1},
      {"zoom 36", {}, 36, {24, 11, 60, 13}, 10.3, 19.8, 59.5, 15.4},
      // Drawn at 15 x 30 mm: 3.78 x 30 = 113.4 gives 113 pixels, so Left comes back as 19.9.
      {"margins shift the frame to where the item is drawn",
       {5, 10},
       100,
       {110, 54, 157, 25},
       10.1,
       19.9,
       59.8,
       15.1},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.razao);
    const QRect quadro = GeometriaQuadroItem(item, c.margens, c.zoom);
    EXPECT_EQ(quadro, c.quadro);
    TloPosicao volta;
    PosicionaPeloQuadro(quadro, c.margens, c.zoom, volta);
    EXPECT_DOUBLE_EQ(volta.Top, c.top);
    EXPECT_DOUBLE_EQ(volta.Left, c.left);
    EXPECT_DOUBLE_EQ(volta.Right, c.right);
    EXPECT_DOUBLE_EQ(volta.Bottom, c.bottom);
  }
}

TEST(PaginaGeometria, QuadroAlemDaBordaDaNegativos) {
  TloPosicao p;
  // Positions beyond the page's left edge stay negative; y -3 + 3 = 0 gives Top 0, and Right keeps
  // the 9 mm width beyond Left.
  PosicionaPeloQuadro(QRect(-30, -3, 40, 6), {}, 100, p);
  EXPECT_DOUBLE_EQ(p.Left, -7.1);  // -27 / 3.78 = -7.14
  EXPECT_DOUBLE_EQ(p.Top, 0);
  EXPECT_DOUBLE_EQ(p.Right, 9.0 - 7.1);
  EXPECT_DOUBLE_EQ(p.Bottom, 0);
}

TEST(PaginaGeometria, LeituraDoPonteiro) {
  TRegionaisDoTeste regionais;
  const TPonteiroPagina p = PonteiroNaPagina(100, 20, 36);
  // The pixel is taken back to millimetres and rounded to one decimal: 20 / 36 x 100 / 3.78 =
  // 14.697 gives 14.7.
  EXPECT_DOUBLE_EQ(p.XMM, 73.5);  // 100 / 36 x 100 / 3.78 = 73.486
  EXPECT_DOUBLE_EQ(p.YMM, 14.7);
  // The regional settings set during the test give the decimal comma, and whole millimetres such
  // as 378 / 3.78 = 100 are shown without decimals.
  EXPECT_EQ(TextoPonteiro(p), "X: 100   Y: 20   X(mm): 73,5   Y(mm): 14,7");
  EXPECT_EQ(TextoPonteiro(PonteiroNaPagina(0, 378, 100)), "X: 0   Y: 378   X(mm): 0   Y(mm): 100");
}

// Items of one section in display order, with the layout's margins.
struct TPaginaItens {
  TloLayout layout{nullptr};
  // Items are made under a section of this layout so the layout's margins apply to them; layout is
  // declared first so it exists before the section.
  TloSessao* sessao = new TloSessao(&layout);
  std::vector<const TItemLayout*> itens;

  void Item(double left, double top, double right, double bottom) {
    auto* item = new TItemLayout(sessao);
    item->Posicao.Left = left;
    item->Posicao.Top = top;
    item->Posicao.Right = right;
    item->Posicao.Bottom = bottom;
    itens.push_back(item);
  }
};

TEST(PaginaGeometria, EscolhaPorClique) {
  TPaginaItens p;
  p.Item(10, 10, 100, 100);  // large
  p.Item(40, 40, 50, 50);    // small, inside the large one
  p.Item(120, 10, 130, 20);  // same size as the next
  p.Item(120, 10, 130, 20);
  struct TCaso {
    const char* razao;
    double x, y;
    int escolhido;
  };
  // The result is an index into the list, or -1. A point up to 1 mm outside an item still picks
  // it, the smallest area wins, and of equal items the first one wins.
  const TCaso casos[] = {
      {"small over large", 45, 45, 1},
      {"only the large one", 20, 20, 0},
      {"0.8 mm left of an edge still selects", 9.2, 50, 0},
      {"exactly 1 mm outside: edges count", 9, 50, 0},
      {"1.2 mm outside does not", 8.8, 50, -1},
      {"1.2 mm below does not", 125, 21.2, -1},
      {"a tie keeps the first in display order", 125, 15, 2},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.razao);
    EXPECT_EQ(EscolheItemNoPonto(p.itens, c.x, c.y), c.escolhido);
  }
}

TEST(PaginaGeometria, EscolhaPorCliqueComMargens) {
  TPaginaItens p;
  p.layout.MargemSuperiorMM = 10;
  p.layout.MargemEsquerdaMM = 5;
  // The margins move the item, so the 1 mm tolerance is measured from its drawn edges: 4.2 is 0.8
  // mm outside and picks it, while 3.8 is 1.2 mm outside and does not.
  p.Item(0, 0, 20, 20);  // drawn from (5, 10) to (25, 30)
  EXPECT_EQ(EscolheItemNoPonto(p.itens, 4.2, 9.2), 0);
  EXPECT_EQ(EscolheItemNoPonto(p.itens, 25.8, 30.8), 0);
  EXPECT_EQ(EscolheItemNoPonto(p.itens, 3.8, 15), -1);
  EXPECT_EQ(EscolheItemNoPonto(p.itens, 15, 31.2), -1);
}

}  // namespace
}  // namespace quadrel
