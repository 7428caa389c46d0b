// Opening the layout a page command names.

#include "Comandos.h"
#include "file/ArquivoLayout.h"
#include "model/Amostra.h"
#include "util/Erro.h"

namespace quadrel::cli {

namespace {
bool TemSessao(const TloLayout& layout, const std::string& nome) {
  for (int i = 0; i < layout.ComponentCount(); ++i) {
    const auto* sessao = dynamic_cast<const TloSessao*>(layout.Components(i));
    if (sessao != nullptr && sessao->Nome == nome) return true;
  }
  return false;
}
}  // namespace

std::unique_ptr<TloLayout> AbreLayoutPagina(const std::string& caminho,
                                            const TOpcoesPagina& opcoes) {
  std::unique_ptr<TloLayout> aberto = AbreLayoutRaiz(caminho);
  // A mistyped name would otherwise draw an empty page and report success.
  if (!opcoes.Sessao.empty() && !TemSessao(*aberto, opcoes.Sessao))
    throw EErro("The layout has no section named \"" + opcoes.Sessao + "\"");
  for (const std::string& v : opcoes.Variaveis) aberto->ValoresVariaveis.Add(v);
  if (opcoes.Amostra) AcrescentaValoresAmostra(*aberto);
  return aberto;
}

}  // namespace quadrel::cli
