// The page's own PDF writer against Qt's: the same ink and the same text, a face subset that
// keeps what the page uses, and Qt's engine for what the writer leaves to it.
#include <gtest/gtest.h>

#include <QFile>
#include <QPainterPath>
#include <QRawFont>
#include <QTemporaryDir>
#include <cstring>

#include "../comum/Zbar.h"
#include "Pdf.h"
#include "file/ArquivoLayout.h"
#include "file/SubconjuntoTrueType.h"
#include "model/Amostra.h"
#include "platform/pdf/DocumentoPdf.h"
#include "platform/qt/PaginaQt.h"
#include "platform/qt/Plataforma.h"
#include "render/Composicao.h"

namespace quadrel {
namespace {

// A value within rounding of zero, such as -0.00001 at 4 decimals, prints as "0" with no sign;
// trailing zeros go, so 2.0 gives "2"; 0.123456 rounds to "0.1235"; 1e20 is written out with no
// exponent; NaN gives "0".
TEST(DocumentoPdf, NumbersAreShortAndExact) {
  const struct {
    double Valor;
    int Decimais;
    const char* Texto;
  } casos[] = {
      {0, 4, "0"},
      {-0.00001, 4, "0"},
      {2.0, 4, "2"},
      {1.5, 4, "1.5"},
      {-3.25, 4, "-3.25"},
      {0.123456, 4, "0.1235"},
      {0.749395, 9, "0.749395"},
      {-0.00004, 9, "-0.00004"},
      {1e20, 4, "100000000000000000000"},
      {std::nan(""), 4, "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Texto);
    std::string s;
    AcrescentaNumeroPdf(s, c.Valor, c.Decimais);
    EXPECT_EQ(s, c.Texto);
  }
}

// A face's tables straight from its font file, through Qt.
TLeTabela TabelasDe(const QRawFont& face) {
  // Captures the face by value, so the reader outlives the caller's copy.
  return [face](const char* tag) { return face.fontTable(tag).toStdString(); };
}

// The tables by their four-byte tag, and the sum of the whole file as big-endian 32-bit words.
struct TFaceLida {
  std::map<std::string, std::string> Tabelas;
  std::uint32_t SomaArquivo = 0;
};

// Big-endian; at() throws when the four bytes run past the end.
std::uint32_t U32(const std::string& s, std::size_t p) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s.at(p + i));
  return v;
}

// Reads the TrueType table directory: the table count sits at bytes 4 and 5, and the 16-byte
// entries start at byte 12, with each table's offset at +8 and its length at +12. Any trailing
// bytes short of four are left out of the sum.
TFaceLida LeFace(const std::string& arquivo) {
  TFaceLida f;
  const std::uint32_t n =
      (static_cast<unsigned char>(arquivo.at(4)) << 8) | static_cast<unsigned char>(arquivo.at(5));
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::size_t e = 12 + 16 * i;
    f.Tabelas[arquivo.substr(e, 4)] = arquivo.substr(U32(arquivo, e + 8), U32(arquivo, e + 12));
  }
  for (std::size_t p = 0; p + 4 <= arquivo.size(); p += 4) f.SomaArquivo += U32(arquivo, p);
  return f;
}

// With long offsets, glyph g spans from loca entry g to entry g+1; a result of zero means an empty
// outline.
std::size_t TamanhoGlifo(const TFaceLida& f, std::uint32_t g) {
  const std::string& loca = f.Tabelas.at("loca");  // long offsets
  return U32(loca, 4 * g + 4) - U32(loca, 4 * g);
}

