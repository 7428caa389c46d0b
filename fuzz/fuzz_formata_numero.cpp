// FormataNumero on any format and any double: no crash, no hang, output bounded by the format.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "util/Erro.h"
#include "util/FormatoNumero.h"
#include "util/Regional.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quadrel;
  static const bool regionais = (ConfiguracoesRegionais() = ConfiguracoesPortuguesBrasil(), true);
  (void)regionais;
  if (size < sizeof(double)) return 0;
  double valor;
  std::memcpy(&valor, data, sizeof valor);
  const std::string formato(reinterpret_cast<const char*>(data) + sizeof valor,
                            size - sizeof valor);
  try {
    const std::string r = FormataNumero(formato, valor);
    // A placeholder writes a digit and a separator, "E-" a sign and up to three digits; the first
    // placeholder may add 18 surplus digits, the general form some 25 characters.
    if (r.size() > 3 * formato.size() + 64) std::abort();
    (void)NumeroGeral(valor);
  } catch (const EErro&) {
    if (formato.size() <= 224) std::abort();
  }
  return 0;
}
