// The example layouts drawn through the Qt surface, checked for what a person would see.
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "../comum/Zbar.h"
#include "Pdf.h"
#include "Pixels.h"
#include "file/ArquivoLayout.h"
#include "platform/qt/PaginaQt.h"
#include "render/Composicao.h"

namespace quadrel {
namespace {

using teste::CaixaEscura;
using teste::LeCodigos;

class Exemplos : public ::testing::Test {
 protected:
  static std::unique_ptr<TComponent> Abre(const char* nome) {
    return AbreLayoutCompleto(std::string(QUADREL_SOURCE_DIR "/examples/") + nome);
  }
  std::string Caminho(const char* nome) const { return (FPasta.path() + "/" + nome).toStdString(); }

  // The page of the layout written in the format, as the command line does.
  std::string Desenha(const TloLayout& layout, const char* nome, TFormatoSaida formato,
                      bool avalia) {
    std::string c = Caminho(nome);
    GravaPagina(c, formato, PaginaDoLayout(layout), [&](ISuperficie& s) {
      TListaRAW lista;
      // Pictures named without a folder are found beside the examples.
      TContextoDesenho contexto;
      contexto.PastaLayout = QUADREL_SOURCE_DIR "/examples/";
      DesenhaLayout(layout, "", &s, &lista, avalia, 0, contexto);
    });
    return c;
  }

  QImage DesenhaPng(const char* exemplo, bool avalia = true) {
    auto raiz = Abre(exemplo);
    return QImage(
        QString::fromStdString(Desenha(dynamic_cast<TloLayout&>(*raiz), "p.png", soPng, avalia)));
  }

