// The barcode painter takes any evaluated item text: it must either refuse it with its own
// message or paint a symbol that fits the width it reports.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "render/CodigoBarras.h"
#include "util/Erro.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto simbologia = (data[0] & 1) ? quadrel::sbCode128C : quadrel::sbInterleaved2de5;
  const int altura = data[0] >> 4;
  std::string_view texto(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    quadrel::TPintorCodigoBarras pintor(simbologia, 2, 2.0, altura);
    pintor.DefineTexto(texto);
    const int largura = pintor.LarguraSimbolo();
    if (largura < 0) std::abort();
    quadrel::TBitmap bitmap(largura, altura);
    pintor.Pinta(bitmap);
    // Every symbol ends with a bar at its right edge.
    if (largura > 0 && altura > 0 && bitmap.Pixels[largura - 1] != 0) std::abort();
  } catch (const quadrel::EErro& e) {
    if (e.Mensagem() != "Barcode must be numeric") std::abort();
  }
  return 0;
}
