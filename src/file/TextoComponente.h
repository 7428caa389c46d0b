#pragma once
// One component as a text block of property lines, and back.
#include <string>
#include <string_view>

#include "model/Componente.h"

namespace quadrel {

// The block of the object without the objects it owns: header, property lines in declared
// order (values equal to their declared default, zero numbers and empty strings left out),
// "end"; every line ends with CR LF and holds printable ASCII only.
std::string ComponenteParaTexto(const TComponent& objeto);

// Assigns the properties of a block to an existing object, in the order of the lines. The whole
// block is parsed first, so a syntax error ("... on line n") changes nothing; an assignment
// error ("Error reading Class.Path: ...") leaves the earlier lines assigned. A name in the
// header becomes the object's Name. Throws ELeitura.
void TextoParaComponente(std::string_view texto, TComponent& objeto);

struct TBlocoLido;
// Assigns a block already parsed (the second half of TextoParaComponente); its strings are
// moved into the object.
void AplicaBloco(TBlocoLido bloco, TComponent& objeto);

// The block with every line prefixed by the given number of spaces, appended to destino; the
// writer of layout files nests blocks with it.
void AcrescentaBloco(std::string& destino, const TComponent& objeto, int recuo);

}  // namespace quadrel
