// PNG pictures read without Qt give the pixels Qt's picture loader gives, or are left to Qt.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <string>

#include "platform/pdf/ImagemPng.h"
#include "platform/qt/ImagemQt.h"

namespace quadrel {
namespace {

// A picture with every kind of pixel a logo has: colours, greys, and alpha from none to full.
QImage Amostra(QImage::Format formato) {
  // Each channel comes from the coordinates. Pixel (3, 2), for example, is red 21, green 22, blue
  // 6 and alpha 45, and (0, 0) is fully transparent.
  QImage imagem(37, 23, QImage::Format_ARGB32);
  for (int y = 0; y < imagem.height(); ++y)
    for (int x = 0; x < imagem.width(); ++x)
      imagem.setPixel(x, y, qRgba(x * 7 % 256, y * 11 % 256, (x * y) % 256, (x + y) * 9 % 256));
  // Converting to a narrower format loses detail, but that does not matter: the reference is Qt
  // reading back the saved file, not this image.
  return imagem.convertToFormat(formato);
}

struct TCasoPng {
  const char* Nome;
  QImage::Format Formato;
  bool Lida;  // false: left to Qt
};

class ImagemPngComoQt : public ::testing::TestWithParam<TCasoPng> {};

TEST_P(ImagemPngComoQt, SamePixelsAsQtsLoaderOrLeftToIt) {
  QTemporaryDir pasta;
  // The upper-case extension shows the reader accepts the name in any case.
  const std::string arquivo = (pasta.path() + QStringLiteral("/figura.PNG")).toStdString();
  ASSERT_TRUE(Amostra(GetParam().Formato).save(QString::fromStdString(arquivo), "PNG"));
  TImagemPdf lida;
  ASSERT_EQ(LeImagemPng(arquivo, lida), GetParam().Lida);
  if (!GetParam().Lida) return;
  // Pixels are compared as ARGB32 QRgb values, so each entry of Pixels must use the same
  // 0xAARRGGBB layout, row after row.
  const QImage qt = CarregaImagem(arquivo).Raster.convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(lida.Largura, qt.width());
  ASSERT_EQ(lida.Altura, qt.height());
  int diferentes = 0;
  for (int y = 0; y < qt.height(); ++y)
    for (int x = 0; x < qt.width(); ++x)
      diferentes += lida.Pixels[static_cast<std::size_t>(y) * lida.Largura + x] != qt.pixel(x, y);
  // A single differing pixel fails the case. Tolerance would hide a wrong alpha or palette
  // handling.
  EXPECT_EQ(diferentes, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Formatos, ImagemPngComoQt,
    ::testing::Values(TCasoPng{"rgb", QImage::Format_RGB32, true},
                      TCasoPng{"rgba", QImage::Format_ARGB32, true},
                      TCasoPng{"palette_with_alpha", QImage::Format_Indexed8, true},
                      TCasoPng{"grey", QImage::Format_Grayscale8, true},
                      TCasoPng{"one_bit", QImage::Format_Mono, true},
                      TCasoPng{"sixteen_bits_left_to_qt", QImage::Format_RGBA64, false},
                      TCasoPng{"grey_sixteen_bits_left_to_qt", QImage::Format_Grayscale16, false}),
    [](const auto& info) { return std::string(info.param.Nome); });

TEST(ImagemPng, LeavesToQtWhatIsNotAReadablePng) {
  QTemporaryDir pasta;
  const std::string png = (pasta.path() + QStringLiteral("/a.png")).toStdString();
  const std::string bmp = (pasta.path() + QStringLiteral("/a.bmp")).toStdString();
  // This is a real PNG saved under a .bmp name, so the reader must refuse it by name as well as by
  // content.
  ASSERT_TRUE(Amostra(QImage::Format_RGB32).save(QString::fromStdString(bmp), "PNG"));
  QFile cortado(QString::fromStdString(png));
  ASSERT_TRUE(cortado.open(QIODevice::WriteOnly));
  // The file ends after its first 16 bytes, so the header chunk's data is missing.
  cortado.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  cortado.close();
  TImagemPdf imagem;
  // The cut PNG, the PNG named .bmp and a file that was never written must all return false rather
  // than throw.
  for (const std::string& arquivo : {png, bmp, pasta.path().toStdString() + "/falta.png"}) {
    SCOPED_TRACE(arquivo);
    EXPECT_FALSE(LeImagemPng(arquivo, imagem));
  }
}

}  // namespace
}  // namespace quadrel
