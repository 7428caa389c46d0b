// Values typed into the inspector: any text for any property either is refused with the
// system's message or lands through the setter, and what is then shown reads back to a value
// shown the same way.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/Layout.h"
#include "model/Propriedades.h"
#include "model/ValorDigitado.h"
#include "util/Regional.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  using namespace quadrel;
  // First byte: bit 0 the Brazilian regional settings, bit 1 the item (else the layout); then
  // "path=typed text".
  if (tamanho < 1) return 0;
  static const TConfiguracoesRegionais brasil = ConfiguracoesPortuguesBrasil();
  static const TConfiguracoesRegionais padrao;
  ConfiguracoesRegionais() = (dados[0] & 1) ? brasil : padrao;
  const std::string resto(reinterpret_cast<const char*>(dados + 1), tamanho - 1);
  const std::size_t igual = resto.find('=');
  if (igual == std::string::npos) return 0;
  const std::string texto = resto.substr(igual + 1);

  TloLayout layout(nullptr);
  auto* item = new TItemLayout(new TloSessao(&layout));
  TPersistent& raiz = (dados[0] & 2) ? static_cast<TPersistent&>(*item) : layout;
  TAlvoPropriedade alvo{};
  try {
    alvo = ResolveCaminho(raiz, resto.substr(0, igual));
  } catch (const EErro&) {
    return 0;
  }
  if (alvo.Propriedade->Le == nullptr || alvo.Propriedade->Tipo == TTipoPropriedade::tpSubObjeto ||
      alvo.Propriedade->Tipo == TTipoPropriedade::tpStringList)
    return 0;
  const TPropriedade& p = *alvo.Propriedade;
  try {
    GravaValor(*alvo.Objeto, p, ValorDoTexto(p, texto));
  } catch (const EErro&) {
  }
  const std::string mostrado = TextoDoValor(p, LeValor(*alvo.Objeto, p));
  try {
    if (TextoDoValor(p, ValorDoTexto(p, mostrado)) != mostrado) std::abort();
  } catch (const EErro&) {
    std::abort();  // a shown value must read back
  }
  return 0;
}
