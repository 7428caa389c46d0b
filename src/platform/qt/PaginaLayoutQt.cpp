#include "platform/qt/PaginaLayoutQt.h"

#include "render/Composicao.h"
#include "render/Matricial.h"

namespace quadrel {

TDesenhoPagina DesenhoDoLayout(const TloLayout& layout, const std::string& secao, bool avaliaTexto,
                               const TContextoDesenho& contexto) {
  return [&layout, &secao, avaliaTexto, &contexto](ISuperficie& superficie) {
    TListaRAW lista;
    DesenhaLayout(layout, secao, &superficie, &lista, avaliaTexto, 0, contexto);
  };
}

void GravaPaginaLayout(const std::string& caminho, TFormatoSaida formato, const TloLayout& layout,
                       const std::string& secao, bool avaliaTexto, const TContextoDesenho& contexto,
                       int resolucaoPng) {
  GravaPagina(caminho, formato, PaginaDoLayout(layout),
              DesenhoDoLayout(layout, secao, avaliaTexto, contexto), resolucaoPng);
}

}  // namespace quadrel
