/*
 * Builds the byte stream of a character-grid layout's page and sends it to CUPS as one raw job.
 */
#include "platform/impressao/ImpressaoMatricial.h"

#include "platform/impressao/Cups.h"
#include "render/FluxoMatricial.h"

namespace quadrel {

void ImprimeMatricial(const TloLayout& layout, const std::string& secao, bool avaliaTexto,
                      const TContextoDesenho& contexto, const TTrabalhoImpressao& trabalho) {
  // The job id is dropped; failures arrive as exceptions.
  EnviaTrabalhoBruto(trabalho.Impressora, trabalho.Titulo,
                     FluxoMatricialDoLayout(layout, secao, avaliaTexto, contexto), trabalho.Copias);
}

}  // namespace quadrel
