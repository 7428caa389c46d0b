#pragma once
// Floating-point values as the layout file writes them: 16 significant digits or 18 decimals,
// whichever is reached first, "." as the decimal point whatever the locale.
#include <string>

namespace quadrel {

// Fixed form with exactly 18 decimals ("4.233300000000000000"), or the exponent form ("1.5E20")
// from 1E16 up. Throws EConversao for infinities and NaN, which no file can hold.
std::string TextoPontoFlutuante(long double v);

}  // namespace quadrel
