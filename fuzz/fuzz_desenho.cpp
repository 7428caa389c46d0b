// A whole page drawn from arbitrary layout bytes: whatever reads must draw, as a graphic page and
// as a character grid, with texts as written and evaluated, failing only with the system's own
// messages.
#include <cstdint>
#include <memory>
#include <string_view>

#include "file/ArquivoLayout.h"
#include "render/Composicao.h"
#include "render/Matricial.h"
#include "render/SuperficieGravacao.h"
#include "util/Erro.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quadrel;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::unique_ptr<TComponent> raiz;
  try {
    raiz.reset(AbreLayoutDeTexto(bytes, nullptr));
  } catch (const EErro&) {
    return 0;
  }
  auto* layout = dynamic_cast<TloLayout*>(raiz.get());
  if (layout == nullptr) return 0;
  // Pictures are never looked up: no folder is searched.
  TContextoDesenho contexto;
  contexto.PastaPrograma.clear();
  for (TloTipoRelatorio tipo : {layout->Tipo, trGrafico, trMatricial}) {
    layout->Tipo = tipo;
    for (bool avalia : {false, true}) {
      TSuperficieGravacao superficie;
      TListaRAW lista;
      try {
        DesenhaLayout(*layout, "", &superficie, &lista, avalia, 0, contexto);
      } catch (const EErro&) {
        // Barcodes that are not numbers, oversized character codes: the system's messages.
      }
      LiberaListaRAW(lista);
    }
  }
  return 0;
}
