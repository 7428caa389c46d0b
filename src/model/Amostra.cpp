/*
 * Copies, in order, each line of Variaveis that contains "=" onto the end of ValoresVariaveis.
 */
#include "model/Amostra.h"

namespace quadrel {

void AcrescentaValoresAmostra(TloLayout& layout) {
  for (const std::string& linha : layout.Variaveis.Linhas)
    if (linha.find('=') != std::string::npos) layout.ValoresVariaveis.Add(linha);
}

}  // namespace quadrel
