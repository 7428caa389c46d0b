/*
 * Writes one layout section's page to a file: the layout gives both the page size and the drawing,
 * and GravaPagina encodes and writes them.
 */
#include "platform/qt/PaginaLayoutQt.h"

namespace quadrel {

void GravaPaginaLayout(const std::string& caminho, TFormatoSaida formato, const TloLayout& layout,
                       const std::string& secao, bool avaliaTexto, const TContextoDesenho& contexto,
                       int resolucaoPng) {
  GravaPagina(caminho, formato, PaginaDoLayout(layout),
              DesenhoDoLayout(layout, secao, avaliaTexto, contexto), resolucaoPng);
}

}  // namespace quadrel