TEST(SubconjuntoTrueType, KeepsTheUsedOutlinesAndTheirPartsOnly) {
  const QRawFont face = QRawFont::fromFont(QFont(QStringLiteral("DejaVu Sans"), 12));
  ASSERT_TRUE(face.isValid());
  // A, é and Z; the subset is asked only for A and é.
  const QString texto = QStringLiteral("A\u00E9Z");
  QList<quint32> g = face.glyphIndexesForString(texto);
  ASSERT_EQ(g.size(), 3);
  const auto metricas = MetricasTrueType(TabelasDe(face));
  ASSERT_TRUE(metricas);
  const auto arquivo = SubconjuntoTrueType(TabelasDe(face), {g[0], g[1]});
  ASSERT_TRUE(arquivo);
  const TFaceLida f = LeFace(arquivo->Arquivo);
  // 0xB1B0AFBA is the TrueType checksum constant: a file sums to it only when the head table's
  // adjustment has been set right.
  EXPECT_EQ(f.SomaArquivo, 0xB1B0AFBAu) << "the head table's checksum adjustment";
  for (const char* tag : {"glyf", "head", "hhea", "hmtx", "loca", "maxp"})
    EXPECT_TRUE(f.Tabelas.count(tag)) << tag;
  // The face ends at its last glyph in use.
  const std::uint32_t ultimo = std::max(g[0], g[1]);
  // loca holds one entry for each glyph from 0 to ultimo, plus an end offset: for ultimo 36, that
  // is 38 entries of 4 bytes, 152 bytes.
  ASSERT_EQ(f.Tabelas.at("loca").size(), 4u * (ultimo + 2));
  EXPECT_LE(ultimo + 1, static_cast<std::uint32_t>(metricas->NumeroGlifos));
  EXPECT_GT(TamanhoGlifo(f, 0), 0u) << "the missing-glyph box goes with every face";
  EXPECT_GT(TamanhoGlifo(f, g[0]), 0u);
  EXPECT_GT(TamanhoGlifo(f, g[1]), 0u);
  // Z can be checked only when its index is below the last kept glyph; otherwise loca ends before
  // it.
  if (g[2] < ultimo) {
    EXPECT_EQ(TamanhoGlifo(f, g[2]), 0u) << "Z is not on the page";
  }
  // FreeType reads the cut face and draws the kept glyphs as the whole face does.
  const QRawFont cortada(QByteArray::fromStdString(arquivo->Arquivo), face.pixelSize());
  ASSERT_TRUE(cortada.isValid());
  for (const quint32 glifo : {g[0], g[1]})
    EXPECT_EQ(cortada.pathForGlyph(glifo).boundingRect(), face.pathForGlyph(glifo).boundingRect());
  // A composite outline brings the glyphs it is made of.
  const std::string& glyf = f.Tabelas.at("glyf");
  const std::size_t inicio = U32(f.Tabelas.at("loca"), 4 * g[1]);
  // A negative contour count at the start of the outline marks a composite glyph.
  if (static_cast<std::int16_t>((static_cast<unsigned char>(glyf[inicio]) << 8) |
                                static_cast<unsigned char>(glyf[inicio + 1])) < 0) {
    // The first component's glyph index follows the 10-byte outline header and the 2-byte
    // component flags, so it sits at bytes 12 and 13.
    const std::uint32_t parte = (static_cast<unsigned char>(glyf[inicio + 12]) << 8) |
                                static_cast<unsigned char>(glyf[inicio + 13]);
    EXPECT_GT(TamanhoGlifo(f, parte), 0u);
  }
}

// Three inputs must be refused: a glyf table cut to 10 bytes, a face with no tables, and metrics
// from a one-byte table.
TEST(SubconjuntoTrueType, RefusesFacesThatPointOutsideThemselves) {
  const QRawFont face = QRawFont::fromFont(QFont(QStringLiteral("DejaVu Sans"), 12));
  ASSERT_TRUE(face.isValid());
  const TLeTabela original = TabelasDe(face);
  const TLeTabela curta = [&](const char* tag) {
    std::string t = original(tag);
    if (std::strcmp(tag, "glyf") == 0) t.resize(10);
    return t;
  };
  const QList<quint32> g = face.glyphIndexesForString(QStringLiteral("~"));
  EXPECT_FALSE(SubconjuntoTrueType(curta, {g[0]}));
  EXPECT_FALSE(SubconjuntoTrueType([](const char*) { return std::string(); }, {1}));
  EXPECT_FALSE(MetricasTrueType([](const char*) { return std::string("x"); }));
}

