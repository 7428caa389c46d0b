/*
 * Sends a picture file to the PNG, JPEG or BMP reader by the upper-cased extension of its name,
 * after reading the whole file. Other extensions and unreadable files give false, so the caller
 * falls back to Qt. For a bitmap, every pixel with the colour of the bottom-left pixel then
 * becomes transparent.
 */
#include "platform/pdf/ImagemSemQt.h"

#include "file/ArquivoSistema.h"
#include "platform/pdf/ImagemBmp.h"
#include "platform/pdf/ImagemJpeg.h"
#include "platform/pdf/ImagemPng.h"
#include "util/Erro.h"

namespace quadrel {

// Only the RGB bits are compared, so alpha plays no part. Matching pixels become 0, which is fully
// transparent.
void ApagaChaveTransparente(std::span<std::uint32_t> pixels, std::uint32_t chave) {
  for (std::uint32_t& p : pixels)
    if ((p & 0x00FFFFFFu) == (chave & 0x00FFFFFFu)) p = 0;
}

bool CarregaImagemSemQt(const std::string& arquivo, TImagemPdf& imagem) {
  // The extension decides, as it does for Qt's loader.
  const std::string extensao = ExtensaoMaiuscula(arquivo);
  const bool jpeg = extensao == "JPG" || extensao == "JPEG";
  if (extensao != "PNG" && extensao != "BMP" && !jpeg) return false;
  std::string bytes;
  try {
    bytes = LeArquivoInteiro(arquivo);
  } catch (const EArquivo&) {
    // Qt's loader says why, in its own words.
    return false;
  }
  if (extensao == "PNG") return DecodificaPng(bytes, imagem);
  if (jpeg) return DecodificaJpeg(bytes, imagem);
  if (!DecodificaBmp(bytes, imagem)) return false;
  // Rows run from the top, so index (Altura - 1) * Largura is the first pixel of the last row, the
  // bottom-left one.
  const std::uint32_t chave =
      imagem.Pixels[static_cast<std::size_t>(imagem.Altura - 1) * imagem.Largura];
  ApagaChaveTransparente(imagem.Pixels, chave);
  return true;
}

}  // namespace quadrel
