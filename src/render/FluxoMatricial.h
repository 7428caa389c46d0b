#pragma once
// A character-grid page as the bytes a dot-matrix printer prints it from, built from the layout's
// own control codes: each row is reached by line-spacing moves down the form and spaces across,
// at its pitch and in its style.
#include <string>

#include "model/Layout.h"
#include "render/ItemGrafico.h"
#include "render/Matricial.h"

namespace quadrel {

// A graphic layout is drawn, not sent to a printer as bytes.
inline constexpr const char* kMensagemFluxoGrafico =
    "The layout is graphic: only a character-grid (dot-matrix) layout becomes a printer's byte "
    "stream";

// The bytes of a code text: decimal values from 0 to 255 separated by spaces; empty for an empty
// text. Throws EErro naming the code (`nomeCodigo`, e.g. "Fonte10cpi") on any other text.
std::string BytesCodigoControle(const std::string& texto, const char* nomeCodigo);

// The bytes a dot-matrix printer needs to print the sorted rows of a composed character-grid
// page of `layout` (its CodigosControle). Throws EErro on a code text that is not a list of
// decimal byte values (message naming the code) or an unusable line-spacing setting.
std::string FluxoMatricial(const TloLayout& layout, const TListaRAW& linhasOrdenadas);

// Composes the page (like `raw`: DesenhaLayout with no surface, a RAW list, sorted) and
// returns FluxoMatricial of it. A graphic layout fails with EErro (kMensagemFluxoGrafico).
std::string FluxoMatricialDoLayout(const TloLayout& layout, const std::string& sessao,
                                   bool avaliaTexto, const TContextoDesenho& contexto);

}  // namespace quadrel
