#pragma once
// Sample values: the "name=value" lines a layout keeps in Variaveis, which the system stores and
// never interprets, used as variable values to preview a page filled in.
#include "model/Layout.h"

namespace quadrel {

// Appends every line of `layout.Variaveis` that holds a "=" to `layout.ValoresVariaveis`, after
// the values already there: a name looks up its first line, so values given before win.
void AcrescentaValoresAmostra(TloLayout& layout);

}  // namespace quadrel
