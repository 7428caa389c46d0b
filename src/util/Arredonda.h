#pragma once
// Every rounding rule of the system, named for what it does.
#include <cfenv>
#include <cmath>
#include <cstdint>

namespace quadrel {

// Nearest integer, halves to the even neighbour (the default "round" of drawing units).
inline std::int64_t ArredondaPar(long double v) {
  return static_cast<std::int64_t>(std::nearbyintl(v));
}

// Nearest integer, halves away from zero (font sizes).
inline std::int64_t ArredondaLonge(long double v) {
  return static_cast<std::int64_t>(std::roundl(v));
}

// To one decimal: the nearest whole number of tenths (halves to even) times the double 0.1, so
// positions derived from screen pixels are kept to 0.1 mm.
inline double ArredondaDecimo(double v) {
  constexpr double kDecimo = 0.1;
  return static_cast<double>(ArredondaPar(static_cast<long double>(v) / kDecimo)) * kDecimo;
}

// Toward zero.
inline std::int64_t Trunca(long double v) {
  return static_cast<std::int64_t>(std::truncl(v));
}

}  // namespace quadrel
