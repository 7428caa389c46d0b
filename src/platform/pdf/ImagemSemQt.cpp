#include "platform/pdf/ImagemSemQt.h"

#include <cstdio>
#include <memory>

#include "platform/pdf/ImagemBmp.h"
#include "platform/pdf/ImagemJpeg.h"
#include "platform/pdf/ImagemPng.h"
#include "util/Texto.h"

namespace quadrel {

namespace {
struct TFechaArquivo {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

bool LeArquivo(const std::string& arquivo, std::string& bytes) {
  std::unique_ptr<std::FILE, TFechaArquivo> f(std::fopen(arquivo.c_str(), "rb"));
  if (!f) return false;
  char bloco[1 << 16];
  for (std::size_t n; (n = std::fread(bloco, 1, sizeof bloco, f.get())) > 0;)
    bytes.append(bloco, n);
  return !std::ferror(f.get());
}
}  // namespace

void ApagaChaveTransparente(std::span<std::uint32_t> pixels, std::uint32_t chave) {
  for (std::uint32_t& p : pixels)
    if ((p & 0x00FFFFFFu) == (chave & 0x00FFFFFFu)) p = 0;
}

bool CarregaImagemSemQt(const std::string& arquivo, TImagemPdf& imagem) {
  // The extension decides, as it does for Qt's loader: the part of the file name after its last
  // dot, letter case ignored.
  const std::size_t ponto = arquivo.find_last_of("./");
  if (ponto == std::string::npos || arquivo[ponto] != '.') return false;
  const std::string extensao = MaiusculasAscii(arquivo.substr(ponto + 1));
  const bool jpeg = extensao == "JPG" || extensao == "JPEG";
  if (extensao != "PNG" && extensao != "BMP" && !jpeg) return false;
  std::string bytes;
  if (!LeArquivo(arquivo, bytes)) return false;
  if (extensao == "PNG") return DecodificaPng(bytes, imagem);
  if (jpeg) return DecodificaJpeg(bytes, imagem);
  if (!DecodificaBmp(bytes, imagem)) return false;
  const std::uint32_t chave =
      imagem.Pixels[static_cast<std::size_t>(imagem.Altura - 1) * imagem.Largura];
  ApagaChaveTransparente(imagem.Pixels, chave);
  return true;
}

}  // namespace quadrel
