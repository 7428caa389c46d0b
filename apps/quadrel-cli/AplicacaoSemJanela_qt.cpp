#include "AplicacaoSemJanela.h"

#include <cstdio>

#include "platform/qt/Plataforma.h"

namespace quadrel::cli {

namespace {
// Qt's own chatter (missing runtime folders, decoder warnings) is not the command's output.
void SoErrosFatais(QtMsgType tipo, const QMessageLogContext&, const QString& mensagem) {
  if (tipo == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(mensagem));
}
}  // namespace

std::unique_ptr<QGuiApplication> IniciaAplicacaoSemJanela() {
  qInstallMessageHandler(SoErrosFatais);
  // The application keeps referring to its arguments.
  static char nome[] = "quadrel-cli", opcao[] = "-platform", plataforma[] = "offscreen";
  static char* argv[] = {nome, opcao, plataforma, nullptr};
  static int argc = 3;
  auto aplicacao = std::make_unique<QGuiApplication>(argc, argv);
  IniciaPlataforma();
  return aplicacao;
}

}  // namespace quadrel::cli
