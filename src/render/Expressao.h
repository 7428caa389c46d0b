#pragma once
// Item text expressions: quoted literals, layout variables, embedded Python and character codes,
// concatenated from left to right.
#include <string>

#include "model/Layout.h"

namespace quadrel {

// The value of the expression. With no layout there are no variables and no Python: identifiers
// and Python tokens give empty texts. The only error is EConversao for a character code beyond
// 2147483647. With `executaPython` false, Python tokens give empty texts without reaching the
// bridge (for texts that come from data, never from the layout's author).
std::string AvaliaTextoVariavel(const std::string& texto, const TloLayout* layout,
                                bool executaPython = true);

// The value of the first line "NAME=VALUE" of the layout's ValoresVariaveis whose name equals
// `nome` regardless of letter case (accented letters included); empty when none does.
std::string ValorVariavel(const std::string& nome, const TloLayout* layout);

// Windows-1252 letters upper-cased, accented ones included.
std::string MaiusculasWin1252(std::string texto);

}  // namespace quadrel
