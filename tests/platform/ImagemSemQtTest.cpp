// Pictures read without Qt give the pixels Qt's picture loader gives, or are left to it.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "platform/pdf/ImagemJpeg.h"
#include "platform/pdf/ImagemSemQt.h"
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
  // Conversion may drop alpha, colours or depth, but that is harmless: both readers read the saved
  // file.
  return imagem.convertToFormat(formato);
}

// Appends in little-endian order, as bitmap headers are stored.
void Le16(std::string& s, std::uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8 & 0xFF);
}
void Le32(std::string& s, std::uint32_t v) {
  Le16(s, v & 0xFFFF);
  Le16(s, v >> 16);
}

// A bitmap as other Windows programs write them: `bits` a pixel (4 with a 16-colour palette, 24
// or 32), rows bottom-up or top-down.
std::string BitmapFeito(int bits, bool deCimaParaBaixo) {
  // Rows are padded to whole 4-byte words. At 24 bits, 13 pixels need (312 + 31) / 32 * 4 = 40
  // bytes, and at 4 bits they need 8.
  const int w = 13, h = 7, porLinha = (w * bits + 31) / 32 * 4, cores = bits == 4 ? 16 : 0;
  std::string s = "BM";
  // The 54 bytes are the 14-byte file header plus the 40-byte info header. The palette of 4-byte
  // entries follows, then the pixel rows.
  Le32(s, static_cast<std::uint32_t>(54 + cores * 4 + porLinha * h));
  Le32(s, 0);
  Le32(s, static_cast<std::uint32_t>(54 + cores * 4));
  Le32(s, 40);
  Le32(s, w);
  // A negative height makes the rows run top-down.
  Le32(s, static_cast<std::uint32_t>(deCimaParaBaixo ? -h : h));
  Le16(s, 1);
  Le16(s, static_cast<std::uint32_t>(bits));
  // The remaining six fields of the 40-byte header stay zero, meaning no compression and default
  // sizes.
  for (int i = 0; i < 6; ++i) Le32(s, 0);
  for (int i = 0; i < cores; ++i) Le32(s, static_cast<std::uint32_t>(i * 0x0F0B07));
  for (int y = 0; y < h; ++y) {
    std::string linha(static_cast<std::size_t>(porLinha), '\0');
    for (int x = 0; x < w; ++x) {
      if (bits == 4)
        linha[static_cast<std::size_t>(x / 2)] |=
            static_cast<char>(((x + y) % 16) << (x % 2 ? 0 : 4));
      else
        for (int c = 0; c < bits / 8; ++c)
          linha[static_cast<std::size_t>(x * bits / 8 + c)] =
              static_cast<char>(x * 19 + y * 5 + c * 70);
    }
    s += linha;
  }
  return s;
}

// A JPEG whose Exif block says it is stored turned a quarter (orientation 6), as cameras write.
std::string JpegVirado() {
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  Amostra(QImage::Format_RGB32).save(&buffer, "JPEG");
  // Per the comment above, this TIFF block carries orientation 6. Its 26 bytes go in as written.
  const std::string tiff("MM\0\x2A\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0", 26);
  const std::string exif = std::string("Exif\0\0", 6) + tiff;
  std::string app1 = "\xFF\xE1";
  // The APP1 length is big-endian and counts its own two bytes, hence the + 2.
  app1 += static_cast<char>((exif.size() + 2) >> 8);
  app1 += static_cast<char>((exif.size() + 2) & 0xFF);
  // The first two bytes of a JPEG are its start marker, so the Exif segment goes right after it,
  // where readers look for it.
  return std::string(jpeg.constData(), 2) + app1 + exif +
         std::string(jpeg.constData() + 2, static_cast<std::size_t>(jpeg.size() - 2));
}

struct TCasoImagem {
  const char* Nome;
  const char* Extensao;
  // Writes the sample at the given path and returns whether that worked. The extension in the path
  // is what the reader sees.
  std::function<bool(const QString& arquivo)> Grava;
  // Lida must equal CarregaImagemSemQt's result. When it is false, the case only checks that the
  // file was declined.
  bool Lida;  // false: left to Qt
};

bool GravaQt(const QString& arquivo, QImage::Format formato, const char* tipo) {
  return Amostra(formato).save(arquivo, tipo);
}

