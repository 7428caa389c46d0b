#pragma once
// What the two programs do differently. quadrel-cli-qt draws with Qt (the *_qt.cpp files);
// quadrel-cli, which loads no Qt, writes what it can itself and hands the rest over to
// quadrel-cli-qt (the *_leve.cpp files). The shared command checks its arguments first.
#include <string>

#include "Comandos.h"
#include "platform/impressao/ImpressaoMatricial.h"
#include "platform/pdf/Pagina.h"

namespace quadrel::cli {

// render's page of the layout IN written to OUT in `formato`.
void GravaPaginaRender(const std::string& entrada, const std::string& saida, TFormatoSaida formato,
                       const TOpcoesPagina& opcoes);

// print's job: the layout IN on the printer the options name.
void ImprimeLayoutCli(const std::string& entrada, const TOpcoesPagina& opcoes);

// The job print sends for IN, as the options ask: IN's file name is its name in the queue.
TTrabalhoImpressao TrabalhoDaImpressao(const std::string& entrada, const TOpcoesPagina& opcoes);

}  // namespace quadrel::cli
