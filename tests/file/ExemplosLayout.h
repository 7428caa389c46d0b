#pragma once
// The example layouts of examples/, built in code.
#include <memory>
#include <string>
#include <vector>

#include "model/Layout.h"

namespace quadrel::exemplos {

struct TExemplo {
  const char* Arquivo;  // name in examples/
  std::unique_ptr<TloLayout> (*Constroi)();
};

std::unique_ptr<TloLayout> Recibo();
std::unique_ptr<TloLayout> Formulario();
std::unique_ptr<TloLayout> NotaMatricial();
std::unique_ptr<TloLayout> Etiqueta();

const std::vector<TExemplo>& Todos();

}  // namespace quadrel::exemplos
