// render's page drawn with Qt, in any of the formats.
#include "AplicacaoSemJanela.h"
#include "Saidas.h"
#include "platform/qt/PaginaLayoutQt.h"

namespace quadrel::cli {

void GravaPaginaRender(const std::string& entrada, const std::string& saida, TFormatoSaida formato,
                       const TOpcoesPagina& opcoes) {
  std::unique_ptr<TloLayout> layout = AbreLayoutPagina(entrada, opcoes);
  const TContextoDesenho contexto = TContextoDesenho::DoArquivo(entrada);

  // The application object lives until the function returns, so it covers all of
  // GravaPaginaLayout's drawing.
  const std::unique_ptr<QGuiApplication> aplicacao = IniciaAplicacaoSemJanela();

  GravaPaginaLayout(saida, formato, *layout, opcoes.Sessao, opcoes.Avalia, contexto,
                    opcoes.Resolucao != 0 ? opcoes.Resolucao : kResolucaoTela);
}

}  // namespace quadrel::cli
