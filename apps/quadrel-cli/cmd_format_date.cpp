// format-date FORMAT TEXT: a date read the regional way and written by a date-time format.
#include "Comandos.h"
#include "util/FormatoData.h"
#include "util/Win1252.h"

namespace quadrel::cli {
namespace {

int Executa(const std::vector<std::string>& opcoes) {
  const std::vector<std::string> args = Posicionais(opcoes);
  if (args.size() != 2) throw EUso{"expects FORMAT and TEXT"};
  const TDataHora d = LeDataHora(Utf8ParaWin1252(args[1]));
  EscreveSaida(FormataDataHora(Utf8ParaWin1252(args[0]), d) + "\n");
  return 0;
}

const TRegistraComando registro(
    {"format-date", "format-date FORMAT TEXT",
     "Reads a date and time and prints it in a date-time format.",
     "TEXT is read and FORMAT written under the regional settings of the locale (LC_ALL, "
     "LC_TIME, LANG).",
     Executa});

}  // namespace
}  // namespace quadrel::cli
