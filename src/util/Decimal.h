#pragma once
// Decimal digits of binary floating-point values, the same whatever the process locale (the C
// library's printf would slip a locale's decimal comma among them).

namespace quadrel {

// The first `quantos` significant digits of |v|, correctly rounded, written to `digitos`
// (which holds quantos + 1 characters; the digits end with '\0'), and the decimal exponent of
// the first digit: |v| = d.ddd... x 10^exponent. quantos is 1 to 100; v is finite.
int DigitosSignificativos(long double v, int quantos, char* digitos);

}  // namespace quadrel
