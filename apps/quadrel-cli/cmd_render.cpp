// render IN OUT [--evaluate] [--var NAME=VALUE]... [--section NAME]: the page as PNG, SVG or PDF.
#include <QGuiApplication>
#include <cstdio>

#include "Comandos.h"
#include "platform/qt/PaginaQt.h"
#include "platform/qt/Plataforma.h"
#include "render/Composicao.h"

namespace quadrel::cli {
namespace {

// Qt's own chatter (missing runtime folders, decoder warnings) is not the command's output.
void SoErrosFatais(QtMsgType tipo, const QMessageLogContext&, const QString& mensagem) {
  if (tipo == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(mensagem));
}

int ExecutaRender(const std::vector<std::string>& args) {
  TOpcoesPagina opcoes = LeOpcoesPagina(args, true, true);
  if (opcoes.Posicionais.size() != 2) throw EUso{"needs IN and OUT"};
  const std::string& entrada = opcoes.Posicionais[0];
  const std::string& saida = opcoes.Posicionais[1];
  TFormatoSaida formato;
  if (!FormatoPelaExtensao(saida, formato)) throw EUso{"OUT must end in .png, .svg or .pdf"};

  std::unique_ptr<TloLayout> layout = AbreLayoutPagina(entrada, opcoes.Variaveis);
  TContextoDesenho contexto;
  contexto.PastaLayout = PastaDoLayout(entrada);

  // No window is ever shown: a display is neither needed nor wanted, so the platform a desktop
  // session names (which aborts without its display) is overridden.
  qInstallMessageHandler(SoErrosFatais);
  char nome[] = "quadrel-cli", opcao[] = "-platform", plataforma[] = "offscreen";
  char* argv[] = {nome, opcao, plataforma, nullptr};
  int argc = 3;
  QGuiApplication aplicacao(argc, argv);
  IniciaPlataforma();

  GravaPagina(saida, formato, PaginaDoLayout(*layout), [&](ISuperficie& superficie) {
    TListaRAW lista;
    DesenhaLayout(*layout, opcoes.Sessao, &superficie, &lista, opcoes.Avalia, 0, contexto);
  });
  return 0;
}

const TRegistraComando kRegistro(
    {"render", "render IN OUT [--evaluate] [--var NAME=VALUE]... [--section NAME]",
     "Draws the layout IN as one page into OUT: .png (one pixel per drawing unit, white "
     "background), .svg or .pdf (the layout's page size; a page without a size is A4). "
     "--evaluate evaluates item texts, each --var is one NAME=VALUE line of the layout's variable "
     "values, in order, and --section draws only the section of that exact name.",
     ExecutaRender});

}  // namespace
}  // namespace quadrel::cli
