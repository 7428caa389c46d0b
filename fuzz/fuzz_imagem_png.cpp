// PNG pictures of layouts read without Qt: any bytes are read or left to Qt, never overrun.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/pdf/ImagemPng.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  quadrel::TImagemPdf imagem;
  if (quadrel::DecodificaPng({reinterpret_cast<const char*>(dados), tamanho}, imagem) &&
      imagem.Pixels.size() != static_cast<std::size_t>(imagem.Largura) * imagem.Altura)
    __builtin_trap();
  return 0;
}
