/*
 * Tests TSuperficieQt by drawing through a QPainter onto small QImages and checking where the dark
 * or coloured pixels land. Each test opens a painter on its own image, wraps it in a surface, and
 * sets a font, pen or brush before drawing. The painter is then ended, usually by leaving an inner
 * scope, so the drawing is finished before any pixel is read. Fonts come from the Fonte helper,
 * and ink boxes come from CaixaEscura and ContaSe in Pixels.h. The tests cover text metrics,
 * clipping, rotation, GDI-style pens, rounded corners, stretched bitmaps, QPicture replay and
 * glyph-run text.
 */
#include <gtest/gtest.h>

#include <QPicture>
#include <cmath>
#include <numbers>

#include "Pixels.h"
#include "platform/qt/SuperficieQt.h"

namespace quadrel {
namespace {

using teste::CaixaEscura;
using teste::ImagemBranca;

// Escapamento is in tenths of a degree, as the rotation test converts it. Colour 0x00FF0000 yields
// blue and 0x000000FF yields red, so the lowest byte of a TColor is red. Fields left unset keep
// TDescricaoFonte's defaults.
TDescricaoFonte Fonte(int altura, int escapamento = 0, TColor cor = clBlack) {
  TDescricaoFonte d;
  d.Face = "Tahoma";
  d.Altura = altura;
  d.Escapamento = escapamento;
  d.Cor = cor;
  return d;
}

// Reads as Left, Top, Right, Bottom and is far larger than any test image, so text written with it
// is never cut.
constexpr TRetangulo kTudo{0, 0, 10000, 10000};

// The surface must report Qt's own metrics for the same font: width is the horizontal advance and
// height is ascent plus descent. The single byte "\xC7" is compared with the UTF-8 "Ç", so
// MedeTexto converts from a single-byte encoding. Empty text keeps the full height with zero
// width.
TEST(SuperficieQt, TextExtentIsAdvanceByAscentPlusDescent) {
  QImage img = ImagemBranca(10, 10);
  QPainter p(&img);
  TSuperficieQt s(&p);
  s.DefineFonte(Fonte(-16));
  QFontMetrics m(FonteQt(Fonte(-16)));
  TTamanho t = s.MedeTexto("Quadrel \xC7");
  EXPECT_EQ(t.Altura, m.ascent() + m.descent());
  EXPECT_EQ(t.Largura, m.horizontalAdvance(QString::fromUtf8("Quadrel Ç")));
  EXPECT_EQ(s.MedeTexto(""), (TTamanho{0, t.Altura}));
  s.DefineFonte(Fonte(-32));
  EXPECT_GT(s.MedeTexto("Quadrel \xC7").Altura, t.Altura);
}

// A TFont styled fsBold reads back as weight 700. After the escapement is changed to 900 and the
// font applied again, the measured size must stay as before, because measurement is of the
// unturned cell.
TEST(SuperficieQt, CurrentFontReadsBackAndARotatedCopyKeepsItsMetrics) {
  QImage img = ImagemBranca(10, 10);
  QPainter p(&img);
  TSuperficieQt s(&p);
  TFont fonte;
  fonte.SetName("Courier New");
  fonte.SetHeight(-15);
  fonte.Style = EstiloDe(fsBold);
  s.DefineFonte(fonte);
  TTamanho antes = s.MedeTexto("abc");
  TDescricaoFonte d = s.FonteAtual();
  EXPECT_EQ(d.Altura, -15);
  EXPECT_EQ(d.Peso, 700);
  EXPECT_EQ(d.Face, "Courier New");
  EXPECT_EQ(d.Escapamento, 0);
  d.Escapamento = 900;
  s.DefineFonte(d);
  EXPECT_EQ(s.FonteAtual().Escapamento, 900);
  EXPECT_EQ(s.MedeTexto("abc"), antes);
}

// The image is filled red, so any white pixel means the surface painted an opaque background
// behind the text. Ink counts as strongly blue with little red.
TEST(SuperficieQt, TextHangsFromItsTopLeftPointWithoutBackground) {
  QImage img(120, 60, QImage::Format_RGB32);
  img.fill(Qt::red);
  {
    QPainter p(&img);
    TSuperficieQt s(&p);
    s.DefinePincelVazio();
    s.DefineFonte(Fonte(-20, 0, 0x00FF0000));  // blue
    s.EscreveTexto(20, 30, kTudo, "HH");
  }
  QRect tinta;
  int brancos = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      QColor c = img.pixelColor(x, y);
      if (c.blue() > 200 && c.red() < 60) tinta |= QRect(x, y, 1, 1);
      brancos += c == Qt::white;
    }
  EXPECT_EQ(brancos, 0) << "a background was painted";
  ASSERT_FALSE(tinta.isNull());
  QFontMetrics m(FonteQt(Fonte(-20)));
  // The point (20,30) is the top-left of the text cell. Ink may start up to 3 pixels to its right
  // because of the side bearing. Its top lies no lower than where capitals begin (ascent minus
  // capHeight, plus 1 pixel of slack). "HH" has no descenders, so nothing passes the baseline at
  // 30 + ascent.
  EXPECT_GE(tinta.left(), 20);
  EXPECT_LE(tinta.left(), 23);
  EXPECT_GE(tinta.top(), 30);
  EXPECT_LE(tinta.top(), 30 + m.ascent() - m.capHeight() + 1);
  EXPECT_LE(tinta.bottom(), 30 + m.ascent());
}

// The rectangle {10,10,40,20} excludes its right and bottom edges, so it covers x 10..39 and y
// 10..19, which is QRect(10,10,30,10). The second call has Left equal to Right, so its zero-width
// clip lets nothing through.
TEST(SuperficieQt, TextIsClippedToItsRectangle) {
  QImage img = ImagemBranca(100, 60);
  {
    QPainter p(&img);
    TSuperficieQt s(&p);
    s.DefineFonte(Fonte(-30));
    s.EscreveTexto(10, 10, {10, 10, 40, 20}, "WWWWWWWW");
    s.EscreveTexto(10, 40, {50, 40, 50, 60}, "WWWWWWWW");  // empty rectangle: nothing
  }
  QRect caixa = CaixaEscura(img);
  ASSERT_FALSE(caixa.isNull());
  EXPECT_TRUE(QRect(10, 10, 30, 10).contains(caixa))
      << caixa.x() << "," << caixa.y() << " " << caixa.width() << "x" << caixa.height();
}

// Glyphs of italic faces reach past the text's advance; the rectangle still cuts them off.
TEST(SuperficieQt, OverhangingInkIsClippedAtTheEdges) {
  TDescricaoFonte d = Fonte(-30);
  d.Italico = true;
  // Draws italic "jjf" at x 50 with the given clip, stores the measured size in t and returns the
  // ink box. p.end() runs before the pixels are read.
  auto desenha = [&](const TRetangulo& recorte, TTamanho& t) {
    QImage img = ImagemBranca(200, 80);
    QPainter p(&img);
    TSuperficieQt s(&p);
    s.DefineFonte(d);
    t = s.MedeTexto("jjf");
    s.EscreveTexto(50, 20, recorte, "jjf");
    p.end();
    return CaixaEscura(img);
  };
  TTamanho t;
  QRect livre = desenha(kTudo, t);
  // Guards the premise: unclipped, the italic ink must start left of 50 and reach past 50 plus the
  // advance. Otherwise the edge checks below would pass trivially.
  ASSERT_TRUE(livre.left() < 50 && livre.right() >= 50 + t.Largura) << "no overhang to test";
  // Each edge alone: the rest of the rectangle leaves room.
  QRect esquerda = desenha({50, 0, 50 + t.Largura + 30, 80}, t);
  // Only the left edge cuts here, since the right bound sits 30 past the advance. The ink must
  // begin exactly at column 50.
  EXPECT_EQ(esquerda.left(), 50);
  QRect direita = desenha({20, 0, 50 + t.Largura, 80}, t);
  // The right edge is exclusive, so the last inked column is 50 + Largura - 1.
  EXPECT_EQ(direita.right(), 50 + t.Largura - 1);
}

// Rotation turns the text about its top-left point, counter-clockwise on the page.
TEST(SuperficieQt, RotatedTextStaysInTheBoxOfItsTurnedCell) {
  // Escapements are in tenths of a degree, and -900 turns the same way as 2700. The lambda is
  // invoked at once, so an ASSERT failure ends only the current escapement.
  for (int escapamento : {0, 450, 900, 1800, 2700, -900})
    [&] {
      SCOPED_TRACE("escapement " + std::to_string(escapamento));
      QImage img = ImagemBranca(240, 240);
      TTamanho t;
      const int x = 120, y = 120;
      {
        QPainter p(&img);
        TSuperficieQt s(&p);
        s.DefineFonte(Fonte(-20, escapamento));
        t = s.MedeTexto("Quadrel");
        s.EscreveTexto(x, y, kTudo, "Quadrel");
      }
      // Converts tenths of a degree to radians, for example 450 → 45° → π/4.
      const double a = escapamento / 10.0 * std::numbers::pi / 180;
      QRectF esperada;
      for (auto [px, py] :
           {std::pair{0, 0}, {t.Largura, 0}, {0, t.Altura}, {t.Largura, t.Altura}}) {
        // Turns each corner of the unturned cell (Largura by Altura, hanging from x,y)
        // counter-clockwise on a y-down page, which is why px·sin is subtracted from y. At 900,
        // the corner (Largura,0) lands at (120, 120 − Largura).
        QPointF q(x + px * std::cos(a) + py * std::sin(a), y - px * std::sin(a) + py * std::cos(a));
        // A zero-sized QRectF counts as null and united would ignore it, so each corner gets a
        // tiny size.
        esperada = esperada.isNull() ? QRectF(q, QSizeF(0.01, 0.01))
                                     : esperada.united(QRectF(q, QSizeF(0.01, 0.01)));
      }
      QRect caixa = CaixaEscura(img);
      ASSERT_FALSE(caixa.isNull()) << escapamento;
      // Two pixels of slack absorb antialiasing and rounding at the rotated edges.
      EXPECT_TRUE(esperada.adjusted(-2, -2, 2, 2).contains(QRectF(caixa)))
          << escapamento << ": ink " << caixa.x() << "," << caixa.y() << " " << caixa.width() << "x"
          << caixa.height();
      // The ink fills most of the turned text's span: it did turn.
      EXPECT_GT(caixa.width(), esperada.width() * 0.5) << escapamento;
      // The height threshold is lower than the width threshold because glyph ink does not fill the
      // descent and leading of the cell.
      EXPECT_GT(caixa.height(), esperada.height() * 0.4) << escapamento;
    }();
}

// At 900 the text runs upward from (40,100). The clip {40,60,70,100} is applied on page axes, not
// turned with the text, so the ink must stay inside it while still spanning more than 30 pixels
// vertically.
TEST(SuperficieQt, ClipStaysUprightForRotatedText) {
  QImage img = ImagemBranca(100, 120);
  {
    QPainter p(&img);
    TSuperficieQt s(&p);
    s.DefineFonte(Fonte(-20, 900));
    s.EscreveTexto(40, 100, {40, 60, 70, 100}, "Quadrel Quadrel");
  }
  QRect caixa = CaixaEscura(img);
  ASSERT_FALSE(caixa.isNull());
  EXPECT_TRUE(QRect(40, 60, 30, 40).contains(caixa));
  EXPECT_GT(caixa.height(), 30);  // runs upwards along the clip
}

// One row of the pen table: pen style and width, the box all ink must fall in, and whether ink
// leaves the rectangle.
struct TCasoCaneta {
  const char* Nome;
  TPenStyle Estilo;
  int Largura;
  QRect TintaDentroDe;  // null: no ink at all
  bool PassaDaBorda;    // ink outside the rectangle (10,10)-(50,40)
};

// The rectangle {10,10,50,40} outlines x 10..49 and y 10..39. Widths 0 and 1 both give a one-pixel
// line inside that box. psClear draws nothing. psInsideFrame of width 6 keeps the whole stroke
// inside. A width-6 solid pen is centred on the outline, 3 pixels each way, reaching x 5..54 and y
// 5..44. The left edge at (10,25) must be inked, and the centre (30,25) stays white because the
// brush is empty.
TEST(SuperficieQt, PensFollowGdiRules) {
  const TCasoCaneta casos[] = {
      {"cosmetic", psSolid, 0, QRect(QPoint(10, 10), QPoint(49, 39)), false},
      {"one unit", psSolid, 1, QRect(QPoint(10, 10), QPoint(49, 39)), false},
      {"clear", psClear, 3, QRect(), false},
      {"inside frame", psInsideFrame, 6, QRect(QPoint(10, 10), QPoint(49, 39)), false},
      {"wide, centred", psSolid, 6, QRect(QPoint(5, 5), QPoint(54, 44)), true},
  };
  for (const auto& c : casos) {
    QImage img = ImagemBranca(60, 50);
    {
      QPainter p(&img);
      TSuperficieQt s(&p);
      s.DefinePincelVazio();
      s.DefineCaneta(c.Estilo, c.Largura, clBlack);
      s.Retangulo({10, 10, 50, 40});
    }
    QRect caixa = CaixaEscura(img);
    if (c.TintaDentroDe.isNull()) {
      EXPECT_TRUE(caixa.isNull()) << c.Nome;
      continue;
    }
    EXPECT_TRUE(c.TintaDentroDe.contains(caixa)) << c.Nome;
    EXPECT_EQ(!QRect(QPoint(10, 10), QPoint(49, 39)).contains(caixa), c.PassaDaBorda) << c.Nome;
    EXPECT_TRUE(teste::Escuro(img.pixel(10, 25))) << c.Nome << ": left edge";
    EXPECT_FALSE(teste::Escuro(img.pixel(30, 25))) << c.Nome << ": filled";
  }
}

// Samples row 10 from x 5 to 74, which is 70 pixels. A one-unit dashed pen must leave gaps
// (between 20 and 65 red pixels), while a 3-unit dashed pen must cover all 70, matching GDI
// drawing wide dashed pens solid.
TEST(SuperficieQt, NarrowDashedPensHaveGapsAndWideOnesAreSolid) {
  for (int largura : {1, 3}) {
    QImage img = ImagemBranca(80, 20);
    {
      QPainter p(&img);
      TSuperficieQt s(&p);
      s.DefineCaneta(psDash, largura, 0x000000FF);
      s.Linha({5, 10}, {75, 10});
    }
    int vermelhos = 0;
    for (int x = 5; x < 75; ++x) {
      QColor c = img.pixelColor(x, 10);
      vermelhos += c.red() > 200 && c.green() < 60;
    }
    if (largura == 1) {
      EXPECT_GT(vermelhos, 20);
      EXPECT_LT(vermelhos, 65);
    } else {
      EXPECT_EQ(vermelhos, 70);
    }
  }
}

// With 10 by 10 corner rounding, the corner pixel (10,10) stays white while the middles of the top
// and left edges are inked. Nothing may leave the rectangle.
TEST(SuperficieQt, RoundedRectangleCutsItsCorners) {
  QImage img = ImagemBranca(60, 50);
  {
    QPainter p(&img);
    TSuperficieQt s(&p);
    s.DefinePincelVazio();
    s.DefineCaneta(psSolid, 1, clBlack);
    s.RetanguloArredondado({10, 10, 50, 40}, 10, 10);
  }
  EXPECT_FALSE(teste::Escuro(img.pixel(10, 10)));
  EXPECT_TRUE(teste::Escuro(img.pixel(30, 10)));
  EXPECT_TRUE(teste::Escuro(img.pixel(10, 25)));
  EXPECT_TRUE(QRect(QPoint(10, 10), QPoint(49, 39)).contains(CaixaEscura(img)));
}

// Fills the pixels row by row: 0 (black) where cor returns true, and 0xFFFFFF (white) elsewhere.
TBitmap Bitmap(int largura, int altura, auto cor) {
  TBitmap b(largura, altura);
  for (int y = 0; y < altura; ++y)
    for (int x = 0; x < largura; ++x) b.Pixels[y * largura + x] = cor(x, y) ? 0u : 0xFFFFFFu;
  return b;
}

// True for any pixel that is neither pure black nor pure white, which is the grey left by
// smoothing or blending.
bool SoPreto(QRgb p) {
  return (p & 0xFFFFFF) != 0 && (p & 0xFFFFFF) != 0xFFFFFF;
}

// The scales are not always whole numbers: 3 columns onto 30 pixels gives 10 each, but 7 by 2 onto
// 31 by 33 does not divide evenly. Even with the caller's antialiasing hint on, every pixel must
// be black or white. The ink must stay inside the destination, whose right and bottom edges are
// exclusive.
TEST(SuperficieQt, StretchedBitmapsStayCrisp) {
  struct {
    const char* Nome;
    TBitmap Origem;
    TRetangulo Destino;
  } casos[] = {
      {"bars", Bitmap(3, 1, [](int x, int) { return x != 1; }), {10, 10, 40, 20}},
      {"uneven scale", Bitmap(7, 2, [](int x, int y) { return (x * 3 + y) % 2; }), {3, 5, 34, 38}},
      {"picture-like",
       Bitmap(200, 200, [](int x, int y) { return (x + y) % 2; }),
       {0, 0, 400, 400}},
  };
  for (auto& c : casos) {
    QImage img = ImagemBranca(400, 400);
    {
      QPainter p(&img);
      p.setRenderHint(QPainter::Antialiasing);  // a caller's hint must not blur modules
      TSuperficieQt s(&p);
      s.DesenhaBitmap(c.Destino, c.Origem);
    }
    EXPECT_EQ(teste::ContaSe(img, img.rect(), SoPreto), 0) << c.Nome << ": grey pixels";
    QRect caixa = CaixaEscura(img);
    EXPECT_TRUE(QRect(QPoint(c.Destino.Left, c.Destino.Top),
                      QPoint(c.Destino.Right - 1, c.Destino.Bottom - 1))
                    .contains(caixa))
        << c.Nome;
  }
  QImage img = ImagemBranca(50, 30);
  {
    QPainter p(&img);
    TSuperficieQt s(&p);
    s.DesenhaBitmap({10, 10, 40, 20}, casos[0].Origem);
  }
  // The "bars" source has columns 0 and 2 black. Stretched tenfold onto x 10..39, that gives black
  // at 10..19 and 30..39 and white at 20..29.
  for (int x = 10; x < 40; ++x) EXPECT_EQ(teste::Escuro(img.pixel(x, 15)), x < 20 || x >= 30) << x;
}

// The same drawing goes straight onto an image and into a QPicture that is then replayed at the
// origin. The text ink inside (25,25,90,30) may differ by 1 or 2 pixels.
TEST(SuperficieQt, RecordedPictureReplaysWhereItWasDrawn) {
  auto desenha = [](QPaintDevice* d) {
    QPainter p(d);
    TSuperficieQt s(&p);
    s.DefinePincelVazio();
    s.DefineCaneta(psSolid, 2, clBlack);
    s.Retangulo({20, 20, 120, 60});
    s.DefineFonte(Fonte(-18));
    s.EscreveTexto(30, 30, {22, 22, 118, 58}, "Quadrel");
  };
  QImage direta = ImagemBranca(200, 100);
  desenha(&direta);
  QPicture figura;
  desenha(&figura);
  QImage tocada = ImagemBranca(200, 100);
  {
    QPainter p(&tocada);
    p.drawPicture(0, 0, figura);
  }
  QRect a = CaixaEscura(direta, QRect(25, 25, 90, 30)),
        b = CaixaEscura(tocada, QRect(25, 25, 90, 30));
  ASSERT_FALSE(b.isNull());
  EXPECT_LE(std::abs(a.left() - b.left()), 1);
  EXPECT_LE(std::abs(a.top() - b.top()), 1);
  EXPECT_LE(std::abs(a.right() - b.right()), 2);
  // The whole-image boxes are set by the 2-unit frame, which must replay exactly where it was
  // drawn.
  EXPECT_EQ(CaixaEscura(direta), CaixaEscura(tocada));
}

// Text drawn as glyph runs (the page view's raster) must match Qt's own layout of the same text
// pixel for pixel: at the page's own size, shrunk as a zoom shows it, turned, clipped, in every
// face the layouts use and in every printable Windows-1252 character.
TEST(SuperficieQt, GlyphRunsDrawTheSamePixelsAsQtLayout) {
  struct TCaso {
    const char* Razao;
    double Escala;
    int Escapamento;
    const char* Face;
    int Peso;
    bool Italico;
  };
  const TCaso casos[] = {
      {"page size", 1.0, 0, "Tahoma", 400, false},
      {"zoom 36 shrinks unevenly", 284.0 / 794, 0, "MS Sans Serif", 400, false},
      {"zoom 150", 1.5, 0, "Courier New", 700, false},
      {"turned a quarter", 1.0, 900, "Tahoma", 400, true},
      {"turned and shrunk", 402.0 / 1123, 2700, "Arial", 700, false},
  };
  // Takes bytes 0x20 to 0xFF, skipping 0x7F and 0xAD, which gives 224 − 2 = 222 characters. The
  // last of the eight 28-byte lines is therefore only 26 long, because substr stops at the end.
  std::string todos;
  for (int c = 0x20; c < 0x100; ++c)
    if (c != 0x7F && c != 0xAD) todos += static_cast<char>(c);
  auto desenha = [&](const TCaso& caso, bool porGlifos) {
    // A transparent premultiplied image makes the comparison cover alpha too, not only colour.
    QImage img(500, 500, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The y factor is 1.001 times the x factor, so the two axes never share exactly one scale.
    p.scale(caso.Escala, caso.Escala * 1.001);
    TSuperficieQt s(&p);
    // The same drawing is made once with glyph runs and once without, so only the text path
    // differs between the two images.
    s.DefineTextoPorGlifos(porGlifos);
    TDescricaoFonte d = Fonte(-13, caso.Escapamento);
    d.Face = caso.Face;
    d.Peso = caso.Peso;
    d.Italico = caso.Italico;
    s.DefineFonte(d);
    for (int linha = 0; linha < 8; ++linha) {
      const std::string texto = todos.substr(linha * 28, 28);
      // Each line starts 3 pixels further right and 17 lower than the one before.
      s.EscreveTexto(150 + linha * 3, 20 + linha * 17, kTudo, texto);
    }
    // This clip cuts through the text, so clipping is compared between the two paths as well.
    s.EscreveTexto(10, 200, {12, 195, 60, 208}, "Recortado no meio");  // crosses its clip
    return img;
  };
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.Razao);
    const QImage layout = desenha(caso, false), glifos = desenha(caso, true);
    EXPECT_FALSE(CaixaEscura(layout).isNull());
    // QImage equality compares every pixel, so a single differing pixel fails the case.
    EXPECT_TRUE(layout == glifos);
  }
}

}  // namespace
}  // namespace quadrel
