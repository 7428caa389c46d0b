#pragma once
// Property values as users read and type them (the inspector): ordinal texts are the layout
// file's names, numbers follow the regional settings.
#include <string>

#include "model/Propriedades.h"

namespace quadrel {

// The value as the inspector shows it: numbers in the general form with the regional decimal
// separator, colours by name or "$00BBGGRR", the rest as layout files write it.
std::string TextoDoValor(const TPropriedade& p, const TValorPropriedade& v);

// Reads a typed text for the property. Integers take an optional sign or a "$" and hexadecimal
// digits; floating point takes the regional decimal separator or "."; enumerations, Booleans,
// set members, colours and charsets take their names in any letter case, colours also "$hex"
// and numbers, charsets numbers from 0 to 255. Throws EErro with the conversion error of util
// ("'x' is not a valid integer value", "'x' is not a valid floating point value") or "Invalid
// property value".
TValorPropriedade ValorDoTexto(const TPropriedade& p, const std::string& texto);

}  // namespace quadrel
