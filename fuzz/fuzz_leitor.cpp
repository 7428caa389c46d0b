// Layout file reader on arbitrary bytes: every input either reads or fails with the system's
// message. What reads is written and read again; from the second writing on the text must stay
// the same (the first may still renumber names when stray blocks left a later root).
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "file/ArquivoLayout.h"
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
  if (!raiz) return 0;
  std::string texto;
  try {
    texto = LayoutParaTexto(*raiz);
  } catch (const EErro&) {
    return 0;  // a value no file can hold (not a finite number)
  }
  std::unique_ptr<TComponent> relido(AbreLayoutDeTexto(texto, nullptr));
  if (!relido) std::abort();
  const std::string segundo = LayoutParaTexto(*relido);
  relido.reset(AbreLayoutDeTexto(segundo, nullptr));
  if (!relido || LayoutParaTexto(*relido) != segundo) std::abort();
  return 0;
}
