// Pictures of layouts read without Qt (PNG, BMP, JPEG): any bytes are read or left to Qt, never
// overrun.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/pdf/ImagemBmp.h"
#include "platform/pdf/ImagemJpeg.h"
#include "platform/pdf/ImagemPng.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
  for (auto* decodifica :
       {&quadrel::DecodificaPng, &quadrel::DecodificaBmp, &quadrel::DecodificaJpeg}) {
    quadrel::TImagemPdf imagem;
    if (decodifica(bytes, imagem) &&
        imagem.Pixels.size() != static_cast<std::size_t>(imagem.Largura) * imagem.Altura)
      __builtin_trap();
  }
  return 0;
}
