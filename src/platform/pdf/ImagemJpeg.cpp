/*
 * Decodes JPEG data with libjpeg into opaque 0xAARRGGBB pixels, turning library errors into a
 * longjmp back to DecodificaJpeg and silencing its messages. APP1 markers are kept and read by
 * OrientacaoExif. An orientation other than 1, a colour space other than YCbCr or grey, a size
 * past kMaiorImagemQt or any warning makes the decoder refuse the image.
 */
#include "platform/pdf/ImagemJpeg.h"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace quadrel {

namespace {
constexpr int kMarcadorApp1 = JPEG_APP0 + 1;

// Padrao comes first, so the err pointer libjpeg holds can be cast back to the whole struct in
// SaiComErro.
struct TErroJpeg {
  jpeg_error_mgr Padrao;
  std::jmp_buf Volta;
};

void SaiComErro(j_common_ptr c) {
  std::longjmp(reinterpret_cast<TErroJpeg*>(c->err)->Volta, 1);
}

// Warnings are counted by the library; nothing is printed.
void Cala(j_common_ptr, int) {}
void CalaMensagem(j_common_ptr) {}

// Reads an integer of 1 to 4 bytes, little-endian for the "II" byte order and big-endian for "MM".
std::uint32_t Le(std::string_view b, std::size_t i, int bytes, bool intel) {
  std::uint32_t v = 0;
  for (int k = 0; k < bytes; ++k) {
    const auto byte = static_cast<unsigned char>(b[i + static_cast<std::size_t>(k)]);
    v |= intel ? static_cast<std::uint32_t>(byte) << (8 * k)
               : static_cast<std::uint32_t>(byte) << (8 * (bytes - 1 - k));
  }
  return v;
}
}  // namespace

int OrientacaoExif(std::string_view app1) {
  // Returns 0 for a marker that is not Exif, and 1 when the data is short or malformed or has no
  // orientation tag; otherwise it returns the tag's value.
  if (app1.size() < 6 || app1.substr(0, 6) != std::string_view("Exif\0\0", 6)) return 0;
  const std::string_view tiff = app1.substr(6);
  if (tiff.size() < 8) return 1;
  const bool intel = tiff[0] == 'I' && tiff[1] == 'I';
  if (!intel && !(tiff[0] == 'M' && tiff[1] == 'M')) return 1;
  const std::uint32_t ifd = Le(tiff, 4, 4, intel);
  // The entry count at the IFD offset must lie inside the TIFF data.
  if (ifd > tiff.size() - 2) return 1;
  const std::uint32_t entradas = Le(tiff, ifd, 2, intel);
  for (std::uint32_t i = 0; i < entradas; ++i) {
    // Entries are 12 bytes: tag, type, count, then the value field, whose first two bytes hold a
    // SHORT.
    const std::size_t e = ifd + 2 + static_cast<std::size_t>(i) * 12;
    if (e + 12 > tiff.size()) break;
    // Tag 0x0112, a SHORT: the orientation.
    if (Le(tiff, e, 2, intel) == 0x0112 && Le(tiff, e + 2, 2, intel) == 3)
      return static_cast<int>(Le(tiff, e + 8, 2, intel));
  }
  return 1;
}

bool DecodificaJpeg(std::string_view dados, TImagemPdf& imagem) {
  jpeg_decompress_struct c{};
  TErroJpeg erro{};
  c.err = jpeg_std_error(&erro.Padrao);
  erro.Padrao.error_exit = SaiComErro;
  erro.Padrao.emit_message = Cala;
  erro.Padrao.output_message = CalaMensagem;
  // Declared before setjmp, so a jump back leaves nothing half-built behind.
  std::vector<unsigned char> linha;
  std::vector<std::uint32_t> pixels;
  bool certo = false;
  // setjmp returns 0 on the way in and 1 when SaiComErro jumps back, which skips to
  // jpeg_destroy_decompress with certo still false.
  if (setjmp(erro.Volta) == 0) {
    jpeg_create_decompress(&c);
    jpeg_mem_src(&c, reinterpret_cast<const unsigned char*>(dados.data()),
                 static_cast<unsigned long>(dados.size()));
    // APP1 markers are kept whole so the orientation can be read once the header is in.
    jpeg_save_markers(&c, kMarcadorApp1, 0xFFFF);
    jpeg_read_header(&c, TRUE);
    bool virada = false;
    for (jpeg_saved_marker_ptr m = c.marker_list; m; m = m->next)
      if (m->marker == kMarcadorApp1) {
        const int orientacao = OrientacaoExif(
            {reinterpret_cast<const char*>(m->data), static_cast<std::size_t>(m->data_length)});
        virada = virada || (orientacao != 0 && orientacao != 1);
      }
    const bool aceita =
        !virada && (c.jpeg_color_space == JCS_YCbCr || c.jpeg_color_space == JCS_GRAYSCALE) &&
        static_cast<std::uint64_t>(c.image_width) * c.image_height * 4 <= kMaiorImagemQt;
    if (aceita) {
      // Grey images are expanded to RGB too, so each output row is three bytes a pixel.
      c.out_color_space = JCS_RGB;
      jpeg_start_decompress(&c);
      const JDIMENSION w = c.output_width, h = c.output_height;
      linha.resize(static_cast<std::size_t>(w) * 3);
      pixels.resize(static_cast<std::size_t>(w) * h);
      while (c.output_scanline < h) {
        const JDIMENSION y = c.output_scanline;
        JSAMPROW r = linha.data();
        // A short read ends the loop; output_scanline then stays below h and nothing is returned.
        if (jpeg_read_scanlines(&c, &r, 1) != 1) break;
        for (JDIMENSION x = 0; x < w; ++x)
          pixels[static_cast<std::size_t>(y) * w + x] =
              0xFF000000u | static_cast<std::uint32_t>(linha[x * 3]) << 16 |
              static_cast<std::uint32_t>(linha[x * 3 + 1]) << 8 | linha[x * 3 + 2];
      }
      if (c.output_scanline == h) {
        jpeg_finish_decompress(&c);
        // Damaged data the library papered over with grey: Qt's to judge.
        if (erro.Padrao.num_warnings == 0 && w > 0 && h > 0) {
          imagem.Largura = static_cast<int>(w);
          imagem.Altura = static_cast<int>(h);
          imagem.Pixels = std::move(pixels);
          certo = true;
        }
      }
    }
  }
  jpeg_destroy_decompress(&c);
  return certo;
}

}  // namespace quadrel
