/*
 * Formats a long double as the layout file's floating-point text. It takes 18 significant digits
 * from DigitosSignificativos and rounds half up at whichever limit comes first, 16 significant
 * digits or 18 decimals. It then writes the fixed form with exactly 18 decimals, or the exponent
 * form with trailing zeros dropped when more than 16 digits precede the point.
 */
#include "file/PontoFlutuante.h"

#include <cmath>
#include <cstdlib>

#include "util/Decimal.h"
#include "util/Erro.h"

namespace quadrel {

namespace {
constexpr int kDigitosSignificativos = 16;
constexpr int kDecimais = 18;
constexpr int kDigitosDecisao = 18;  // digits of the value the rounding looks at
constexpr char kZero[] = "0.000000000000000000";

}  // namespace

std::string TextoPontoFlutuante(long double v) {
  if (!std::isfinite(v)) throw EConversao("Invalid floating point operation");
  if (v == 0) return kZero;
  const bool negativo = std::signbit(v);

  char digitos[kDigitosDecisao + 1];
  int e =
      DigitosSignificativos(v, kDigitosDecisao, digitos) + 1;  // digits before the decimal point

  // Half up at the 16th significant digit or the 18th decimal, whichever comes first.
  const int mantidos = std::min(kDigitosSignificativos, kDecimais + e);
  // A negative count means the value lies wholly below the 18th decimal: for 1E-20, e is -19 and
  // 18 + e is -1.
  if (mantidos < 0) return kZero;
  int n = mantidos;
  // The digit just past the kept ones decides. For 5E-19, e is -18 and nothing is kept, but
  // digitos[0] is '5'. So the carry runs off the front, leaving "1" with e = -17, which prints as
  // 0.000000000000000001.
  if (digitos[mantidos] >= '5') {
    int i = mantidos - 1;
    while (i >= 0 && digitos[i] == '9') digitos[i--] = '0';
    if (i >= 0) {
      ++digitos[i];
    } else {
      digitos[0] = '1';
      n = 1;
      ++e;
    }
  }
  while (n > 0 && digitos[n - 1] == '0') --n;
  // Reached when no digit was kept and none rounded up, as for 1E-19 with mantidos 0.
  if (n == 0) return kZero;

  std::string r;
  r.reserve(48);
  if (negativo) r += '-';
  // More than 16 integer digits take the exponent form: digits "15" with e = 21 give "1.5E20".
  if (e > kDigitosSignificativos) {
    r += digitos[0];
    if (n > 1) {
      r += '.';
      r.append(digitos + 1, static_cast<std::size_t>(n - 1));
    }
    r += 'E';
    r += std::to_string(e - 1);
    return r;
  }
  // Positions before the first digit or past the last nonzero one read as '0', padding both ends
  // of the fixed form.
  auto digito = [&](int i) { return i >= 0 && i < n ? digitos[i] : '0'; };
  if (e <= 0) {
    r += '0';
  } else {
    for (int i = 0; i < e; ++i) r += digito(i);
  }
  r += '.';
  for (int i = 0; i < kDecimais; ++i) r += digito(e + i);
  return r;
}

}  // namespace quadrel
