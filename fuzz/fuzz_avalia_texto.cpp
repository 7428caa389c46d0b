// Expression evaluation on arbitrary bytes: the text up to the first \x01 is the expression, the
// pieces after it are the layout's variable lines. Only the integer conversion error may escape.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/Layout.h"
#include "render/Expressao.h"
#include "util/Erro.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string entrada(reinterpret_cast<const char*>(data), size);
  quadrel::TloLayout layout(nullptr);
  std::size_t fim = entrada.find('\x01');
  std::string expressao = entrada.substr(0, fim);
  while (fim != std::string::npos) {
    std::size_t proximo = entrada.find('\x01', fim + 1);
    layout.ValoresVariaveis.Add(entrada.substr(fim + 1, proximo - fim - 1));
    fim = proximo;
  }
  try {
    std::string valor = quadrel::AvaliaTextoVariavel(expressao, &layout);
    // Every token consumes at least one character of the expression.
    if (valor.size() > expressao.size() * (1 + entrada.size())) std::abort();
  } catch (const quadrel::EConversao& e) {
    if (e.Mensagem().rfind("'0", 0) != 0) std::abort();
  }
  return 0;
}
