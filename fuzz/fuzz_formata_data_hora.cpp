// FormataDataHora on any format and any field values: no crash, at most 256 characters.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "util/FormatoData.h"
#include "util/Regional.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quadrel;
  static const bool regionais = (ConfiguracoesRegionais() = ConfiguracoesPortuguesBrasil(), true);
  (void)regionais;
  if (size < 7) return 0;
  // Fields from the first bytes, in range or not: the formatter must survive both.
  TDataHora d;
  d.Ano = data[0] * 40 + 1;
  d.Mes = data[1] % 14;
  d.Dia = data[2] % 33;
  d.Hora = data[3] % 25;
  d.Minuto = data[4] % 61;
  d.Segundo = data[5] % 61;
  d.Milissegundo = data[6] * 4;
  const std::string formato(reinterpret_cast<const char*>(data) + 7, size - 7);
  if (FormataDataHora(formato, d).size() > 256) std::abort();
  return 0;
}
