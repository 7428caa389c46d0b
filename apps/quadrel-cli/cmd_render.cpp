// render IN OUT [options]: the page as PNG, SVG or PDF.
#include "Comandos.h"
#include "Saidas.h"
#include "platform/pdf/Pagina.h"

namespace quadrel::cli {
namespace {

int ExecutaRender(const std::vector<std::string>& args) {
  // The resolution option is accepted here but printer options are not.
  TOpcoesPagina opcoes = LeOpcoesPagina(args, opAvaliacao | opSessao | opResolucao);
  if (opcoes.Posicionais.size() != 2) throw EUso{"needs IN and OUT"};
  const std::string& entrada = opcoes.Posicionais[0];
  const std::string& saida = opcoes.Posicionais[1];
  TFormatoSaida formato;
  // The format comes from OUT's extension alone. This check and the --dpi one come before IN is
  // opened, so misuse costs no reading.
  if (!FormatoPelaExtensao(saida, formato)) throw EUso{"OUT must end in .png, .svg or .pdf"};
  // Resolucao is 0 when --dpi was not given, so only an explicit --dpi with SVG or PDF is misuse.
  if (opcoes.Resolucao != 0 && formato != soPng)
    throw EUso{"--dpi applies to PNG only: SVG and PDF pages have the layout's page size"};
  // Which program runs this decides how the page is written.
  GravaPaginaRender(entrada, saida, formato, opcoes);
  return 0;
}

// The --dpi range in the help matches kResolucaoMaxima in the option parser.
const TRegistraComando kRegistro(
    {"render",
     "render IN OUT [--evaluate] [--sample] [--var NAME=VALUE]... [--section NAME] [--dpi N]",
     "Draws a layout as one page into a PNG, SVG or PDF file.",
     "PNG: a white page of 96 pixels per inch, one pixel per drawing unit (3.78 per mm), unless "
     "--dpi says otherwise; the page keeps its physical size. SVG and PDF: the layout's page "
     "size. A page without a size is drawn as A4.\n"
     "\n"
     "Without --evaluate the item texts are drawn as written, as the designer shows them; "
     "barcodes, pictures named by the text and #NOTNULL tests are evaluated always.\n"
     "\n" QUADREL_AJUDA_VALORES_PAGINA
     "  --section NAME    draw only the section of exactly that name; an unknown name fails\n"
     "  --dpi N           pixels per inch of a PNG (1 to 1200; default 96)",
     ExecutaRender});

}  // namespace
}  // namespace quadrel::cli
