// check FILE: reads a layout and counts what it holds.
#include <cstdio>

#include "Comandos.h"
#include "file/ArquivoLayout.h"
#include "model/Layout.h"

namespace quadrel::cli {
namespace {

// Walks the whole component tree depth first, root included. Each object is tested against both
// types independently, so nested sections and items at any depth are counted.
void Conta(const TComponent& objeto, long& sessoes, long& itens) {
  if (dynamic_cast<const TloSessao*>(&objeto)) ++sessoes;
  if (dynamic_cast<const TItemLayout*>(&objeto)) ++itens;
  for (int i = 0; i < objeto.ComponentCount(); ++i) Conta(*objeto.Components(i), sessoes, itens);
}

int Executa(const std::vector<std::string>& opcoes) {
  const std::vector<std::string> args = Posicionais(opcoes);
  // The misuse carries no reason, so the dispatcher only prints the usage line.
  if (args.size() != 1) throw EUso{};
  auto raiz = AbreLayoutCompleto(args[0]);
  long sessoes = 0, itens = 0;
  Conta(*raiz, sessoes, itens);
  // For example, "3 sections, 12 items".
  std::printf("%ld sections, %ld items\n", sessoes, itens);
  return 0;
}

const TRegistraComando registro(
    {"check", "check FILE", "Prints how many sections and items a layout file holds.",
     "Reads FILE whole as a layout; a file that is not one fails with the reader's message.",
     Executa});

}  // namespace
}  // namespace quadrel::cli
