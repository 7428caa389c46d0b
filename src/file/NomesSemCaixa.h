#pragma once
// Names of the file format compared without regard to letter case. ASCII only, on purpose: the C
// library's strcasecmp follows the process locale, and in a Turkish one "I" and "i" differ.
#include <cstddef>
#include <string_view>

namespace quadrel {

inline bool MesmoNomeAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  auto minuscula = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  for (std::size_t i = 0; i < a.size(); ++i)
    if (minuscula(a[i]) != minuscula(b[i])) return false;
  return true;
}

// Whether the text ends with the name, letter case ignored.
inline bool TerminaComNome(std::string_view texto, std::string_view nome) {
  return texto.size() >= nome.size() &&
         MesmoNomeAscii(texto.substr(texto.size() - nome.size()), nome);
}

}  // namespace quadrel
