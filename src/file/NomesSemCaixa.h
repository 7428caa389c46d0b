#pragma once
// Names of the file format compared without regard to letter case, ASCII only (util/Texto.h).
#include <cstddef>
#include <string_view>

#include "util/Texto.h"

namespace quadrel {

// Whether the text ends with the name, letter case ignored.
inline bool TerminaComNome(std::string_view texto, std::string_view nome) {
  return texto.size() >= nome.size() &&
         MesmoNomeAscii(texto.substr(texto.size() - nome.size()), nome);
}

}  // namespace quadrel
