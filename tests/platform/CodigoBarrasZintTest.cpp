// The library's symbologies drawn on every output and read back by independent readers: zbar
// for the linear ones and QR Code, ZXing-C++ for DataMatrix and PDF417.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "../comum/Zbar.h"
#include "LeitorZxing.h"
#include "Pixels.h"
#include "file/ArquivoLayout.h"
#include "platform/qt/PaginaLayoutQt.h"
#include "platform/qt/PaginaQt.h"
#include "util/Win1252.h"

namespace quadrel {
namespace {

using teste::CaixaEscura;
using teste::Escuro;
using teste::LeComZxing;

// The data zbarimg reads, without its type and line feed.
std::string LeComZbar(const std::string& png) {
  std::string saida;
  if (FILE* p = popen(("zbarimg --raw -q -Supca.enable '" + png + "' 2>/dev/null").c_str(), "r")) {
    char buf[512];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) saida.append(buf, n);
    pclose(p);
  }
  if (!saida.empty() && saida.back() == '\n') saida.pop_back();
  return saida;
}

struct TCaso {
  const char* Razao;
  const char* Diretiva;
  std::string Texto;  // Windows-1252
  bool Zxing;         // read by ZXing-C++ rather than zbar
  double LarguraMM, AlturaMM;
};

const std::string kUrl =
    "https://www.fazenda.sp.gov.br/nfce/qrcode?p=35200812345678000190650010000012341000012345|2|"
    "1|1|3F2A9C0D7B4E1A66C0FFEE00112233445566778899";

const TCaso kCasos[] = {
    {"qr code of a consultation url", "#CODIGOBARRA#BCQRCODE", kUrl, false, 40, 40},
    {"qr code level H, accented text", "#CODIGOBARRA#BCQRCODE H",
     "S\xE3o Paulo, a\xE7\xFA"
     "car \x80 5",
     false, 30, 30},
    {"ean-13 with its check digit added", "#CODIGOBARRA#BCEAN13", "789123456789", false, 60, 20},
    {"ean-8", "#CODIGOBARRA#BCEAN8", "96385074", false, 45, 20},
    {"upc-a", "#CODIGOBARRA#BCUPCA", "036000291452", false, 60, 20},
    {"code 128 with letters", "#CODIGOBARRA#BCCODE128", "LOTE-42/b x1", false, 100, 15},
    // zbar drops the high bit that Code 128 carries after FNC4: ZXing-C++ reads it.
    {"code 128 with accents", "#CODIGOBARRA#BCCODE128", "P\xE3o a\xE7\xFA\x63\x61r", true, 130, 15},
    {"code 39", "#CODIGOBARRA#BCCODE39", "PECA-7 $2", false, 90, 15},
    {"datamatrix", "#CODIGOBARRA#BCDATAMATRIX", "SN 2024-000123", true, 20, 20},
    {"datamatrix rectangular, accented", "#CODIGOBARRA#BCDATAMATRIX RECT", "Jo\xE3o", true, 30, 12},
    {"pdf417", "#CODIGOBARRA#BCPDF417", "PEDIDO 4711 ITEM 3", true, 70, 30},
};

// The text a reader gives back: the item's text, in UTF-8; EAN and UPC with the check digit.
std::string Lido(const TCaso& c) {
  return c.Texto == "789123456789" ? "7891234567895" : Win1252ParaUtf8(c.Texto);
}

class CodigoBarrasZint : public ::testing::Test {
 protected:
  // One item 5 mm from the corner of a page just large enough, its text from a variable.
  static void PreencheLayout(TloLayout& layout, const TCaso& c) {
    layout.RestauraPapel(TXaTipoPapel::Custom, poRetrato, c.AlturaMM + 10, c.LarguraMM + 10);
    layout.ValoresVariaveis.Add("codigo=" + c.Texto);
    auto* item = new TItemLayout(new TloSessao(&layout));
    item->Posicao.Left = 5;
    item->Posicao.Top = 5;
    item->Posicao.Right = 5 + c.LarguraMM;
    item->Posicao.Bottom = 5 + c.AlturaMM;
    item->Texto.TextoVariavel = "codigo";
    item->Imagem.Imagem = c.Diretiva;
  }

  std::string Desenha(const TCaso& c, const char* nome, TFormatoSaida formato, int dpi = 96) {
    TloLayout layout(nullptr);
    PreencheLayout(layout, c);
    const std::string caminho = (FPasta.path() + "/" + nome).toStdString();
    GravaPaginaLayout(caminho, formato, layout, "", false, {}, dpi);
    return caminho;
  }

  std::string Le(const TCaso& c, const std::string& png) {
    return c.Zxing ? LeComZxing(QImage(QString::fromStdString(png))) : LeComZbar(png);
  }

