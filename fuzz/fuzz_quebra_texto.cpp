// Both splitters on arbitrary text and widths. Byte 0 picks the splitter (and, for widths, whole
// or fractional advances), bytes 1-2 the width (signed), byte 3 the width of the space; the rest
// is the text. Every call must end, and the
// lines must hold every character of the text other than spaces and line breaks, in order.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/Layout.h"
#include "render/Quebra.h"
#include "render/SuperficieGravacao.h"

namespace {
// Advances in tenths of a unit, a whole text rounded once: a line's width is not the sum of its
// characters' widths.
class TSuperficieDecimos : public quadrel::TSuperficieGravacao {
 public:
  quadrel::TTamanho MedeTexto(std::string_view texto) override {
    long long d = 0;
    for (char c : texto) d += 5 + static_cast<unsigned char>(c) % 23 * 7;
    return {static_cast<int>((d + 5) / 10), AlturaCaractere};
  }
};

std::string SemSeparadores(const std::string& t) {
  std::string r;
  for (char c : t)
    if (c != ' ' && c != '\r' && c != '\n') r += c;
  return r;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const int modo = data[0] % 5;
  const int largura = static_cast<std::int16_t>(data[1] | (data[2] << 8));
  const std::string texto(reinterpret_cast<const char*>(data + 4), size - 4);

  quadrel::TStringList linhas;
  if (modo == 0) {
    quadrel::QuebraTextoCaracteres(texto, largura, linhas);
  } else if (modo >= 3) {
    TSuperficieDecimos superficie;
    quadrel::QuebraTextoLargura(texto, largura, linhas, modo == 4, superficie);
  } else {
    // Letters get widths 1 to 16 by their code, so wide and narrow characters mix.
    quadrel::TSuperficieGravacao superficie(7, 12);
    for (int c = 0; c < 256; ++c) superficie.DefineLarguraCaractere(c, 1 + c % 16);
    superficie.DefineLarguraCaractere(' ', data[3] % 32);
    quadrel::QuebraTextoLargura(texto, largura, linhas, modo == 2, superficie);
  }

  if (linhas.Linhas.size() > 2 * texto.size() + 2) std::abort();
  std::string junto;
  for (const auto& l : linhas.Linhas) junto += l;
  if (SemSeparadores(junto) != SemSeparadores(texto)) std::abort();
  return 0;
}
