/*
 * Checks how pictures are loaded and drawn through the Qt surface. The fixture writes small
 * pictures into a temporary folder, either with Qt's writers (Grava) or as raw bytes (GravaBytes).
 * SobreVerde stretches a picture over a green image through TSuperficieQt::DesenhaImagem, so green
 * left showing marks what the picture leaves transparent. CarregaImagem is called directly to
 * check format choice and the EErro messages for unreadable files.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "Pixels.h"
#include "platform/qt/SuperficieQt.h"
#include "util/Erro.h"

namespace quadrel {
namespace {

class ImagemQt : public ::testing::Test {
 protected:
  // Paths point into FPasta, which is removed when the fixture ends.
  std::string Caminho(const char* nome) const { return (FPasta.path() + "/" + nome).toStdString(); }

  // 4x4: blue top-left quarter, the rest magenta; made with alpha where the format keeps it.
  std::string Grava(const char* nome, const char* formato, bool alfa = false) const {
    QImage i(4, 4, QImage::Format_ARGB32);
    // With alfa, the fill is transparent black, so only the blue quarter and the red pixel are
    // opaque.
    i.fill(alfa ? QColor(0, 0, 0, 0) : QColor(Qt::magenta));
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) i.setPixelColor(x, y, Qt::blue);
    // (0, 3) is the bottom-left pixel, the one a bitmap treats as its transparent colour.
    if (alfa) i.setPixelColor(0, 3, Qt::red);
    std::string c = Caminho(nome);
    EXPECT_TRUE(i.save(QString::fromStdString(c), formato)) << nome;
    return c;
  }

  std::string GravaBytes(const char* nome, const QByteArray& bytes) const {
    std::string c = Caminho(nome);
    QFile f(QString::fromStdString(c));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return c;
  }

  // Draws the picture stretched over a green 40x40 image.
  QImage SobreVerde(const std::string& arquivo) {
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(Qt::green);
    QPainter p(&img);
    TSuperficieQt s(&p);
    // The 4x4 picture is stretched to 40x40, so each source pixel covers a 10x10 block. (5, 5)
    // shows source (0, 0), and (30, 30) shows source (3, 3).
    s.DesenhaImagem({0, 0, 40, 40}, arquivo);
    return img;
  }

  QTemporaryDir FPasta;
};

TEST_F(ImagemQt, BitmapLeavesItsBottomLeftColourUnpainted) {
  // The bottom-left colour is magenta, so every magenta pixel must come out green.
  QImage img = SobreVerde(Grava("logo.bmp", "BMP"));
  EXPECT_EQ(img.pixelColor(5, 5), QColor(Qt::blue));
  EXPECT_EQ(img.pixelColor(30, 30), QColor(Qt::green));
  EXPECT_EQ(img.pixelColor(30, 5), QColor(Qt::green));
  // The count covers the whole image, so no pixel of the key colour may be painted anywhere, not
  // just at the sampled points.
  EXPECT_EQ(teste::ContaSe(img, img.rect(), [](QRgb p) { return qRed(p) > 128 && qBlue(p) > 128; }),
            0)
      << "magenta painted";
}

TEST_F(ImagemQt, OtherFormatsKeepTheirOwnTransparency) {
  QImage png = SobreVerde(Grava("alfa.png", "PNG", true));
  EXPECT_EQ(png.pixelColor(5, 5), QColor(Qt::blue));
  EXPECT_EQ(png.pixelColor(30, 5), QColor(Qt::green));
  // (3, 37) lies in the block of source pixel (0, 3). PNG keeps its own alpha, so this pixel is
  // drawn even though it is bottom-left.
  EXPECT_EQ(png.pixelColor(3, 37), QColor(Qt::red));  // its bottom-left pixel is opaque
  QImage jpg = SobreVerde(Grava("foto.jpg", "JPEG"));
  QColor c = jpg.pixelColor(30, 30);
  EXPECT_GT(c.red(), 150);  // JPEG has no transparency: the magenta is painted
  EXPECT_GT(c.blue(), 150);
}

TEST_F(ImagemQt, FormatIsChosenByExtensionInAnyCase) {
  struct {
    const char* Nome;
    const char* Formato;
  } casos[] = {
      {"a.bmp", "BMP"}, {"b.PNG", "PNG"}, {"c.jpeg", "JPEG"}, {"d.Jpg", "JPEG"}, {"e.ico", "ICO"}};
  for (const auto& c : casos) {
    TImagemQt i = CarregaImagem(Grava(c.Nome, c.Formato));
    EXPECT_EQ(i.Raster.size(), QSize(4, 4)) << c.Nome;
  }
  // The SVG is 10 wide with a black left half. Stretched to 40, x below 20 is black and the rest
  // stays green.
  std::string svg = GravaBytes("v.svg",
                               "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                               "<rect x='0' y='0' width='5' height='10' fill='black'/></svg>");
  QImage img = SobreVerde(svg);
  EXPECT_EQ(img.pixelColor(5, 20), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(35, 20), QColor(Qt::green));
}

TEST_F(ImagemQt, UnreadablePicturesFailNamingTheFile) {
  const QByteArray png("\x89PNG\r\n\x1a\n not really");
  struct {
    const char* Nome;
    QByteArray Conteudo;
    const char* Mensagem;
  } casos[] = {
      {"desenho.wmf", "\xD7\xCD\xC6\x9A", "Formato de imagem n\xE3o suportado: \"%\""},
      {"desenho.emf", "", "Formato de imagem n\xE3o suportado: \"%\""},
      {"semextensao", "BM", "Formato de imagem n\xE3o suportado: \"%\""},
      {"quebrada.png", png, "N\xE3o foi poss\xEDvel ler a imagem \"%\""},
      {"vazia.bmp", "", "N\xE3o foi poss\xEDvel ler a imagem \"%\""},
      {"lixo.svg", "<svg", "N\xE3o foi poss\xEDvel ler a imagem \"%\""},
  };
  for (const auto& c : casos) {
    std::string arquivo = GravaBytes(c.Nome, c.Conteudo);
    std::string esperada = c.Mensagem;
    // The % placeholder is replaced by the path, so the expected text is the exact message
    // CarregaImagem must build.
    esperada.replace(esperada.find('%'), 1, arquivo);
    try {
      CarregaImagem(arquivo);
      ADD_FAILURE() << c.Nome << " loaded";
    } catch (const EErro& e) {
      EXPECT_EQ(e.Mensagem(), esperada);
    }
  }
  // A PNG named .bmp is not a bitmap.
  std::string disfarcada = Grava("d.png", "PNG");
  QFile::rename(QString::fromStdString(disfarcada), QString::fromStdString(Caminho("d.bmp")));
  // The content must match the extension: a PNG renamed to .bmp throws instead of being read as
  // PNG.
  EXPECT_THROW(CarregaImagem(Caminho("d.bmp")), EErro);
}

TEST_F(ImagemQt, SurfaceFailureLeavesNothingDrawn) {
  QImage img(10, 10, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  TSuperficieQt s(&p);
  EXPECT_THROW(s.DesenhaImagem({0, 0, 10, 10}, GravaBytes("x.png", "nope")), EErro);
  // The painter is ended before the check so any queued drawing reaches the image. A null dark box
  // means the failed call left nothing behind.
  p.end();
  EXPECT_TRUE(teste::CaixaEscura(img).isNull());
}

}  // namespace
}  // namespace quadrel
