// print IN [options]: the page on a printer.
#include <filesystem>

#include "Comandos.h"
#include "Saidas.h"

namespace quadrel::cli {

// The printer name stays UTF-8 as given, and copies default to 1. The title keeps only the last
// path component, so "/tmp/notes/invoice.lo" is queued as "invoice.lo".
TTrabalhoImpressao TrabalhoDaImpressao(const std::string& entrada, const TOpcoesPagina& opcoes) {
  TTrabalhoImpressao trabalho;
  trabalho.Impressora = opcoes.Impressora;
  trabalho.Copias = opcoes.Copias;
  trabalho.Titulo = std::filesystem::path(entrada).filename().string();
  return trabalho;
}

namespace {

int ExecutaPrint(const std::vector<std::string>& args) {
  // Printer options are accepted here but --dpi is not: the resolution comes from the printer.
  TOpcoesPagina opcoes = LeOpcoesPagina(args, opAvaliacao | opSessao | opImpressora);
  // Exactly one IN is required, so a stray second argument is misuse and not a printer name.
  if (opcoes.Posicionais.size() != 1) throw EUso{"needs exactly one IN"};
  ImprimeLayoutCli(opcoes.Posicionais[0], opcoes);
  return 0;
}

// The usage line lists the printer options first; the shared value-option help is joined in by
// literal concatenation.
const TRegistraComando kRegistro(
    {"print",
     "print IN [--printer NAME] [--copies N] [--evaluate] [--sample] [--var NAME=VALUE]... "
     "[--section NAME]",
     "Prints a layout's page on a printer.",
     "A graphic layout is drawn as render draws it, at the layout's page size and the printer's "
     "resolution, and goes to CUPS as a PDF document. A character-grid (dot-matrix) layout goes "
     "to the printer as the bytes escp writes, unchanged, in one raw job.\n"
     "\n"
     "A printer that does not exist, a job the printer refuses and CUPS not running are errors. "
     "The job's name in the queue is IN's file name.\n"
     "\n"
     "  --printer NAME    the printer, as printers lists it; the system's default printer when "
     "not given\n"
     "  --copies N        copies of the page (1 to 9999; default 1)\n" QUADREL_AJUDA_VALORES_PAGINA
     "  --section NAME    print only the section of exactly that name; an unknown name fails",
     ExecutaPrint});

}  // namespace
}  // namespace quadrel::cli
