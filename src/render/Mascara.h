#pragma once
// Output masks of item texts: tax numbers, numbers, edit masks and dates, by the regional
// settings of ConfiguracoesRegionais().
#include <string>
#include <string_view>

namespace quadrel {

// "%CGC,", "%NUM,<number format>", "%NUZ,<number format>", "%TXT,<edit mask>",
// "%DAT,<date-time format>[;<edit mask>]". Never throws: the value comes back unchanged when the
// mask is blank, of no known kind, or when formatting fails.
std::string AplicaMascara(const std::string& valor, const std::string& mascara);

// Digits and the first regional decimal separator, everything else dropped; a leading "-"
// negates. EConversao only beyond the range of a double.
double ValorNumerico(const std::string& texto);

// Check digits of a company number (14 digits) and a person number (11 digits); no punctuation.
bool ValidaCNPJ(const std::string& texto);
bool ValidaCPF(const std::string& texto);

// Pours a value into an edit mask ("00000\-000;0;_"). Never fails, never rejects a value.
std::string FormataMascaraEdicao(std::string_view mascara, const std::string& valor);

}  // namespace quadrel
