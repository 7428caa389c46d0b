#pragma once
// The names layout files and the inspector use for colours and character sets in place of their
// numbers.
#include <optional>
#include <string_view>
#include <vector>

#include "model/Tipos.h"

namespace quadrel {

// The colour's name ("clWindowText"), or null when the value has none.
const char* NomeCor(TColor cor);
// The colour of a name, without regard to letter case.
std::optional<TColor> CorDoNome(std::string_view nome);

// The character set's name ("DEFAULT_CHARSET"), or null when the value has none.
const char* NomeCharset(int charset);
std::optional<TFontCharset> CharsetDoNome(std::string_view nome);

// Every name of each table, in table order, for lists to choose from.
std::vector<const char*> NomesDasCores();
std::vector<const char*> NomesDosCharsets();

}  // namespace quadrel
