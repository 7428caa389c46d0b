/*
 * Decodes an uncompressed Windows bitmap into opaque 0xAARRGGBB pixels, top row first. U16 and U32
 * read the little-endian header fields at their fixed offsets. Any layout the function does not
 * handle is refused.
 */
#include "platform/pdf/ImagemBmp.h"

#include <cstdint>
#include <cstdlib>

namespace quadrel {

namespace {
std::uint32_t U16(std::string_view b, std::size_t i) {
  return static_cast<unsigned char>(b[i]) | static_cast<unsigned char>(b[i + 1]) << 8;
}
std::uint32_t U32(std::string_view b, std::size_t i) {
  return U16(b, i) | U16(b, i + 2) << 16;
}
}  // namespace

bool DecodificaBmp(std::string_view b, TImagemPdf& imagem) {
  constexpr std::size_t kCabecalhoArquivo = 14;
  if (b.size() < kCabecalhoArquivo + 40 || b[0] != 'B' || b[1] != 'M') return false;
  const std::uint32_t inicioPixels = U32(b, 10);
  const std::uint32_t tamanhoInfo = U32(b, 14);
  // The header every writer of these files knows, and its later versions.
  if (tamanhoInfo != 40 && tamanhoInfo != 108 && tamanhoInfo != 124) return false;
  if (b.size() < kCabecalhoArquivo + tamanhoInfo) return false;
  const auto largura = static_cast<std::int32_t>(U32(b, 18));
  const auto alturaAssinada = static_cast<std::int32_t>(U32(b, 22));
  const std::uint32_t planos = U16(b, 26), bits = U16(b, 28), compressao = U32(b, 30);
  std::uint32_t cores = U32(b, 46);
  if (planos != 1 || compressao != 0 || largura <= 0 || alturaAssinada == 0 ||
      alturaAssinada == INT32_MIN)
    return false;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24) return false;
  const bool deCimaParaBaixo = alturaAssinada < 0;
  const std::uint32_t altura = static_cast<std::uint32_t>(std::abs(alturaAssinada));
  // Refused when the image at 4 bytes a pixel would exceed kMaiorImagemQt; the product is taken in
  // 64 bits.
  if (static_cast<std::uint64_t>(largura) * altura * 4 > kMaiorImagemQt) return false;
  // The palette follows the header: as many entries as the header says, or all the bits allow.
  std::vector<std::uint32_t> paleta;
  if (bits <= 8) {
    const std::uint32_t maximo = 1u << bits;
    if (cores == 0) cores = maximo;
    if (cores > maximo) return false;
    const std::size_t inicio = kCabecalhoArquivo + tamanhoInfo;
    if (b.size() < inicio + cores * 4 || inicioPixels < inicio + cores * 4) return false;
    // Entries are stored blue, green, red, reserved. Read little-endian they are already
    // 0x00RRGGBB, and the reserved byte is replaced by an opaque alpha.
    for (std::uint32_t i = 0; i < cores; ++i)
      paleta.push_back(0xFF000000u | (U32(b, inicio + i * 4) & 0xFFFFFFu));
  }
  // Rows are padded to 4 bytes: 3 pixels of 24 bits take (72 + 31) / 32 * 4 = 12 bytes, and 10
  // pixels of 1 bit take 4.
  const std::uint64_t porLinha = (static_cast<std::uint64_t>(largura) * bits + 31) / 32 * 4;
  // Dividing rather than multiplying checks that all rows fit without overflowing the product.
  if (inicioPixels > b.size() || (b.size() - inicioPixels) / porLinha < altura) return false;
  imagem.Largura = largura;
  imagem.Altura = static_cast<int>(altura);
  imagem.Pixels.assign(static_cast<std::size_t>(largura) * altura, 0);
  for (std::uint32_t linha = 0; linha < altura; ++linha) {
    // Bottom-up files store the last image row first.
    const std::uint32_t y = deCimaParaBaixo ? linha : altura - 1 - linha;
    const std::size_t origem = inicioPixels + linha * porLinha;
    std::uint32_t* destino = imagem.Pixels.data() + static_cast<std::size_t>(y) * largura;
    for (std::int32_t x = 0; x < largura; ++x) {
      if (bits == 24) {
        const std::size_t p = origem + static_cast<std::size_t>(x) * 3;
        // Bytes are blue, green, red: U16 at p + 1 gives green | red << 8, shifted into place
        // above blue.
        destino[x] = 0xFF000000u | (U16(b, p + 1) << 8) | static_cast<unsigned char>(b[p]);
        continue;
      }
      const std::size_t bit = static_cast<std::size_t>(x) * bits;
      const auto byte = static_cast<unsigned char>(b[origem + bit / 8]);
      // The leftmost pixel sits in the high bits: at 4 bits, x = 1 starts at bit 4 and shifts by 8
      // - 4 - 4 = 0, taking the low nibble.
      const std::uint32_t indice = byte >> (8 - bits - bit % 8) & ((1u << bits) - 1);
      // An index past the palette is read differently by each reader: Qt's to judge.
      if (indice >= paleta.size()) return false;
      destino[x] = paleta[indice];
    }
  }
  return true;
}

}  // namespace quadrel
