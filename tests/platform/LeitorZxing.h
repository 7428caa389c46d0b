#pragma once
// Reading symbols back with ZXing-C++, a reader independent of the library that drew them:
// DataMatrix and PDF417, and Code 128 beyond ASCII, which zbar cannot read.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <QImage>
#include <string>

namespace quadrel::teste {

// The UTF-8 text of the one symbol of those formats found on the image, empty when none.
inline std::string LeComZxing(const QImage& imagem,
                              ZXing::BarcodeFormats formatos = ZXing::BarcodeFormat::DataMatrix |
                                                               ZXing::BarcodeFormat::PDF417 |
                                                               ZXing::BarcodeFormat::Code128) {
  const QImage cinza = imagem.convertToFormat(QImage::Format_Grayscale8);
  ZXing::ImageView vista(cinza.constBits(), cinza.width(), cinza.height(), ZXing::ImageFormat::Lum,
                         static_cast<int>(cinza.bytesPerLine()));
  ZXing::DecodeHints dicas;
  dicas.setFormats(formatos);
  dicas.setTryHarder(true);
  const ZXing::Result r = ZXing::ReadBarcode(vista, dicas);
  return r.isValid() ? r.text() : std::string();
}

}  // namespace quadrel::teste
