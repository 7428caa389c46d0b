// Layout file reader on arbitrary bytes: every input either fails to open with the system's
// message or reads into a tree whose writing is a fixed point: what normalize writes reads back
// to the very same bytes (write, read, write again: equal).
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
  std::unique_ptr<TComponent> relido;
  try {
    relido.reset(AbreLayoutDeTexto(texto, nullptr));
  } catch (const EErro&) {
    std::abort();  // what the writer wrote does not read
  }
  if (!relido || LayoutParaTexto(*relido) != texto) std::abort();
  return 0;
}
