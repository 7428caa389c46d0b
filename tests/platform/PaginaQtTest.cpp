#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "Pixels.h"
#include "platform/qt/PaginaQt.h"
#include "util/Erro.h"

namespace quadrel {
namespace {

TEST(PaginaQt, FormatByExtension) {
  struct {
    const char* Caminho;
    bool Conhecido;
    TFormatoSaida Formato;
  } casos[] = {{"a.png", true, soPng},  {"/x/b.SVG", true, soSvg}, {"c.Pdf", true, soPdf},
               {"d.jpg", false, soPng}, {"png", false, soPng},     {"e.png.txt", false, soPng}};
  for (const auto& c : casos) {
    TFormatoSaida f = soPng;
    EXPECT_EQ(FormatoPelaExtensao(c.Caminho, f), c.Conhecido) << c.Caminho;
    if (c.Conhecido) {
      EXPECT_EQ(f, c.Formato) << c.Caminho;
    }
  }
}

TEST(PaginaQt, PageWithoutSizeIsA4Portrait) {
  TloLayout novo(nullptr);
  TPaginaMM p = PaginaDoLayout(novo);
  // The system's own A4, so that a new layout and an A4 one give the same files.
  EXPECT_DOUBLE_EQ(p.LarguraMM, 209.99958);
  EXPECT_DOUBLE_EQ(p.AlturaMM, 296.99966);
  EXPECT_EQ(UnidadesDaPagina(p), (TTamanho{794, 1123}));  // 793.8 and 1122.66
  EXPECT_EQ(UnidadesDaPagina({100, 50}), (TTamanho{378, 189}));
}

class GravaPaginaQt : public ::testing::Test {
 protected:
  std::string Caminho(const char* nome) const { return (FPasta.path() + "/" + nome).toStdString(); }
  static void Moldura(ISuperficie& s) {
    s.DefinePincelVazio();
    s.DefineCaneta(psSolid, 4, clBlack);
    s.Retangulo({40, 40, 200, 120});
  }
  QByteArray Le(const std::string& c) const {
    QFile f(QString::fromStdString(c));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QTemporaryDir FPasta;
};

TEST_F(GravaPaginaQt, PngHasOnePixelPerUnitOnWhite) {
  std::string c = Caminho("pagina.png");
  GravaPagina(c, soPng, {100, 50}, Moldura);
  QImage img(QString::fromStdString(c));
  ASSERT_EQ(img.size(), QSize(378, 189));
  EXPECT_EQ(img.pixelColor(5, 5), QColor(Qt::white));
  QRect caixa = teste::CaixaEscura(img);
  EXPECT_LE(std::abs(caixa.left() - 40), 2);
  EXPECT_LE(std::abs(caixa.right() - 199), 3);
}

TEST_F(GravaPaginaQt, SvgAndPdfHaveThePageSize) {
  std::string svg = Caminho("pagina.svg");
  GravaPagina(svg, soSvg, {210, 297}, Moldura);
  QByteArray s = Le(svg);
  EXPECT_TRUE(s.contains("width=\"210mm\" height=\"297mm\"")) << s.left(400).toStdString();
  EXPECT_TRUE(s.contains("viewBox=\"0 0 794 1123\""));

  // Text names the face it was measured with, which other programs can find.
  GravaPagina(svg, soSvg, {210, 297}, [](ISuperficie& s) {
    TFont fonte;
    fonte.SetName("Tahoma");
    s.DefineFonte(fonte);
    s.EscreveTexto(10, 10, {0, 0, 700, 100}, "Quadrel");
  });
  EXPECT_TRUE(Le(svg).contains("font-family=\"DejaVu Sans\""));

  std::string pdf = Caminho("pagina.pdf");
  GravaPagina(pdf, soPdf, {100, 50}, Moldura);
  QByteArray d = Le(pdf);
  EXPECT_TRUE(d.startsWith("%PDF-"));
  // 100 x 50 mm in whole points, as PDF pages are laid out.
  EXPECT_TRUE(d.contains("/MediaBox [0 0 283.000000 142.000000]"))
      << d.mid(d.indexOf("/MediaBox"), 60).toStdString();
}

TEST_F(GravaPaginaQt, SvgStaysWellFormedWhateverTheTextHolds) {
  // Control characters take no room on the page; XML forbids most of them.
  std::string svg = Caminho("controles.svg");
  GravaPagina(svg, soSvg, {100, 50}, [](ISuperficie& s) {
    s.EscreveTexto(10, 10, {0, 0, 378, 189}, "A\x01\x0C\x1F\r\nB<&>");
  });
  QXmlStreamReader leitor(Le(svg));
  QString texto;
  while (!leitor.atEnd())
    if (leitor.readNext() == QXmlStreamReader::StartElement && leitor.name() == u"text")
      texto += leitor.readElementText();
  EXPECT_FALSE(leitor.hasError()) << leitor.errorString().toStdString();
  EXPECT_EQ(texto, QString("AB<&>"));
}

TEST_F(GravaPaginaQt, FailedDrawingLeavesTheTargetAsItWas) {
  for (TFormatoSaida f : {soPng, soSvg, soPdf}) {
    std::string c = Caminho("existente");
    {
      QFile a(QString::fromStdString(c));
      ASSERT_TRUE(a.open(QIODevice::WriteOnly));
      a.write("antes");
    }
    EXPECT_THROW(GravaPagina(c, f, {100, 50},
                             [](ISuperficie& s) {
                               Moldura(s);
                               throw EErro("Barcode must be numeric");
                             }),
                 EErro);
    EXPECT_EQ(Le(c), "antes");
    EXPECT_EQ(QDir(FPasta.path()).entryList(QDir::Files), QStringList{"existente"});
  }
}

TEST_F(GravaPaginaQt, PngTooLargeForMemoryFailsBeforeDrawing) {
  // 378,000 pixels square: no page this size is ever drawn, whatever memory the system grants.
  std::string c = Caminho("enorme.png");
  bool desenhou = false;
  try {
    GravaPagina(c, soPng, {100000, 100000}, [&](ISuperficie&) { desenhou = true; });
    ADD_FAILURE();
  } catch (const EArquivo& e) {
    EXPECT_EQ(e.Mensagem(), "N\xE3o foi poss\xEDvel gravar o arquivo \"" + c + "\"");
  }
  EXPECT_FALSE(desenhou);
  EXPECT_TRUE(QDir(FPasta.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(GravaPaginaQt, UnwritableTargetFailsWithItsName) {
  std::string c = Caminho("nao/existe/p.png");
  try {
    GravaPagina(c, soPng, {10, 10}, Moldura);
    ADD_FAILURE();
  } catch (const EArquivo& e) {
    EXPECT_EQ(e.Mensagem(), "N\xE3o foi poss\xEDvel gravar o arquivo \"" + c + "\"");
  }
}

}  // namespace
}  // namespace quadrel