bool GravaBytes(const QString& arquivo, const std::string& bytes) {
  QFile f(arquivo);
  // Returns true only when the file opened and every byte was written. A short write fails the
  // case's setup.
  return f.open(QIODevice::WriteOnly) && f.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                                             static_cast<qint64>(bytes.size());
}

class ImagemSemQtComoQt : public ::testing::TestWithParam<TCasoImagem> {};

TEST_P(ImagemSemQtComoQt, SamePixelsAsQtsLoaderOrLeftToIt) {
  QTemporaryDir pasta;
  // Extensions appear in upper and lower case across the cases, so matching must ignore case.
  const QString arquivo = pasta.path() + QStringLiteral("/figura.") + GetParam().Extensao;
  ASSERT_TRUE(GetParam().Grava(arquivo));
  TImagemPdf lida;
  ASSERT_EQ(CarregaImagemSemQt(arquivo.toStdString(), lida), GetParam().Lida);
  if (!GetParam().Lida) return;
  // Qt's loader is the reference. Pixels are compared as ARGB32 QRgb values, so Pixels must be
  // row-major in that same layout.
  const QImage qt =
      CarregaImagem(arquivo.toStdString()).Raster.convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(lida.Largura, qt.width());
  ASSERT_EQ(lida.Altura, qt.height());
  int diferentes = 0;
  for (int y = 0; y < qt.height(); ++y)
    for (int x = 0; x < qt.width(); ++x)
      diferentes += lida.Pixels[static_cast<std::size_t>(y) * lida.Largura + x] != qt.pixel(x, y);
  // Any single differing pixel fails. This covers the bitmap key colour, palettes, bottom-up and
  // top-down rows, and JPEG decoding matching Qt's to the last bit.
  EXPECT_EQ(diferentes, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Formatos, ImagemSemQtComoQt,
    ::testing::Values(
        TCasoImagem{"png_rgb", "PNG",
                    [](const QString& a) { return GravaQt(a, QImage::Format_RGB32, "PNG"); }, true},
        TCasoImagem{"png_rgba", "png",
                    [](const QString& a) { return GravaQt(a, QImage::Format_ARGB32, "PNG"); },
                    true},
        TCasoImagem{"png_palette_with_alpha", "png",
                    [](const QString& a) { return GravaQt(a, QImage::Format_Indexed8, "PNG"); },
                    true},
        TCasoImagem{"png_grey", "png",
                    [](const QString& a) { return GravaQt(a, QImage::Format_Grayscale8, "PNG"); },
                    true},
        TCasoImagem{"png_one_bit", "png",
                    [](const QString& a) { return GravaQt(a, QImage::Format_Mono, "PNG"); }, true},
        TCasoImagem{"png_sixteen_bits_left_to_qt", "png",
                    [](const QString& a) { return GravaQt(a, QImage::Format_RGBA64, "PNG"); },
                    false},
        TCasoImagem{"bmp_24_bits_with_its_key_colour", "bmp",
                    [](const QString& a) { return GravaQt(a, QImage::Format_RGB32, "BMP"); }, true},
        TCasoImagem{"bmp_palette", "BMP",
                    [](const QString& a) { return GravaQt(a, QImage::Format_Indexed8, "BMP"); },
                    true},
        TCasoImagem{"bmp_one_bit", "bmp",
                    [](const QString& a) { return GravaQt(a, QImage::Format_Mono, "BMP"); }, true},
        TCasoImagem{"bmp_four_bits", "bmp",
                    [](const QString& a) { return GravaBytes(a, BitmapFeito(4, false)); }, true},
        TCasoImagem{"bmp_top_down", "bmp",
                    [](const QString& a) { return GravaBytes(a, BitmapFeito(24, true)); }, true},
        TCasoImagem{"bmp_32_bits_left_to_qt", "bmp",
                    [](const QString& a) { return GravaBytes(a, BitmapFeito(32, false)); }, false},
        TCasoImagem{"jpeg", "jpg",
                    [](const QString& a) { return GravaQt(a, QImage::Format_RGB32, "JPEG"); },
                    true},
        TCasoImagem{"jpeg_grey", "JPEG",
                    [](const QString& a) { return GravaQt(a, QImage::Format_Grayscale8, "JPEG"); },
                    true},
        TCasoImagem{"jpeg_progressive", "jpeg",
                    [](const QString& a) {
                      QImageWriter escritor(a, "JPEG");
                      escritor.setProgressiveScanWrite(true);
                      escritor.setQuality(40);
                      // Quality 40 and progressive scans exercise the multi-scan decoding path,
                      // not only baseline JPEG.
                      return escritor.write(Amostra(QImage::Format_RGB32));
                    },
                    true},
        TCasoImagem{"jpeg_turned_left_to_qt", "jpg",
                    [](const QString& a) { return GravaBytes(a, JpegVirado()); }, false},
        TCasoImagem{"png_named_bmp_left_to_qt", "bmp",
                    [](const QString& a) { return GravaQt(a, QImage::Format_RGB32, "PNG"); },
                    false}),
    [](const auto& info) { return std::string(info.param.Nome); });

// Every file here must make CarregaImagemSemQt return false, so the caller falls back to Qt
// instead of using partial pixels.
TEST(ImagemSemQt, LeavesToQtWhatIsNotAReadablePicture) {
  QTemporaryDir pasta;
  const std::string cortado = (pasta.path() + QStringLiteral("/cortado.png")).toStdString();
  ASSERT_TRUE(GravaBytes(QString::fromStdString(cortado),
                         std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)));
  const std::string bitmapCortado = (pasta.path() + QStringLiteral("/cortado.bmp")).toStdString();
  // 80 bytes hold the 54-byte headers and only 26 of the 280 pixel bytes.
  ASSERT_TRUE(
      GravaBytes(QString::fromStdString(bitmapCortado), BitmapFeito(24, false).substr(0, 80)));
  // A JPEG cut in the middle of its data: the library would fill the rest with grey.
  const std::string jpegCortado = (pasta.path() + QStringLiteral("/cortado.jpg")).toStdString();
  {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(Amostra(QImage::Format_RGB32).save(&buffer, "JPEG"));
    // Half the JPEG is kept, so decoding stops in the middle of the scan data.
    ASSERT_TRUE(
        GravaBytes(QString::fromStdString(jpegCortado),
                   std::string(jpeg.constData(), static_cast<std::size_t>(jpeg.size() / 2))));
  }
  TImagemPdf imagem;
  for (const std::string& arquivo :
       {cortado, bitmapCortado, jpegCortado, pasta.path().toStdString() + "/falta.png",
        pasta.path().toStdString() + "/sem_extensao"}) {
    SCOPED_TRACE(arquivo);
    EXPECT_FALSE(CarregaImagemSemQt(arquivo, imagem));
  }
}

