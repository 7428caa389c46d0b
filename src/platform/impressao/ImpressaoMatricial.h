#pragma once
// A character-grid (dot-matrix) layout printed without Qt: its page as the bytes escp writes, in
// one raw CUPS job.
#include <string>

#include "model/Layout.h"
#include "render/ItemGrafico.h"

namespace quadrel {

struct TTrabalhoImpressao {
  std::string Impressora;  // as CUPS names it (UTF-8); empty: the default printer
  int Copias = 1;
  std::string Titulo;  // the job's name in the queue (UTF-8)
};

// FluxoMatricialDoLayout of the layout's page in one raw job on the job's printer; fails as
// those do and as EnviaTrabalhoBruto does.
void ImprimeMatricial(const TloLayout& layout, const std::string& secao, bool avaliaTexto,
                      const TContextoDesenho& contexto, const TTrabalhoImpressao& trabalho);

}  // namespace quadrel
