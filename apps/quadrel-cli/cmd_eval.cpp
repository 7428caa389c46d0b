// eval EXPRESSION [--var NAME=VALUE]...: the value of a text expression.
#include "Comandos.h"
#include "model/Layout.h"
#include "render/Expressao.h"
#include "util/Win1252.h"

namespace quadrel::cli {
namespace {

int ExecutaEval(const std::vector<std::string>& args) {
  // With no bits accepted, only --var is recognised. --evaluate, --sample, --section and the rest
  // are unknown options here.
  TOpcoesPagina opcoes = LeOpcoesPagina(args, 0);
  if (opcoes.Posicionais.size() != 1) throw EUso{"needs exactly one EXPRESSION"};
  // A parentless, blank layout exists only to carry the --var values the expression reads.
  TloLayout layout(nullptr);
  for (const std::string& v : opcoes.Variaveis) layout.ValoresVariaveis.Add(v);
  // The expression goes in as Windows-1252, and EscreveSaida turns the result back into UTF-8 with
  // a newline.
  EscreveSaida(AvaliaTextoVariavel(Utf8ParaWin1252(opcoes.Posicionais[0]), &layout) + "\n");
  return 0;
}

const TRegistraComando kRegistro(
    {"eval", "eval EXPRESSION [--var NAME=VALUE]...", "Prints the value of a text expression.",
     "EXPRESSION is an item text: quoted literals, variables, #n character codes and embedded "
     "Python, which yields an empty text (no interpreter is attached).\n"
     "\n"
     "  --var NAME=VALUE  a variable's value; repeatable, the first line of a name wins (names "
     "ignore letter case)",
     ExecutaEval});

}  // namespace
}  // namespace quadrel::cli
