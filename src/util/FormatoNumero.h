#pragma once
// The number format language of masks and read-outs, and the general form of a number. Both
// follow ConfiguracoesRegionais().
#include <string>

namespace quadrel {

// Formats `valor` by a number format of up to three sections (positive;negative;zero) with "0"
// and "#" placeholders, "." and "," and scientific "E+"/"E-". EConversao "Format string too long"
// above 224 characters.
std::string FormataNumero(const std::string& formato, double valor);

// 15 significant digits, fixed from 0.0001 up to below 10^15 and with an exponent otherwise;
// "INF", "-INF", "NAN".
std::string NumeroGeral(double valor);

}  // namespace quadrel
