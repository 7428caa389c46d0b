// eval EXPRESSION [--var NAME=VALUE]...: the value of a text expression.
#include "Comandos.h"
#include "model/Layout.h"
#include "render/Expressao.h"
#include "util/Win1252.h"

namespace quadrel::cli {
namespace {

int ExecutaEval(const std::vector<std::string>& args) {
  TOpcoesPagina opcoes = LeOpcoesPagina(args, false, false);
  if (opcoes.Posicionais.size() != 1) throw EUso{"needs exactly one EXPRESSION"};
  TloLayout layout(nullptr);
  for (const std::string& v : opcoes.Variaveis) layout.ValoresVariaveis.Add(v);
  EscreveSaida(AvaliaTextoVariavel(Utf8ParaWin1252(opcoes.Posicionais[0]), &layout) + "\n");
  return 0;
}

const TRegistraComando kRegistro({"eval", "eval EXPRESSION [--var NAME=VALUE]...",
                                  "Prints the value of a text expression; each --var is one "
                                  "NAME=VALUE line of the layout's variable values, in order.",
                                  ExecutaEval});

}  // namespace
}  // namespace quadrel::cli
