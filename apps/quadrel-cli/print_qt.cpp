// print's job: a graphic page drawn through Qt's print support, a character-grid page as a raw
// job.
#include "AplicacaoSemJanela.h"
#include "Saidas.h"
#include "platform/impressao/ImpressaoQt.h"

namespace quadrel::cli {

void ImprimeLayoutCli(const std::string& entrada, const TOpcoesPagina& opcoes) {
  std::unique_ptr<TloLayout> layout = AbreLayoutPagina(entrada, opcoes);
  const TContextoDesenho contexto = TContextoDesenho::DoArquivo(entrada);
  // Only a drawn page needs Qt; a dot-matrix stream goes to CUPS as it is.
  std::unique_ptr<QGuiApplication> aplicacao;
  if (layout->Tipo == trGrafico) aplicacao = IniciaAplicacaoSemJanela();

  ImprimeLayout(*layout, opcoes.Sessao, opcoes.Avalia, contexto,
                TrabalhoDaImpressao(entrada, opcoes));
}

}  // namespace quadrel::cli
