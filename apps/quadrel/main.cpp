// quadrel: the designer. `quadrel [FILE.lo]` opens the layout given, as the Open command would.
#include <QFileInfo>
#include <QStringList>

#include "designer/RelatorioErros.h"
#include "designer/widgets/AplicacaoQuadrel.h"
#include "designer/widgets/DialogosQt.h"
#include "designer/widgets/FormQuadrel.h"
#include "platform/qt/Plataforma.h"
#include "util/Portas.h"
#include "util/Regional.h"

int main(int argc, char** argv) {
  using namespace quadrel;
  CarregaConfiguracoesRegionais();
  CarregaEntradasPortas();

  TAplicacaoQuadrel aplicacao(argc, argv);
  IniciaPlataforma();
  TDialogosQt dialogos;
  aplicacao.DefineDialogos(&dialogos);

  TFormQuadrel FormQuadrel(dialogos);
  dialogos.DefinePai(&FormQuadrel);
  const QStringList argumentos = QApplication::arguments();
  std::exception_ptr erro;
  if (argumentos.size() > 1) {
    try {
      // A full path, as the open dialog gives: later saves go to the same file.
      FormQuadrel.AbreArquivo(QFileInfo(argumentos.at(1)).absoluteFilePath());
    } catch (...) {
      erro = std::current_exception();
    }
  }
  FormQuadrel.show();
  // A file that does not open leaves an empty window; the error shows over it.
  if (erro) RelataErro(dialogos, erro);
  return aplicacao.exec();
}
