// Property paths and values from untrusted text (the reader and the inspector pass both on):
// any path and any value either lands through the setters or fails with the system's message.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "model/Layout.h"
#include "model/Propriedades.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  using namespace quadrel;
  if (tamanho < 9) return 0;
  const std::uint8_t tipo = dados[0];
  std::int64_t numero;
  std::memcpy(&numero, dados + 1, sizeof numero);
  const std::string resto(reinterpret_cast<const char*>(dados + 9), tamanho - 9);
  const std::size_t igual = resto.find('=');
  const std::string caminho = resto.substr(0, igual);
  const std::string texto = igual == std::string::npos ? std::string() : resto.substr(igual + 1);

  TValorPropriedade valor;
  switch (tipo % 3) {
    case 0:
      valor = numero;
      break;
    case 1:
      valor = static_cast<long double>(numero) / 7;
      break;
    default:
      valor = texto;
  }
  TloLayout layout(nullptr);
  auto* item = new TItemLayout(new TloSessao(&layout));
  TPersistent* alvo = (tipo & 4) ? static_cast<TPersistent*>(item) : &layout;
  try {
    GravaPropriedade(*alvo, caminho, valor);
    LePropriedade(*alvo, caminho);
  } catch (const EErro&) {
  }
  // Every listed property still reads after the write.
  for (const TPropriedade& p : PropriedadesDe(*alvo))
    if (p.Le != nullptr) p.Le(*alvo);
  return 0;
}