  QTemporaryDir FPasta;
};

TEST_F(CodigoBarrasZint, CadaSimbologiaLidaNoPngEmVariasResolucoes) {
  if (std::system("command -v zbarimg >/dev/null 2>&1") != 0) GTEST_SKIP() << "zbarimg missing";
  for (const TCaso& c : kCasos)
    for (int dpi : {96, 203, 300}) {
      SCOPED_TRACE(std::string(c.Razao) + " at " + std::to_string(dpi) + " dpi");
      EXPECT_EQ(Le(c, Desenha(c, "c.png", soPng, dpi)), Lido(c));
    }
}

// Every run of dark or light pixels across the symbol is a whole number of modules.
TEST_F(CodigoBarrasZint, ModulosComPixelsInteirosNoPng) {
  const TCaso qr{"qr", "#CODIGOBARRA#BCQRCODE", "http://x", false, 31.1, 27.3};
  const TCaso ean{"ean", "#CODIGOBARRA#BCEAN13", "789123456789", false, 43.7, 10};
  for (const auto& [c, modulos] : {std::pair{qr, 21}, std::pair{ean, 95}})
    for (int dpi : {96, 203, 300}) {
      SCOPED_TRACE(std::string(c.Razao) + " at " + std::to_string(dpi) + " dpi");
      const QImage img(QString::fromStdString(Desenha(c, "m.png", soPng, dpi)));
      const QRect tinta = CaixaEscura(img);
      ASSERT_FALSE(tinta.isNull());
      ASSERT_EQ(tinta.width() % modulos, 0) << tinta.width();
      const int modulo = tinta.width() / modulos;
      EXPECT_GE(modulo, dpi / 96);
      for (int y : {tinta.top(), tinta.center().y(), tinta.bottom()}) {
        int x0 = tinta.left();
        for (int x = x0 + 1; x <= tinta.right() + 1; ++x)
          if (x > tinta.right() || Escuro(img.pixel(x, y)) != Escuro(img.pixel(x0, y))) {
            EXPECT_EQ((x - x0) % modulo, 0) << "run at " << x0 << ", " << y;
            x0 = x;
          }
      }
    }
}

TEST_F(CodigoBarrasZint, SvgEPdfRasterizadosSaoLidos) {
  if (std::system("command -v zbarimg >/dev/null 2>&1") != 0) GTEST_SKIP() << "zbarimg missing";
  if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftoppm missing";
  for (const TCaso& caso : kCasos) {
    const TCaso* c = &caso;
    SCOPED_TRACE(c->Razao);
    {
      QSvgRenderer svg(QString::fromStdString(Desenha(*c, "c.svg", soSvg)));
      ASSERT_TRUE(svg.isValid());
      QImage img(svg.defaultSize() * 3, QImage::Format_RGB32);
      img.fill(Qt::white);
      QPainter p(&img);
      svg.render(&p);
      p.end();
      const std::string png = (FPasta.path() + "/svg.png").toStdString();
      ASSERT_TRUE(img.save(QString::fromStdString(png)));
      EXPECT_EQ(Le(*c, png), Lido(*c)) << "SVG";
    }
    const std::string pdf = Desenha(*c, "c.pdf", soPdf);
    const std::string base = (FPasta.path() + "/pdf").toStdString();
    ASSERT_EQ(
        std::system(("pdftoppm -r 200 -png -singlefile '" + pdf + "' '" + base + "'").c_str()), 0);
    EXPECT_EQ(Le(*c, base + ".png"), Lido(*c)) << "PDF";
  }
}

// The receipt's consultation QR Code and the label's three symbols, as the command line draws
// them with their texts evaluated.
TEST_F(CodigoBarrasZint, ExemplosLidos) {
  if (std::system("command -v zbarimg >/dev/null 2>&1") != 0) GTEST_SKIP() << "zbarimg missing";
  struct {
    const char* Exemplo;
    std::string Zbar;
    std::string Zxing;
  } casos[] = {
      {"recibo.lo",
       "QR-Code:https://www.nfce.fazenda.sp.gov.br/NFCeConsultaPublica/Paginas/"
       "ConsultaQRCode.aspx?p=35091212345123000143650010000001231000001235|2|1|1|"
       "5A1B6C7D8E9F00112233445566778899AABBCCDD\n",
       ""},
      {"etiqueta.lo", "CODE-128:LOTE 042/24\nEAN-13:7891234567895\n", "SN 7891234567895-000123"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Exemplo);
    auto raiz = AbreLayoutCompleto(std::string(QUADREL_SOURCE_DIR "/examples/") + c.Exemplo);
    const auto& layout = dynamic_cast<const TloLayout&>(*raiz);
    const std::string png = (FPasta.path() + "/e.png").toStdString();
    GravaPaginaLayout(png, soPng, layout, "", true, {}, 203);
    EXPECT_EQ(teste::LeCodigos(png), c.Zbar);
    if (!c.Zxing.empty()) {
      // The DataMatrix item, 70 to 96 mm across and 8 to 30 mm down, past the 2 mm margins.
      EXPECT_EQ(LeComZxing(QImage(QString::fromStdString(png))
                               .copy(QRect(QPoint(72, 10) * 8, QPoint(98, 32) * 8)),
                           ZXing::BarcodeFormat::DataMatrix),
                c.Zxing);
    }
  }
}

}  // namespace
}  // namespace quadrel
