/*
 * Round trips of the copy text: TextoDaCopia writes one item or section as a text block, and
 * LeCopia reads such text, or a whole layout file, back into a TCopiaLida of loose items and
 * sections with their names cleared, throwing ELeitura on anything else. DadosDaCopia puts the
 * same text on clipboard data under kTipoMimeCopia and as plain text, and TextoParaColar takes it
 * back out of either kind of data.
 */
#include "designer/Copia.h"

#include <gtest/gtest.h>

#include <QMimeData>

#include "file/ArquivoLayout.h"
#include "file/TextoComponente.h"
#include "model/Layout.h"
#include "util/Erro.h"

namespace quadrel {
namespace {

// A section of two items, the second framed, as a designer would hold them.
std::unique_ptr<TloLayout> LayoutComSessao() {
  auto layout = std::make_unique<TloLayout>(nullptr);
  auto* sessao = new TloSessao(layout.get());
  sessao->Nome = "Itens";
  for (int i = 0; i < 2; ++i) {
    auto* item = new TItemLayout(sessao);
    // Item 0 spans 10 to 15 with the quoted text 'Total' and thickness 0; item 1 spans 11 to 16
    // with the bare text total and thickness 1.
    item->Posicao.Top = 10 + i;
    item->Posicao.Bottom = 15 + i;
    item->Texto.TextoVariavel = i == 0 ? "'Total'" : "total";
    item->Linhas.Espessura = i;
  }
  return layout;
}

TEST(Copia, ItemAndSectionComeBackWhole) {
  auto layout = LayoutComSessao();
  layout->Components(0)->Components(1)->SetName("Item_LO9");  // dropped on paste
  auto* sessao = layout->Components(0);
  auto* item = sessao->Components(1);

  TCopiaLida copiaItem = LeCopia(TextoDaCopia(*item));
  ASSERT_EQ(copiaItem.Itens.size(), 1u);
  EXPECT_TRUE(copiaItem.Sessoes.empty());
  EXPECT_EQ(copiaItem.Itens[0]->Name(), "");
  // Read while the item still has its name, so the pasted section's item must come back unnamed on
  // its own.
  TCopiaLida copiaSessao0 = LeCopia(TextoDaCopia(*sessao));
  item->SetName("");  // without the name the blocks compare whole
  EXPECT_EQ(ComponenteParaTexto(*copiaItem.Itens[0]), ComponenteParaTexto(*item));

  // The read copy is used only after a move, so its objects must outlive the moved-from value.
  TCopiaLida copiaSessao = std::move(copiaSessao0);
  ASSERT_EQ(copiaSessao.Sessoes.size(), 1u);
  const TComponent& s = *copiaSessao.Sessoes[0];
  EXPECT_EQ(static_cast<const TloSessao&>(s).Nome, "Itens");
  ASSERT_EQ(s.ComponentCount(), 2);
  EXPECT_EQ(s.Name(), "");
  EXPECT_EQ(s.Components(1)->Name(), "");
  EXPECT_EQ(ComponenteParaTexto(*s.Components(1)), ComponenteParaTexto(*item));

  // A whole layout file pastes its sections.
  TCopiaLida doArquivo = LeCopia(LayoutParaTexto(*layout));
  ASSERT_EQ(doArquivo.Sessoes.size(), 1u);
  EXPECT_EQ(doArquivo.Sessoes[0]->ComponentCount(), 2);
}

TEST(Copia, ForeignTextIsRefusedWithTheReadersMessage) {
  struct TCaso {
    const char* Razao;
    std::string Texto;
  } casos[] = {
      {"plain words", "Lista de compras\r\n"},
      {"a block cut before its end", "object TItemLayout\r\n  Posicao.Top = 1\r\n"},
      {"an unknown class", "object TButton\r\nend\r\n"},
      {"an item holding a section", "object TItemLayout\r\n  object TloSessao\r\n  end\r\nend\r\n"},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Razao);
    EXPECT_THROW(LeCopia(c.Texto), ELeitura);
  }
}

TEST(Copia, ClipboardCarriesOurTypeAndPlainText) {
  auto layout = LayoutComSessao();
  auto dados = DadosDaCopia(*layout->Components(0)->Components(0));
  EXPECT_TRUE(dados->hasFormat(kTipoMimeCopia));
  EXPECT_TRUE(dados->text().startsWith("object "));
  EXPECT_EQ(TextoParaColar(*dados), TextoDaCopia(*layout->Components(0)->Components(0)));
  QMimeData soTexto;
  soTexto.setText(dados->text());
  // Clipboard data holding only plain text still pastes the item.
  EXPECT_EQ(LeCopia(TextoParaColar(soTexto)).Itens.size(), 1u);
}

}  // namespace
}  // namespace quadrel
