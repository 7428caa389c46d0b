// LeDataHora on any text: either a valid date and time or the system's error, never a crash.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "util/Erro.h"
#include "util/FormatoData.h"
#include "util/Regional.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quadrel;
  static const bool regionais = (ConfiguracoesRegionais() = ConfiguracoesPortuguesBrasil(), true);
  (void)regionais;
  const std::string texto(reinterpret_cast<const char*>(data), size);
  try {
    const TDataHora d = LeDataHora(texto, 2009);
    const bool valida = d.Ano >= 1 && d.Ano <= 9999 && d.Mes >= 1 && d.Mes <= 12 && d.Dia >= 1 &&
                        d.Dia <= DiasNoMes(d.Ano, d.Mes) && d.Hora >= 0 && d.Hora < 24 &&
                        d.Minuto >= 0 && d.Minuto < 60 && d.Segundo >= 0 && d.Segundo < 60 &&
                        d.Milissegundo >= 0 && d.Milissegundo < 1000;
    if (!valida) std::abort();
  } catch (const EConversao& e) {
    // The message travels as a C string: a NUL in the text ends it there.
    const std::string esperado = ("'" + texto + "' is not a valid date and time").c_str();
    if (e.Mensagem() != esperado) std::abort();
  }
  return 0;
}
