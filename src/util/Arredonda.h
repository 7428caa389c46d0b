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

// Toward zero.
inline std::int64_t Trunca(long double v) { return static_cast<std::int64_t>(std::truncl(v)); }

}  // namespace quadrel
