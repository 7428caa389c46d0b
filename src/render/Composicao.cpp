/*
 * Composes one layout page. It walks the layout's sections in model order and skips any section
 * left out by the name filter or whose name starts with "//". Each visible item is placed with the
 * layout margins added to a copy of its position, then drawn on the canvas for a graphic layout or
 * added as rows to the RAW list for a character-grid one. The list is then sorted and, for
 * character-grid layouts with a canvas, drawn. The result spans from the highest item top to the
 * lowest item bottom.
 */
#include "render/Composicao.h"

#include <algorithm>

#include "render/Expressao.h"
#include "util/Erro.h"
#include "util/Texto.h"

namespace quadrel {

namespace {

// Only items whose picture field is exactly "#NOTNULL" can be hidden, and only when their
// evaluated text, trimmed, is empty. Every other item is always drawn.
bool ItemVisivel(const TItemLayout& item) {
  if (item.Imagem.Imagem != "#NOTNULL") return true;
  return !AparaEspacos(AvaliaTextoVariavel(item.Texto.TextoVariavel, LayoutDoItem(item))).empty();
}

}  // namespace

double DesenhaLayout(const TloLayout& layout, const std::string& nomeSessao, ISuperficie* canvas,
                     TListaRAW* lista, bool avaliaTexto, double deslocamentoMM,
                     const TContextoDesenho& contexto) {
  const bool grafico = layout.Tipo == trGrafico;
  if (grafico && canvas == nullptr) throw EErro("Canvas does not allow drawing");

  // Starts above any real top so the first item sets it. When no item is drawn, the extent becomes
  // max(0, 0 − 1.7e308) = 0.
  double menorTopo = 1.7e308;
  double maiorFundo = 0;
  for (int i = 0; i < layout.ComponentCount(); ++i) {
    const auto* sessao = dynamic_cast<const TloSessao*>(layout.Components(i));
    if (sessao == nullptr) continue;
    if (!nomeSessao.empty() && nomeSessao != sessao->Nome) continue;
    // This check comes after the name filter, so a "//" section is skipped even when asked for by
    // its exact name.
    if (sessao->Nome.starts_with("//")) continue;
    for (int j = 0; j < sessao->ComponentCount(); ++j) {
      const auto* item = dynamic_cast<const TItemLayout*>(sessao->Components(j));
      if (item == nullptr || !ItemVisivel(*item)) continue;
      // The margins move a copy: the stored position never changes, whatever happens below.
      TloPosicao posicao = item->Posicao;
      posicao.Top += layout.MargemSuperiorMM;
      posicao.Bottom += layout.MargemSuperiorMM;
      posicao.Left += layout.MargemEsquerdaMM;
      posicao.Right += layout.MargemEsquerdaMM;
      const double topo = posicao.Top + deslocamentoMM;
      menorTopo = std::min(menorTopo, topo);
      const double altura =
          grafico
              ? DesenhaItemGrafico(*item, posicao, *canvas, avaliaTexto, deslocamentoMM, contexto)
              : GeraItensRAW(*item, posicao, lista, avaliaTexto, deslocamentoMM);
      // The drawer's returned height plus the item's top gives its bottom: a top of 10 mm and a
      // height of 5 mm give 15.
      maiorFundo = std::max(maiorFundo, altura + topo);
    }
  }
  const double extensao = std::max(0.0, maiorFundo - menorTopo);
  // The list is sorted whenever it is given, including rows left in it by earlier calls.
  if (lista != nullptr) OrdenaListaRAW(*lista);
  if (!grafico && canvas != nullptr) DesenhaListaRAW(canvas, lista);
  return extensao;
}

}  // namespace quadrel
