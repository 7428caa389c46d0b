// Opening the layout a page command names.
#include <filesystem>

#include "Comandos.h"
#include "file/ArquivoLayout.h"
#include "util/Erro.h"

namespace quadrel::cli {

std::unique_ptr<TloLayout> AbreLayoutPagina(const std::string& caminho,
                                            const std::vector<std::string>& variaveis) {
  std::unique_ptr<TComponent> raiz = AbreLayoutCompleto(caminho);
  auto* layout = dynamic_cast<TloLayout*>(raiz.get());
  if (layout == nullptr) throw ELeitura("Este n\xE3o \xE9 um arquivo de layout v\xE1lido.");
  raiz.release();
  std::unique_ptr<TloLayout> aberto(layout);
  for (const std::string& v : variaveis) aberto->ValoresVariaveis.Add(v);
  return aberto;
}

std::string PastaDoLayout(const std::string& caminho) {
  std::string pasta = std::filesystem::path(caminho).parent_path().string();
  return (pasta.empty() ? std::string(".") : pasta) + "/";
}

}  // namespace quadrel::cli
