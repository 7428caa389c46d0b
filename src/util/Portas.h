#pragma once
// Optional port-access entry points, looked up once at start-up. Nothing calls them; on Linux
// the libraries do not exist and the slots stay empty.
#include <string>

namespace quadrel {

using TEntrada = void*;

// Loads a library by file name (never released again) and looks up one entry point.
TEntrada CarregaFuncao(const std::string& biblioteca, const std::string& funcao);

struct TEntradasPortas {
  TEntrada Inp32 = nullptr;
  TEntrada Out32 = nullptr;
  TEntrada BlockInput = nullptr;
};

// The three process-wide slots.
TEntradasPortas& EntradasPortas();

// Start-up step: fills the slots in order; a missing library is not an error.
void CarregaEntradasPortas();

}  // namespace quadrel
