// AplicaMascara on any value and mask: never throws, never crashes, output bounded.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "render/Mascara.h"
#include "util/Regional.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quadrel;
  static const bool regionais = (ConfiguracoesRegionais() = ConfiguracoesPortuguesBrasil(), true);
  (void)regionais;
  // The value, a line feed, then the mask.
  const std::string entrada(reinterpret_cast<const char*>(data), size);
  const std::size_t quebra = entrada.find('\n');
  const std::string valor = entrada.substr(0, quebra);
  const std::string mascara = quebra == std::string::npos ? "" : entrada.substr(quebra + 1);
  try {
    const std::string r = AplicaMascara(valor, mascara);
    if (r.size() > 2 * (valor.size() + mascara.size()) + 300) std::abort();
  } catch (...) {
    std::abort();
  }
  return 0;
}
