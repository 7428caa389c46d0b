#pragma once
// Reading the bar codes drawn on an image back, as a scanner would.
#include <cstdio>
#include <string>

namespace quadrel::teste {

// What zbarimg reads on the PNG ("TYPE:data" lines), empty when it finds nothing.
inline std::string LeCodigos(const std::string& png) {
  std::string comando = "zbarimg -q '" + png + "' 2>/dev/null";
  std::string saida;
  if (FILE* p = popen(comando.c_str(), "r")) {
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) saida += buf;
    pclose(p);
  }
  return saida;
}

}  // namespace quadrel::teste