  QTemporaryDir FPasta;
};

TEST_F(Exemplos, FormShowsItsLogoFrameTextsAndUprightRotatedLabel) {
  QImage img = DesenhaPng("formulario.lo");
  ASSERT_EQ(img.size(), QSize(794, 1123));
  // The logo beside the layout file, in the header's first 40 x 14 mm (an orange mark inside).
  bool laranja = false;
  for (int y = 38; y < 91 && !laranja; ++y)
    for (int x = 38; x < 189 && !laranja; ++x) {
      QColor c = img.pixelColor(x, y);
      laranja = c.red() > 200 && c.green() > 100 && c.green() < 170 && c.blue() < 80;
    }
  EXPECT_TRUE(laranja);
  // Frame of the slip, 10 mm in from the page's left edge and 30 mm down.
  EXPECT_TRUE(teste::Escuro(img.pixel(38, 300)));
  EXPECT_TRUE(teste::Escuro(img.pixel(400, 113)));
  // Nothing below the slip.
  EXPECT_TRUE(CaixaEscura(img, QRect(0, 480, 794, 643)).isNull());
  // Text of the first item in its box, hanging from the box's top.
  QRect cedente = CaixaEscura(img, QRect(46, 121, 300, 22));
  ASSERT_FALSE(cedente.isNull());
  EXPECT_LE(cedente.top(), 127);
  // The label turned by 90 degrees runs up its narrow box.
  QRect rotulo = CaixaEscura(img, QRect(718, 189, 30, 151));
  ASSERT_FALSE(rotulo.isNull());
  EXPECT_GT(rotulo.height(), 3 * rotulo.width());
}

TEST_F(Exemplos, FormBarcodeDecodesFromThePageAndFromTheVectorPage) {
  QImage png = DesenhaPng("formulario.lo");
  QString arquivo = FPasta.path() + "/pagina.png";
  ASSERT_TRUE(png.save(arquivo));
  EXPECT_EQ(LeCodigos(arquivo.toStdString()),
            "I2/5:34191790010104351004791020150008291070026000\n");

  auto raiz = Abre("formulario.lo");
  QSvgRenderer svg(
      QString::fromStdString(Desenha(dynamic_cast<TloLayout&>(*raiz), "p.svg", soSvg, false)));
  ASSERT_TRUE(svg.isValid());
  // Printed at four times the screen's density, as a printer would.
  QImage pagina = teste::ImagemBranca(794 * 4, 1123 * 4);
  QPainter p(&pagina);
  svg.render(&p);
  p.end();
  arquivo = FPasta.path() + "/svg.png";
  ASSERT_TRUE(pagina.save(arquivo));
  EXPECT_EQ(LeCodigos(arquivo.toStdString()),
            "I2/5:34191790010104351004791020150008291070026000\n");
}

TEST_F(Exemplos, ReceiptPageHasTheLayoutsSize) {
  QImage img = DesenhaPng("recibo.lo");
  EXPECT_EQ(img.size(), QSize(302, 605));  // 80 x 160 mm
  EXPECT_FALSE(CaixaEscura(img).isNull());
}

TEST_F(Exemplos, CharacterGridRowsSitOnTheirCells) {
  QImage img = DesenhaPng("nota-matricial.lo", false);
  // The 'TOTAL' row at 250 mm: its right-aligned value ends at the cell's right edge.
  QRect total = CaixaEscura(img, QRect(600, 945, 300, 20));
  ASSERT_FALSE(total.isNull());
  EXPECT_LE(total.right(), 864);
  EXPECT_GE(total.right(), 858);
  EXPECT_TRUE(CaixaEscura(img, QRect(0, 970, 900, 153)).isNull());
}

TEST_F(Exemplos, CharacterGridRowsSpanTheSameWidthInSvgAsInPng) {
  // SVG keeps no font width, while the screen font of every pitch is stretched to its grid.
  QImage png = DesenhaPng("nota-matricial.lo", false);
  auto raiz = Abre("nota-matricial.lo");
  QSvgRenderer svg(
      QString::fromStdString(Desenha(dynamic_cast<TloLayout&>(*raiz), "p.svg", soSvg, false)));
  ASSERT_TRUE(svg.isValid());
  QImage rasterizado = teste::ImagemBranca(png.width(), png.height());
  QPainter p(&rasterizado);
  svg.render(&p);
  p.end();
  int linhas = 0;
  for (int y = 0; y + 6 <= png.height(); y += 6) {
    const QRect faixa(0, y, png.width(), 6);
    const QRect tinta = CaixaEscura(png, faixa);
    if (tinta.isNull() || tinta.height() < 3) continue;
    ++linhas;
    const QRect tintaSvg = CaixaEscura(rasterizado, faixa);
    SCOPED_TRACE("band at y " + std::to_string(y));
    EXPECT_FALSE(tintaSvg.isNull());
    EXPECT_NEAR(tintaSvg.left(), tinta.left(), 2);
    EXPECT_NEAR(tintaSvg.right(), tinta.right(), 2);
  }
  EXPECT_GE(linhas, 10);
}

TEST_F(Exemplos, PdfEmbedsTheTextAtThePageSize) {
  auto raiz = Abre("formulario.lo");
  QFile f(QString::fromStdString(Desenha(dynamic_cast<TloLayout&>(*raiz), "p.pdf", soPdf, true)));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QByteArray pdf = f.readAll();
  EXPECT_EQ(teste::CaixaMidia(pdf), QSizeF(595, 842));
  EXPECT_TRUE(pdf.contains("/FontFile2"));
}

// Barcode items of both symbologies, wide enough for one pixel per drawing unit.
TEST_F(Exemplos, BarcodesDecodeFromThePng) {
  struct {
    const char* Diretiva;
    const char* Lido;
  } casos[] = {{"#CODIGOBARRA#BCCODE128C", "CODE-128:12345678\n"},
               {"#CODIGOBARRA#", "I2/5:12345678\n"},
               {"#CODIGOBARRA# bccode128c ", "CODE-128:12345678\n"}};
  for (const auto& c : casos) {
    TloLayout layout(nullptr);
    layout.ValoresVariaveis.Add("codigo=12345678");
    auto* item = new TItemLayout(new TloSessao(&layout));
    item->Posicao.Top = 10;
    item->Posicao.Left = 10;
    item->Posicao.Bottom = 30;
    item->Posicao.Right = 60;
    item->Texto.TextoVariavel = "codigo";
    item->Imagem.Imagem = c.Diretiva;
    std::string png = Desenha(layout, "c.png", soPng, false);
    EXPECT_EQ(LeCodigos(png), c.Lido) << c.Diretiva;
  }
}

}  // namespace
}  // namespace quadrel
