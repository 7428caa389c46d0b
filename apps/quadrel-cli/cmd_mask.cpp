// mask VALUE MASK: the text an item shows after its output mask.
#include "Comandos.h"
#include "render/Mascara.h"
#include "util/Win1252.h"

namespace quadrel::cli {
namespace {

int Executa(const std::vector<std::string>& opcoes) {
  const std::vector<std::string> args = Posicionais(opcoes);
  if (args.size() != 2) throw EUso{"expects VALUE and MASK"};
  EscreveSaida(AplicaMascara(Utf8ParaWin1252(args[0]), Utf8ParaWin1252(args[1])) + "\n");
  return 0;
}

const TRegistraComando registro(
    {"mask", "mask VALUE MASK", "Prints a value formatted by an item's output mask.",
     "MASK is one of %CGC, (tax numbers), %NUM and %NUZ (numbers), %TXT (edit masks) and %DAT "
     "(dates), applied under the regional settings of the locale.",
     Executa});

}  // namespace
}  // namespace quadrel::cli
