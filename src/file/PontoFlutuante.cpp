#include "file/PontoFlutuante.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "util/Erro.h"

namespace quadrel {

namespace {
constexpr int kDigitosSignificativos = 16;
constexpr int kDecimais = 18;
constexpr int kDigitosDecisao = 18;  // digits of the value the rounding looks at
}  // namespace

std::string TextoPontoFlutuante(long double v) {
  if (!std::isfinite(v)) throw EConversao("Invalid floating point operation");
  if (v == 0) return "0.000000000000000000";
  const bool negativo = std::signbit(v);

  // 18 significant digits, correctly rounded from the exact binary value.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*Le", kDigitosDecisao - 1, std::fabs(v));
  std::string digitos;
  const char* p = buf;
  for (; *p != 'e'; ++p)
    if (*p != '.') digitos += *p;
  int e = std::atoi(p + 1) + 1;  // digits before the decimal point

  // Half up at the 16th significant digit or the 18th decimal, whichever comes first.
  int kept = std::min(kDigitosSignificativos, kDecimais + e);
  if (kept < 0) return "0.000000000000000000";
  bool sobe = digitos[static_cast<std::size_t>(kept)] >= '5';
  digitos.resize(static_cast<std::size_t>(kept));
  if (sobe) {
    int i = kept - 1;
    while (i >= 0 && digitos[static_cast<std::size_t>(i)] == '9')
      digitos[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
      ++digitos[static_cast<std::size_t>(i)];
    } else {
      digitos = "1";
      ++e;
    }
  }
  while (!digitos.empty() && digitos.back() == '0') digitos.pop_back();
  if (digitos.empty()) return "0.000000000000000000";

  std::string r = negativo ? "-" : "";
  if (e > kDigitosSignificativos) {
    r += digitos[0];
    if (digitos.size() > 1) r += "." + digitos.substr(1);
    r += "E" + std::to_string(e - 1);
    return r;
  }
  auto digito = [&](int i) {
    return i >= 0 && i < static_cast<int>(digitos.size()) ? digitos[static_cast<std::size_t>(i)]
                                                          : '0';
  };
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
