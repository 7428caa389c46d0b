// print's job without Qt: a character-grid page goes to CUPS as its raw dot-matrix stream; a
// graphic page is drawn by quadrel-cli-qt, which owns printing through Qt.
#include "Repasse.h"
#include "Saidas.h"

namespace quadrel::cli {

void ImprimeLayoutCli(const std::string& entrada, const TOpcoesPagina& opcoes) {
  std::unique_ptr<TloLayout> layout = AbreLayoutPagina(entrada, opcoes);
  if (layout->Tipo == trGrafico) RepassaParaQt();
  const TContextoDesenho contexto = TContextoDesenho::DoArquivo(entrada);
  ImprimeMatricial(*layout, opcoes.Sessao, opcoes.Avalia, contexto,
                   TrabalhoDaImpressao(entrada, opcoes));
}

}  // namespace quadrel::cli
