// render's PDF page written without Qt; PNG, SVG and the pages the own PDF writer leaves to Qt
// are drawn by quadrel-cli-qt.
#include "Repasse.h"
#include "Saidas.h"
#include "platform/pdf/PaginaPdf.h"

namespace quadrel::cli {

void GravaPaginaRender(const std::string& entrada, const std::string& saida, TFormatoSaida formato,
                       const TOpcoesPagina& opcoes) {
  // Before the layout is read: quadrel-cli-qt reads it again.
  if (formato != soPdf) RepassaParaQt();
  std::unique_ptr<TloLayout> layout = AbreLayoutPagina(entrada, opcoes);
  const TContextoDesenho contexto = TContextoDesenho::DoArquivo(entrada);
  try {
    GravaPaginaPdfPropria(saida, PaginaDoLayout(*layout),
                          DesenhoDoLayout(*layout, opcoes.Sessao, opcoes.Avalia, contexto));
  } catch (const EPaginaParaQt&) {
    RepassaParaQt();
  }
}

}  // namespace quadrel::cli