// A page of what the surface can draw: faces, sizes, styles, turns, clips, pens, pictures.
void PaginaDeTudo(ISuperficie& s) {
  const struct {
    const char* Face;
    int Altura, LarguraMedia, Escapamento, Peso;
    bool Italico, Sublinhado, Riscado;
    TColor Cor;
  } fontes[] = {
      {"Tahoma", -13, 0, 0, 400, false, false, false, clBlack},
      {"MS Sans Serif", -11, 0, 0, 700, false, true, false, 0x0000C0},
      {"Courier New", 20, 7, 0, 400, false, false, false, 0x800000},
      {"Arial", -16, 0, 900, 400, true, false, true, clBlack},
      {"Times New Roman", -14, 0, 450, 700, true, false, false, 0x008000},
  };
  int y = 20;
  for (const auto& f : fontes) {
    TDescricaoFonte d;
    d.Face = f.Face;
    d.Altura = f.Altura;
    d.LarguraMedia = f.LarguraMedia;
    d.Escapamento = f.Escapamento;
    d.Peso = f.Peso;
    d.Italico = f.Italico;
    d.Sublinhado = f.Sublinhado;
    d.Riscado = f.Riscado;
    d.Cor = f.Cor;
    s.DefineFonte(d);
    // Turned text starts at x 500 and takes 160 rows instead of 70, so it stays apart from the
    // rest.
    const int x = f.Escapamento ? 500 : 20;
    s.EscreveTexto(x, y, {0, 0, 790, 1100}, "Cora\xE7\xE3o: R$ 1.234,56 \x80 \xABJ\xE1\xBB");
    // The same text cut by a rectangle narrower than it.
    s.EscreveTexto(x, y + 30, {x, y + 30, x + 80, y + 40}, "Cora\xE7\xE3o cortado ao meio");
    y += f.Escapamento ? 160 : 70;
  }
  const struct {
    TPenStyle Estilo;
    int Largura;
  } canetas[] = {{psSolid, 0}, {psSolid, 1}, {psDash, 1}, {psDot, 1}, {psInsideFrame, 6}};
  int x = 20;
  for (const auto& c : canetas) {
    s.DefineCaneta(c.Estilo, c.Largura, clBlack);
    s.Retangulo({x, 600, x + 90, 660});
    s.RetanguloArredondado({x, 680, x + 90, 740}, 30, 20);
    s.Linha({x, 760}, {x + 90, 800});
    x += 110;
  }
  s.DesenhaImagem({20, 850, 220, 920}, QUADREL_SOURCE_DIR "/examples/logo.png");
  s.DesenhaImagem({440, 850, 240, 920}, QUADREL_SOURCE_DIR "/examples/logo.png");  // mirrored
  // A 9 x 1 bitmap whose even pixels are set to 0, which leaves five 0s alternating with four
  // untouched pixels.
  TBitmap barras(9, 1);
  for (int i = 0; i < 9; i += 2) barras.Pixels[static_cast<std::size_t>(i)] = 0;
  s.DesenhaBitmap({480, 850, 660, 920}, barras);
}

// Pixels two renderings of the same page disagree on by more than half the range.
int PixelsDiferentes(const QImage& a, const QImage& b) {
  // Pages of different sizes count as differing in every pixel.
  if (a.size() != b.size()) return a.width() * a.height();
  int n = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    // A pixel counts only when the two gray levels differ by more than 128 of 255.
    for (int x = 0; x < a.width(); ++x) n += std::abs(qGray(la[x]) - qGray(lb[x])) > 128;
  }
  return n;
}

// The characters of a page's text in order; turned text comes out of pdftotext in an order of
// its own, so the characters are compared as a set with their counts.
std::string Caracteres(QString s) {
  // Whitespace is removed and the rest sorted, so layout and reading order drop out.
  s.remove(QRegularExpression(QStringLiteral("\\s")));
  std::sort(s.begin(), s.end());
  return s.toStdString();
}

struct TCasoPagina {
  const char* Nome;
  std::function<void(ISuperficie&)> Desenho;
  // A two-dimensional symbol goes in as a stencil of its modules, which a rasteriser edges
  // otherwise than Qt's rectangles: such a page must read the same, not show the same pixels.
  bool Simbolos2D = false;
};

class PdfProprio : public ::testing::TestWithParam<TCasoPagina> {};

