#include "platform/qt/PaginaLayoutQt.h"

#include "render/Composicao.h"
#include "render/Matricial.h"

namespace quadrel {

void GravaPaginaLayout(const std::string& caminho, TFormatoSaida formato, const TloLayout& layout,
                       const std::string& secao, bool avaliaTexto, const TContextoDesenho& contexto,
                       int resolucaoPng) {
  GravaPagina(
      caminho, formato, PaginaDoLayout(layout),
      [&](ISuperficie& superficie) {
        TListaRAW lista;
        DesenhaLayout(layout, secao, &superficie, &lista, avaliaTexto, 0, contexto);
      },
      resolucaoPng);
}

}  // namespace quadrel
