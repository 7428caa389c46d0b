#pragma once
// A layout on a printer: a graphic page drawn through QPrinter, as `quadrel-cli render` draws it;
// a character-grid page sent as its dot-matrix stream, byte for byte, in a raw job.
#include <string>

#include "model/Layout.h"
#include "platform/impressao/ImpressaoMatricial.h"
#include "render/ItemGrafico.h"

class QPrinter;

namespace quadrel {

// Draws the page of `layout` on a printer the caller set up (a printer and its options, or the
// PDF file a print dialog chose): the layout's page size, edge to edge, at the printer's
// resolution, the drawing of GravaPaginaLayout. Throws EErro (nothing printed) when the page
// cannot be drawn or the printer cannot start, and when CUPS refuses the job, when it is not
// running or the printer does not exist. Needs a QGuiApplication.
void ImprimePagina(QPrinter& impressora, const TloLayout& layout, const std::string& secao,
                   bool avaliaTexto, const TContextoDesenho& contexto);

// Prints `layout` on the job's printer: a graphic layout through ImprimePagina (needs a
// QGuiApplication), a character-grid layout through ImprimeMatricial. Fails as those do.
void ImprimeLayout(const TloLayout& layout, const std::string& secao, bool avaliaTexto,
                   const TContextoDesenho& contexto, const TTrabalhoImpressao& trabalho);

}  // namespace quadrel
