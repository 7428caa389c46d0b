#include "util/Portas.h"

#include <dlfcn.h>

namespace quadrel {

TEntrada CarregaFuncao(const std::string& biblioteca, const std::string& funcao) {
  void* modulo = dlopen(biblioteca.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (modulo == nullptr) return nullptr;
  // The library stays loaded until the program ends, as the entry point may be kept.
  return dlsym(modulo, funcao.c_str());
}

TEntradasPortas& EntradasPortas() {
  static TEntradasPortas slots;
  return slots;
}

void CarregaEntradasPortas() {
  auto& s = EntradasPortas();
  s.Inp32 = CarregaFuncao("inpout32.dll", "Inp32");
  s.Out32 = CarregaFuncao("inpout32.dll", "Out32");
  s.BlockInput = CarregaFuncao("USER32.DLL", "BlockInput");
}

}  // namespace quadrel