// The orientation is what Qt turns a JPEG by, so a turned picture is left to it.
TEST(ImagemSemQt, OrientationOfAnExifBlock) {
  const std::string tiffMotorola("MM\0\x2A\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0", 22);
  const std::string tiffIntel("II\x2A\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0\x03\0\0\0", 22);
  const std::string exif("Exif\0\0", 6);
  // The big-endian block gives 6 and the little-endian block gives 3, so both byte orders must be
  // read.
  EXPECT_EQ(OrientacaoExif(exif + tiffMotorola), 6);
  EXPECT_EQ(OrientacaoExif(exif + tiffIntel), 3);
  // A block cut before its entry gives 1 but a non-Exif block gives 0, so 0 alone means there is
  // no Exif at all.
  EXPECT_EQ(OrientacaoExif(exif + tiffIntel.substr(0, 12)), 1) << "cut before the entry";
  EXPECT_EQ(OrientacaoExif("http://ns.adobe.com/xap/1.0/"), 0) << "not an Exif block";

  QTemporaryDir pasta;
  const QString arquivo = pasta.path() + QStringLiteral("/virado.jpg");
  ASSERT_TRUE(GravaBytes(arquivo, JpegVirado()));
  const QImage qt = CarregaImagem(arquivo.toStdString()).Raster;
  // Qt applies orientation 6, turning the 37 x 23 sample to 23 x 37. A reader that ignored it
  // would give differently shaped pixels, which is why such files are declined.
  EXPECT_EQ(qt.size(), QSize(23, 37)) << "Qt turns the 37 x 23 picture upright";
}

}  // namespace
}  // namespace quadrel
