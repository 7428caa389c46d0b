#pragma once
// Property values as texts and the default check: the layout file writes with them and the
// inspector shows with them, so both agree on every name and on what counts as changed.
#include <cstdint>
#include <string>

#include "model/Propriedades.h"
#include "model/Tipos.h"

namespace quadrel {

// An ordinal value (integer, byte, colour, charset, enumeration, Boolean, set) as layout files
// write it: member names, "[fsBold, fsItalic]", colour and charset names, else the decimal number.
std::string TextoOrdinal(const TPropriedade& p, std::int64_t valor);

// A colour as users read it: its name, else "$00BBGGRR".
std::string TextoCor(TColor cor);

// The value equals the property's declared default (false where none is declared).
bool IgualAoPadraoDeclarado(const TPropriedade& p, const TValorPropriedade& v);

// A new object of the same class, kept for the life of the program, to compare values with the
// ones a new object starts with; null for a class it does not know.
const TPersistent* ObjetoNovoIgual(const TPersistent& objeto);

// Whether a layout file leaves the value out: an ordinal equal to its declared default, a zero
// number or an empty string; but not a zero or empty value when `modelo` (the object of a new
// instance that holds the same property) starts with another one, since leaving it out would
// bring that value back on reading.
bool ValorOmitido(const TPropriedade& p, const TValorPropriedade& v, const TPersistent* modelo);

// Whether the value differs from what a new object holds: the declared default where there is
// one, else the initial value of the same property of `modelo` (zero or empty without one).
// String lists differ when they hold a line.
bool DifereDoPadrao(const TPropriedade& p, TPersistent& objeto, const TPersistent* modelo);

}  // namespace quadrel
