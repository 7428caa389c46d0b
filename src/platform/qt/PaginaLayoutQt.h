#pragma once
// A layout's page written to a PNG, SVG or PDF file: the one drawing that `quadrel-cli render`
// and the designer's export share.
#include <string>

#include "model/Layout.h"
#include "platform/qt/PaginaQt.h"
#include "render/ItemGrafico.h"

namespace quadrel {

// Draws all sections (an empty `secao`) or the one named, the item texts evaluated or as
// written, through GravaPagina's atomic writer; fails as GravaPagina and DesenhaLayout do.
void GravaPaginaLayout(const std::string& caminho, TFormatoSaida formato, const TloLayout& layout,
                       const std::string& secao, bool avaliaTexto, const TContextoDesenho& contexto,
                       int resolucaoPng = kResolucaoTela);

}  // namespace quadrel
