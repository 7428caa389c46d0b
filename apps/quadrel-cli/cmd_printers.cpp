// printers: the printers the system knows.
#include "Comandos.h"
#include "platform/impressao/Cups.h"

namespace quadrel::cli {
namespace {

int ExecutaPrinters(const std::vector<std::string>& args) {
  // Any argument is misuse, including one that looks like an option. A lone "--" passes because it
  // yields no positional arguments.
  if (!Posicionais(args).empty()) throw EUso{"takes no arguments"};
  std::string saida;
  for (const TImpressora& i : ListaImpressoras())
    saida += i.Nome + (i.Padrao ? " (default)\n" : "\n");
  // CUPS names are UTF-8 already.
  std::fwrite(saida.data(), 1, saida.size(), stdout);
  return 0;
}

const TRegistraComando kRegistro(
    {"printers", "printers", "Lists the printers the system knows.",
     "One printer a line, by the name print --printer takes; the default printer is followed by "
     "\" (default)\". Nothing is printed when there is no printer. CUPS not running is an error.",
     ExecutaPrinters});

}  // namespace
}  // namespace quadrel::cli
