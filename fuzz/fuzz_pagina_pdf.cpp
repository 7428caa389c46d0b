// A whole page written by the own PDF writer from arbitrary layout bytes, with faces read by
// FreeType: whatever reads is written as a PDF file, left to Qt, or refused with the system's own
// messages, never crashing.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "LayoutFuzz.h"
#include "platform/pdf/PaginaPdf.h"
#include "util/Erro.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quadrel;
  const std::unique_ptr<TloLayout> layout = LayoutDosBytes(data, size);
  if (!layout) return 0;
  // Pictures are never looked up: no folder is searched.
  TContextoDesenho contexto;
  contexto.PastaPrograma.clear();
  layout->Tipo = trGrafico;
  for (bool avalia : {false, true}) {
    try {
      const std::string pdf =
          PaginaPdfPropria(PaginaDoLayout(*layout), DesenhoDoLayout(*layout, "", avalia, contexto));
      if (pdf.compare(0, 5, "%PDF-") != 0) std::abort();
    } catch (const EPaginaParaQt&) {
    } catch (const EErro&) {
    }
  }
  return 0;
}
