#pragma once
// A layout's page written to a PNG, SVG or PDF file: the one drawing that `quadrel-cli render`,
// the designer's export and printing share.
#include <string>

#include "model/Layout.h"
#include "platform/pdf/Pagina.h"
#include "platform/qt/PaginaQt.h"
#include "render/ItemGrafico.h"

namespace quadrel {

// DesenhoDoLayout through GravaPagina's atomic writer; fails as GravaPagina and DesenhaLayout do.
void GravaPaginaLayout(const std::string& caminho, TFormatoSaida formato, const TloLayout& layout,
                       const std::string& secao, bool avaliaTexto, const TContextoDesenho& contexto,
                       int resolucaoPng = kResolucaoTela);

}  // namespace quadrel
