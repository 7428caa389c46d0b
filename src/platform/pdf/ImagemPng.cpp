/*
 * Decodes PNG bytes with libpng into 0xAARRGGBB pixels. It takes only files that pass its checks
 * and returns false for all others. Bytes come from a string_view through a read callback that
 * raises a libpng error when the data runs short. Warnings are swallowed by an empty handler.
 * Every error jumps back through setjmp to one cleanup that destroys the read structures, so the
 * result is true only when the whole image was converted.
 */
#include "platform/pdf/ImagemPng.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace quadrel {

namespace {
// A header may claim a size its data cannot hold (deflate expands at most about 1032 times): such
// files are Qt's to judge, before anything is allocated for them.
constexpr std::uint64_t kExpansaoMaxima = 1100;

// Warnings are ignored. Only errors, which longjmp, make the read fail.
void Avisa(png_structp, png_const_charp) {}

struct TLeitura {
  std::string_view Resto;
};

// libpng's read callback copies the next `quantos` bytes and advances the view. A request past the
// end calls png_error, which jumps back to DecodificaPng's setjmp instead of returning.
void Le(png_structp png, png_bytep destino, png_size_t quantos) {
  auto* leitura = static_cast<TLeitura*>(png_get_io_ptr(png));
  if (quantos > leitura->Resto.size()) png_error(png, "truncated");
  std::memcpy(destino, leitura->Resto.data(), quantos);
  leitura->Resto.remove_prefix(quantos);
}
}  // namespace

bool DecodificaPng(std::string_view dados, TImagemPdf& imagem) {
  TLeitura leitura{dados};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, Avisa);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  // Declared before setjmp, so a jump back leaves nothing half-built behind.
  std::vector<png_byte> bytes;
  std::vector<png_bytep> linhas;
  bool certo = false;
  // setjmp returns 0 on the first pass. Any png_error later resumes here with a nonzero value,
  // which skips straight to the cleanup with `certo` still false.
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_set_read_fn(png, &leitura, Le);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    const int profundidade = png_get_bit_depth(png, info);
    const int tipo = png_get_color_type(png, info);
    const bool transparente = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_bytep exif = nullptr;
    png_uint_32 tamanhoExif = 0;
    const bool orientada = png_get_eXIf_1(png, info, &tamanhoExif, &exif) != 0;
    // The pixels at 4 bytes each must fit Qt's limit. The raw rows (one filter byte plus 4 bytes a
    // pixel) must also be reachable from the compressed size times kExpansaoMaxima plus 1 MiB. For
    // example, a 5000 x 5000 header in a 1000-byte file needs 100,005,000 bytes, which is more
    // than 2,148,576, so it is refused. Images other than palette ones need depth 8. A tRNS colour
    // is taken only in palette images. An eXIf chunk refuses the file.
    const bool aceita =
        w > 0 && h > 0 && std::uint64_t{w} * h * 4 <= kMaiorImagemQt &&
        (std::uint64_t{w} * 4 + 1) * h <= dados.size() * kExpansaoMaxima + (1u << 20) &&
        !orientada && (tipo == PNG_COLOR_TYPE_PALETTE || profundidade == 8) &&
        (tipo == PNG_COLOR_TYPE_PALETTE || tipo == PNG_COLOR_TYPE_GRAY || !transparente) &&
        !(tipo == PNG_COLOR_TYPE_GRAY && transparente);
    if (aceita) {
      if (tipo == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
      if (transparente) png_set_tRNS_to_alpha(png);
      if (tipo == PNG_COLOR_TYPE_GRAY || tipo == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
      // Images without an alpha channel or tRNS get a filler byte of 0xFF after each pixel, so
      // every row ends as R,G,B,A.
      if (!(tipo & PNG_COLOR_MASK_ALPHA) && !transparente)
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
      // Interlaced files are read as whole passes, so png_read_image returns the final rows.
      png_set_interlace_handling(png);
      png_read_update_info(png, info);
      const std::size_t porLinha = png_get_rowbytes(png, info);
      // After the transforms, each row must be exactly 4 bytes a pixel. Any other layout is left
      // unread, and the function returns false.
      if (porLinha == static_cast<std::size_t>(w) * 4) {
        bytes.resize(porLinha * h);
        linhas.resize(h);
        for (png_uint_32 y = 0; y < h; ++y) linhas[y] = bytes.data() + y * porLinha;
        png_read_image(png, linhas.data());
        png_read_end(png, nullptr);
        imagem.Largura = static_cast<int>(w);
        imagem.Altura = static_cast<int>(h);
        imagem.Pixels.resize(static_cast<std::size_t>(w) * h);
        for (std::size_t i = 0; i < imagem.Pixels.size(); ++i) {
          const png_byte* p = bytes.data() + i * 4;
          // The R,G,B,A bytes are repacked as 0xAARRGGBB.
          imagem.Pixels[i] = static_cast<std::uint32_t>(p[3]) << 24 |
                             static_cast<std::uint32_t>(p[0]) << 16 |
                             static_cast<std::uint32_t>(p[1]) << 8 | p[2];
        }
        certo = true;
      }
    }
  }
  // Reached both on success and after a longjmp.
  png_destroy_read_struct(&png, &info, nullptr);
  return certo;
}

}  // namespace quadrel