// Compares the page's own PDF with Qt's for the same drawing: first the media box and the
// characters, then either the decoded symbols or the rasterised pixels.
TEST_P(PdfProprio, ShowsTheSameInkAndTextAsQtsWriter) {
  if (!teste::TemPoppler()) GTEST_SKIP() << "poppler-utils (pdftoppm, pdftotext) is not installed";
  const TPaginaMM a4{210, 297};
  const QByteArray proprio = PaginaPdf(a4, GetParam().Desenho);
  // mpQt asks for Qt's writer; the call without it must give the page's own, as the marker checks.
  const QByteArray qt = PaginaPdf(a4, GetParam().Desenho, mpQt);
  ASSERT_TRUE(proprio.contains("/Producer(Quadrel)")) << "the page's own writer made it";
  EXPECT_EQ(teste::CaixaMidia(proprio), teste::CaixaMidia(qt));
  EXPECT_EQ(Caracteres(teste::TextoPdf(proprio)), Caracteres(teste::TextoPdf(qt)));
  // Both pages are rasterised at 300 dpi and the codes read from them must match and be non-empty.
  if (GetParam().Simbolos2D) {
    QTemporaryDir pasta;
    const QString a = pasta.filePath(QStringLiteral("a.png")),
                  b = pasta.filePath(QStringLiteral("b.png"));
    ASSERT_TRUE(teste::PixelsPdf(proprio, 300).save(a));
    ASSERT_TRUE(teste::PixelsPdf(qt, 300).save(b));
    const std::string codigos = teste::LeCodigos(a.toStdString());
    EXPECT_FALSE(codigos.empty());
    EXPECT_EQ(codigos, teste::LeCodigos(b.toStdString()));
    return;
  }
  // At 150 dpi an A4 page is about 1240 x 1754 pixels, so the tolerance below is about 434 pixels.
  const QImage p = teste::PixelsPdf(proprio, 150), q = teste::PixelsPdf(qt, 150);
  ASSERT_FALSE(q.isNull());
  // Both are drawn from the same outlines at the same places: what differs is where the
  // rasteriser rounds an edge, a pixel here and there.
  EXPECT_LE(PixelsDiferentes(p, q), p.width() * p.height() / 5000);
}

// Opens an example layout, fills it with sample values and draws it onto s, with the examples
// folder as the layout folder.
void DesenhaExemplo(ISuperficie& s, const char* nome) {
  auto raiz = AbreLayoutCompleto(std::string(QUADREL_SOURCE_DIR "/examples/") + nome);
  auto& layout = dynamic_cast<TloLayout&>(*raiz);
  AcrescentaValoresAmostra(layout);
  TContextoDesenho contexto;
  contexto.PastaLayout = QUADREL_SOURCE_DIR "/examples/";
  TListaRAW lista;
  DesenhaLayout(layout, "", &s, &lista, true, 0, contexto);
}

// Each case is named after its Nome.
INSTANTIATE_TEST_SUITE_P(
    Paginas, PdfProprio,
    ::testing::Values(TCasoPagina{"everything_the_surface_draws", PaginaDeTudo},
                      TCasoPagina{"receipt_with_qr_code",
                                  [](ISuperficie& s) { DesenhaExemplo(s, "recibo.lo"); }, true},
                      TCasoPagina{"form_with_logo_and_barcode",
                                  [](ISuperficie& s) { DesenhaExemplo(s, "formulario.lo"); }},
                      TCasoPagina{"label_with_ean_code128_and_datamatrix",
                                  [](ISuperficie& s) { DesenhaExemplo(s, "etiqueta.lo"); }, true},
                      TCasoPagina{"dot_matrix_rows_stretched",
                                  [](ISuperficie& s) { DesenhaExemplo(s, "nota-matricial.lo"); }}),
    [](const auto& info) { return std::string(info.param.Nome); });

// A vector picture and a tab stop each make the page fall back to Qt's writer, so the file lacks
// the writer's Producer marker.
TEST(PdfProprioFalls, BackToQtForVectorPicturesAndOtherFaces) {
  QTemporaryDir pasta;
  const QString svg = pasta.filePath(QStringLiteral("marca.svg"));
  QFile f(svg);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
          R"(<rect width="10" height="10" fill="black"/></svg>)");
  f.close();
  const struct {
    const char* Razao;
    std::function<void(ISuperficie&)> Desenho;
  } casos[] = {
      {"a vector picture",
       [&](ISuperficie& s) {
         s.DesenhaImagem({10, 10, 60, 60}, svg.toStdString());
       }},
      {"a tab stop",
       [](ISuperficie& s) {
         s.EscreveTexto(10, 10, {0, 0, 500, 100}, "a\tb");
       }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Razao);
    const QByteArray pdf = PaginaPdf({100, 100}, c.Desenho);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_FALSE(pdf.contains("/Producer(Quadrel)"));
  }
}

// Two runs over the same page must produce identical bytes.
TEST(PdfProprioFalls, SamePageGivesTheSameBytes) {
  EXPECT_EQ(PaginaPdf({210, 297}, PaginaDeTudo), PaginaPdf({210, 297}, PaginaDeTudo));
}

}  // namespace
}  // namespace quadrel
