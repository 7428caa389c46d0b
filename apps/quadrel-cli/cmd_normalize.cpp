// normalize IN OUT: reads a layout and writes it back as the designer saves it.
#include "Comandos.h"
#include "file/ArquivoLayout.h"

namespace quadrel::cli {
namespace {

int Executa(const std::vector<std::string>& opcoes) {
  const std::vector<std::string> args = Posicionais(opcoes);
  if (args.size() != 2) throw EUso{};
  auto raiz = AbreLayoutCompleto(args[0]);
  SalvaLayout(args[1], *raiz);
  return 0;
}

const TRegistraComando registro(
    {"normalize", "normalize IN OUT", "Writes a layout back exactly as the designer saves it.",
     "Reads the layout IN and writes it to OUT; OUT is replaced only once the whole file is "
     "written.",
     Executa});

}  // namespace
}  // namespace quadrel::cli
