#include "util/Decimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace quadrel {

int DigitosSignificativos(long double v, int quantos, char* digitos) {
  char buf[128];
  v = std::fabs(v);
  const double d = static_cast<double>(v);
  // Values a double holds exactly take the faster double conversion; the digits are the same.
  const std::to_chars_result r =
      static_cast<long double>(d) == v
          ? std::to_chars(buf, buf + sizeof buf - 1, d, std::chars_format::scientific, quantos - 1)
          : std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::scientific, quantos - 1);
  *r.ptr = '\0';
  int n = 0;
  const char* p = buf;
  for (; *p != '\0' && *p != 'e'; ++p)
    if (*p != '.') digitos[n++] = *p;
  digitos[n] = '\0';
  return *p == 'e' ? std::atoi(p + 1) : 0;
}

}  // namespace quadrel
