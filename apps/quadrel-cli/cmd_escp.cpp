// escp IN OUT [options]: a character-grid page as the bytes its dot-matrix printer needs.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Comandos.h"
#include "file/ArquivoSistema.h"
#include "render/FluxoMatricial.h"
#include "util/Erro.h"

namespace quadrel::cli {
namespace {

// The bytes go out unchanged: no conversion to UTF-8, as a printer reads them.
void EscreveBinarioSaida(const std::string& bytes) {
  // A short write and a failed flush both raise EArquivo with errno's text. The flush makes output
  // errors surface here and not after the command has reported success.
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
      std::fflush(stdout) != 0)
    throw EArquivo(std::string("Cannot write to standard output. ") + std::strerror(errno));
}

int ExecutaEscp(const std::vector<std::string>& args) {
  // Only evaluation and section options are accepted. --var is always accepted, while --dpi,
  // --printer and --copies are unknown here.
  TOpcoesPagina opcoes = LeOpcoesPagina(args, opAvaliacao | opSessao);
  if (opcoes.Posicionais.size() != 2) throw EUso{"needs IN and OUT"};
  const std::string& entrada = opcoes.Posicionais[0];
  const std::string& saida = opcoes.Posicionais[1];
  // An unknown --section fails inside AbreLayoutPagina, before any bytes are composed.
  std::unique_ptr<TloLayout> layout = AbreLayoutPagina(entrada, opcoes);
  const TContextoDesenho contexto = TContextoDesenho::DoArquivo(entrada);

  const std::string fluxo = FluxoMatricialDoLayout(*layout, opcoes.Sessao, opcoes.Avalia, contexto);
  // "-" sends the bytes unconverted to standard output; any other OUT is written as a file.
  if (saida == "-")
    EscreveBinarioSaida(fluxo);
  else
    GravaArquivoAtomico(saida, fluxo);
  return 0;
}

// The static object registers the command before main runs. QUADREL_AJUDA_VALORES_PAGINA joins the
// help by literal concatenation.
const TRegistraComando kRegistro(
    {"escp", "escp IN OUT [--evaluate] [--sample] [--var NAME=VALUE]... [--section NAME]",
     "Writes a character-grid page as the bytes a dot-matrix printer prints.",
     "Composes the character-grid layout IN as raw does and writes to OUT (\"-\" for standard "
     "output) the bytes that print its rows where raw places them, made from the layout's own "
     "printer codes: the start code, for each row the carriage return, its pitch, spaces to its "
     "column, its style and its text, line-spacing moves down the form, the page feed (a line "
     "feed on a roll) and the end code. A graphic layout has no such bytes: draw it with "
     "render.\n"
     "\n"
     "A code that is not a list of byte values from 0 to 255 separated by spaces fails, naming "
     "the code.\n"
     "\n" QUADREL_AJUDA_VALORES_PAGINA
     "  --section NAME    only the section of exactly that name; an unknown name fails",
     ExecutaEscp});

}  // namespace
}  // namespace quadrel::cli
