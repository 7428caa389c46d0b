#pragma once
// One layout as one page: sections and items in model order, margins applied, graphic items
// drawn directly and character-grid items collected into the RAW list, sorted and drawn.
#include <string>

#include "model/Layout.h"
#include "render/ItemGrafico.h"
#include "render/Matricial.h"
#include "render/Superficie.h"

namespace quadrel {

// Returns the vertical extent in mm of the text drawn (0 when nothing was drawn).
// `nomeSessao` empty draws every section, otherwise only the one of exactly that name.
// A graphic layout needs `canvas` ("Canvas does not allow drawing" otherwise); character-grid
// layouts fill `lista` (when given) and draw it when `canvas` is given. `lista` is not cleared.
double DesenhaLayout(const TloLayout& layout, const std::string& nomeSessao, ISuperficie* canvas,
                     TListaRAW* lista, bool avaliaTexto, double deslocamentoMM,
                     const TContextoDesenho& contexto = {});

}  // namespace quadrel
