// The layout tree: labels, item order, fonts per level, and the commands that add, delete and
// refresh nodes.
#include <QBrush>
#include <QFont>

#include "ArvoreFixture.h"

namespace quadrel::teste {
namespace {

// --- Labels ---

struct TCasoRotulo {
  const char* Nome;
  double Top, Left;
  std::string Texto;
  std::string Esperado;
};

// The settings are saved and restored so that the Brazilian decimal comma does not leak into other
// tests.
class TRotuloTest : public ::testing::TestWithParam<TCasoRotulo> {
 protected:
  TConfiguracoesRegionais FAntes = ConfiguracoesRegionais();
  void SetUp() override { ConfiguracoesRegionais() = ConfiguracoesPortuguesBrasil(); }
  void TearDown() override { ConfiguracoesRegionais() = FAntes; }
};

TEST_P(TRotuloTest, TextoTree) {
  const TCasoRotulo& caso = GetParam();
  TItemLayout item(nullptr);
  item.Posicao.Top = caso.Top;
  item.Posicao.Left = caso.Left;
  item.Texto.TextoVariavel = caso.Texto;
  EXPECT_EQ(TextoTree(item), caso.Esperado);
}

// The label is Top, a double quote and Left, padded to eight characters, then one space and the
// stored text. For example, "10\"5" is four characters, gets four spaces of padding, then the
// separating space. Longer positions get only the separating space.
INSTANTIATE_TEST_SUITE_P(
    Labels, TRotuloTest,
    ::testing::Values(
        TCasoRotulo{"ShortPositionPaddedToEight", 10, 5, "(Novo Item)", "10\"5     (Novo Item)"},
        TCasoRotulo{"DecimalCommaOfTheLocale", 12.5, 3, "(Novo Item)", "12,5\"3   (Novo Item)"},
        TCasoRotulo{"EightCharactersGetOnlyTheSpace", 123.25, 1.5, "x", "123,25\"1,5 x"},
        TCasoRotulo{"LongerPositionIsNotCut", 1234.125, 0.25, "x", "1234,125\"0,25 x"},
        TCasoRotulo{"TextAsStoredNotEvaluated", 0, 0, "'a' + #65", "0\"0      'a' + #65"},
        TCasoRotulo{"NegativePosition", -2, -0.5, "", "-2\"-0,5  "}),
    [](const auto& info) { return std::string(info.param.Nome); });

// Default regional settings use a point as the decimal mark. The old settings are restored by
// hand, since this test has no fixture.
TEST(TRotuloLocalTest, PointLocaleWritesAPoint) {
  const TConfiguracoesRegionais antes = ConfiguracoesRegionais();
  ConfiguracoesRegionais() = TConfiguracoesRegionais{};
  TItemLayout item(nullptr);
  item.Posicao.Top = 12.5;
  EXPECT_EQ(TextoTree(item), "12.5\"0   ");
  ConfiguracoesRegionais() = antes;
}

// --- Order and look ---

using TArvoreTest = TDocumentoFixture;

// Items are sorted by Top and then Left, so 1,1 comes first. The three items at 5,5 keep the order
// they had in the file.
TEST_F(TArvoreTest, ItemsAtTheSamePlaceKeepTheirFileOrder) {
  TloLayout layout(nullptr);
  TloSessao* s = NovaSessaoEm(layout, "S");
  NovoItemEm(s, 5, 5, "'1'");
  NovoItemEm(s, 1, 1, "'0'");
  NovoItemEm(s, 5, 5, "'2'");
  NovoItemEm(s, 5, 5, "'3'");
  Abre(Grava("iguais.lo", layout));
  EXPECT_EQ(Rotulos(Secao(0)),
            QStringList({"1\"1      '0'", "5\"5      '1'", "5\"5      '2'", "5\"5      '3'"}));
}

// The root and sections use bold Tahoma in black, items use plain Courier New in navy, all at 8
// points, and no node can be edited in place.
TEST_F(TArvoreTest, FontsAndColoursPerLevel) {
  Abre(GravaLayoutTeste());
  struct {
    const QStandardItem* No;
    const char* Familia;
    bool Negrito;
    QColor Cor;
  } casos[] = {{Doc.Raiz(), "Tahoma", true, Qt::black},
               {Secao(0), "Tahoma", true, Qt::black},
               {Item(0, 0), "Courier New", false, QColor(0, 0, 128)}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Familia);
    const QFont fonte = c.No->data(Qt::FontRole).value<QFont>();
    EXPECT_EQ(fonte.family(), c.Familia);
    EXPECT_EQ(fonte.pointSize(), 8);
    EXPECT_EQ(fonte.bold(), c.Negrito);
    EXPECT_EQ(c.No->data(Qt::ForegroundRole).value<QBrush>().color(), c.Cor);
    EXPECT_FALSE(c.No->isEditable());
  }
}

// NosItens walks the sections in order, so the item added to the empty section "B" comes after the
// three items of "A", at index 3.
TEST_F(TArvoreTest, ItemNodesInDisplayOrder) {
  Abre(GravaLayoutTeste());
  Doc.Seleciona(Secao(1)->index());
  Doc.NovoItem();
  const std::vector<QModelIndex> itens = Doc.NosItens();
  ASSERT_EQ(itens.size(), 4u);
  EXPECT_EQ(itens[0], Item(0, 0)->index());
  EXPECT_EQ(itens[2], Item(0, 2)->index());
  EXPECT_EQ(itens[3], Item(1, 0)->index());
}

// --- New section ---

TEST_F(TArvoreTest, NewSectionWithoutDocumentWarnsAndChangesNothing) {
  // Without an open document, the command only warns: the tree stays empty and nothing is marked
  // as changed.
  Doc.NovaSessao();
  EXPECT_EQ(Dialogos.Avisos, QStringList({QStringLiteral(u"Não há arquivo aberto.")}));
  EXPECT_EQ(Doc.ContaNos(), 0);
  EXPECT_FALSE(Doc.Alterado());
}

// The new section is appended as the layout's third component and selected. Adding it does not
// redraw. Each AlterouPropriedade relabels the node from Nome and redraws once, hence two more
// drawings.
TEST_F(TArvoreTest, NewSectionIsSelectedLastChildLabelledUntilItsFirstChange) {
  Abre(GravaLayoutTeste());
  const int desenhos = Desenhos;
  Doc.NovaSessao();
  ASSERT_EQ(Doc.Raiz()->rowCount(), 3);
  TNoArvore* no = Secao(2);
  EXPECT_EQ(no->text(), QStringLiteral(u"Nova Sessão"));
  EXPECT_EQ(no->Objeto()->Owner(), Doc.Layout());
  EXPECT_EQ(Doc.Layout()->Components(2), no->Objeto());
  EXPECT_EQ(Doc.Selecionado(), no->index());
  EXPECT_EQ(Selecoes.back(), no->index());
  EXPECT_TRUE(Doc.Alterado());
  EXPECT_TRUE(Doc.SalvarHabilitado());
  EXPECT_EQ(Desenhos, desenhos);  // adding draws nothing

  Doc.AlterouPropriedade();  // a change that leaves the empty Nome
  EXPECT_EQ(no->text(), "");
  static_cast<TloSessao*>(no->Objeto())->Nome = "Rodap\xE9";
  Doc.AlterouPropriedade();
  EXPECT_EQ(no->text(), QStringLiteral(u"Rodapé"));
  EXPECT_EQ(Desenhos, desenhos + 2);
}

// Doc.Novo creates just the root. Once the root is selected, a change relabels it from the
// layout's Nome.
TEST_F(TArvoreTest, RootLabelFollowsNomeFromTheFirstChange) {
  Doc.Novo();
  Doc.Seleciona(Doc.Raiz()->index());
  Doc.Layout()->Nome = "Boleto";
  Doc.AlterouPropriedade();
  EXPECT_EQ(Doc.Raiz()->text(), "Boleto");
}

// --- New item ---

TEST_F(TArvoreTest, NewItemNeedsASectionOrItemSelected) {
  const QString aviso = QStringLiteral(u"Selecione um item ou sessão a qual o item pertencerá.");
  Doc.NovoItem();  // empty tree
  Doc.Novo();
  Doc.NovoItem();  // nothing selected
  Doc.Seleciona(Doc.Raiz()->index());
  Doc.NovoItem();  // the root
  EXPECT_EQ(Dialogos.Avisos, QStringList({aviso, aviso, aviso}));
  EXPECT_EQ(Doc.ContaNos(), 1);
  EXPECT_FALSE(Doc.Alterado());
}

// The new item sits at 0,0 with the text "(Novo Item)", so it sorts before the items at 19.9 and
// 20. It is selected and marked as changed without a redraw.
TEST_F(TArvoreTest, NewItemInASectionIsSortedSelectedAndMarkedWithoutRedraw) {
  Abre(GravaLayoutTeste());
  const int desenhos = Desenhos;
  Doc.Seleciona(Secao(0)->index());
  Doc.NovoItem();
  // At 0,0 it sorts first among the section's items.
  TNoArvore* novo = Item(0, 0);
  EXPECT_EQ(novo->text(), "0\"0      (Novo Item)");
  EXPECT_EQ(static_cast<TItemLayout*>(novo->Objeto())->Texto.TextoVariavel, "(Novo Item)");
  EXPECT_EQ(novo->Objeto()->Owner(), Secao(0)->Objeto());
  EXPECT_EQ(Doc.Selecionado(), novo->index());
  EXPECT_TRUE(Doc.Alterado());
  EXPECT_EQ(Desenhos, desenhos);
}

// With an offset of 2.5, the copy moves down only: Top goes from 10 to 12.5 and Bottom from 15 to
// 17.5, while Left and Right stay at 20 and 60. Its larger Top sorts it after its source.
TEST_F(TArvoreTest, NewItemFromAnItemCopiesItsSettingsWithTheOffset) {
  TloLayout layout(nullptr);
  TloSessao* s = NovaSessaoEm(layout, "S");
  TItemLayout* origem = NovoItemEm(s, 10, 20, "'Total'", 5, 40);
  origem->Texto.Fonte.SetName("Arial");
  origem->Texto.Fonte.SetSize(14);
  origem->Texto.Fonte.Style = 1;
  origem->Texto.Fonte.Color = 0x0000FF;
  origem->Texto.FonteRAW.Tamanho = tf17cpi;
  origem->Texto.CaracterInicial = 7;
  origem->Texto.Mascara = "%NUM,0.00";
  origem->Texto.AlinhamentoHorizontal = taRightJustify;
  origem->Texto.WordWrap = true;
  origem->Texto.SaltoLinhaMM = 3;
  origem->Texto.AnguloTexto = 90;
  origem->Linhas.Espessura = 2;
  origem->Linhas.RoundRect = true;
  origem->Imagem.Imagem = "logo.png";
  Abre(Grava("copia.lo", layout));

  Doc.DefineDeslocamentoCopia(2.5);
  Doc.Seleciona(Item(0, 0)->index());
  Doc.NovoItem();
  ASSERT_EQ(Secao(0)->rowCount(), 2);
  const TItemLayout& o = *ObjetoItem(0, 0);
  const TItemLayout& c = *ObjetoItem(0, 1);  // sorted after its source
  EXPECT_EQ(Doc.Selecionado(), Item(0, 1)->index());
  EXPECT_EQ(c.Posicao.Top, 12.5);
  EXPECT_EQ(c.Posicao.Bottom, 17.5);
  EXPECT_EQ(c.Posicao.Left, 20);
  EXPECT_EQ(c.Posicao.Right, 60);
  EXPECT_EQ(c.Texto.TextoVariavel, "'Total'");
  EXPECT_EQ(c.Texto.Fonte.Name(), "Arial");
  EXPECT_EQ(c.Texto.Fonte.Size(), 14);
  EXPECT_EQ(c.Texto.Fonte.Style, o.Texto.Fonte.Style);
  EXPECT_EQ(c.Texto.FonteRAW.Tamanho, tf17cpi);
  EXPECT_EQ(c.Texto.Mascara, "%NUM,0.00");
  EXPECT_EQ(c.Texto.AlinhamentoHorizontal, taRightJustify);
  EXPECT_TRUE(c.Texto.WordWrap);
  EXPECT_EQ(c.Texto.SaltoLinhaMM, 3);
  EXPECT_EQ(c.Texto.AnguloTexto, 90);
  EXPECT_EQ(c.Linhas.Espessura, 2);
  EXPECT_TRUE(c.Linhas.RoundRect);
  EXPECT_EQ(c.Imagem.Imagem, "logo.png");
  // Not copied: the start character and the font's colour keep the defaults.
  EXPECT_EQ(c.Texto.CaracterInicial, 0);
  EXPECT_EQ(c.Texto.Fonte.Color, TItemLayout(nullptr).Texto.Fonte.Color);
}

// A fresh document has no offset, so the copy lies exactly on 'b'. Equal places keep insertion
// order, which puts the copy at row 2, where it is selected.
TEST_F(TArvoreTest, CopyWithoutOffsetLiesOnItsSourceAndSortsAfterIt) {
  Abre(GravaLayoutTeste());
  Doc.Seleciona(Item(0, 1)->index());  // 20"10 'b'
  Doc.NovoItem();
  EXPECT_EQ(Rotulos(Secao(0)),
            QStringList({"19,9\"50  'a'", "20\"10    'b'", "20\"10    'b'", "20\"30    'c'"}));
  EXPECT_EQ(Doc.Selecionado(), Item(0, 2)->index());
}

// --- Delete ---

TEST_F(TArvoreTest, DeleteWithFewerThanTwoNodesDoesNothing) {
  Doc.Exclui();
  Doc.Novo();
  Doc.Seleciona(Doc.Raiz()->index());
  Doc.Exclui();
  EXPECT_EQ(Doc.ContaNos(), 1);
  EXPECT_FALSE(Doc.Alterado());
}

// Six nodes means the root, two sections and three items. Answering no keeps all of them, with no
// change mark and no redraw.
TEST_F(TArvoreTest, DeleteOfASectionWithItemsAsksAndNoChangesNothing) {
  Abre(GravaLayoutTeste());
  const int desenhos = Desenhos;
  Doc.Seleciona(Secao(0)->index());
  Dialogos.Respostas.push_back(false);
  Doc.Exclui();
  EXPECT_EQ(
      Dialogos.Perguntas,
      QStringList({QStringLiteral(u"Atenção|Deseja excluir a sessão e todos os itens dela?")}));
  EXPECT_EQ(Doc.ContaNos(), 6);
  EXPECT_FALSE(Doc.Alterado());
  EXPECT_EQ(Desenhos, desenhos);
}

// After the answer yes, only the root and section "B" remain, the selection is cleared, and there
// is one redraw.
TEST_F(TArvoreTest, DeleteOfASectionWithItemsFreesThemAllMarksAndRedraws) {
  Abre(GravaLayoutTeste());
  const int desenhos = Desenhos;
  TComponent* secaoB = Secao(1)->Objeto();
  Doc.Seleciona(Secao(0)->index());
  Dialogos.Respostas.push_back(true);
  Doc.Exclui();
  EXPECT_EQ(Doc.ContaNos(), 2);
  ASSERT_EQ(Doc.Layout()->ComponentCount(), 1);
  EXPECT_EQ(Doc.Layout()->Components(0), secaoB);
  EXPECT_TRUE(Doc.Alterado());
  EXPECT_EQ(Desenhos, desenhos + 1);
  EXPECT_FALSE(Doc.Selecionado().isValid());
  EXPECT_EQ(Esvaziamentos, 0);  // only emptying the tree hides the inspector
}

// Deleting an item, or an empty section, happens without a question.
TEST_F(TArvoreTest, ItemsAndEmptySectionsGoWithoutAQuestion) {
  Abre(GravaLayoutTeste());
  TComponent* secaoA = Secao(0)->Objeto();
  Doc.Seleciona(Item(0, 1)->index());
  Doc.Exclui();
  EXPECT_EQ(Rotulos(Secao(0)), QStringList({"19,9\"50  'a'", "20\"30    'c'"}));
  EXPECT_EQ(secaoA->ComponentCount(), 2);
  Doc.Seleciona(Secao(1)->index());
  Doc.Exclui();
  EXPECT_EQ(Doc.Raiz()->rowCount(), 1);
  EXPECT_EQ(Doc.Layout()->ComponentCount(), 1);
  EXPECT_TRUE(Dialogos.Perguntas.isEmpty());
}

// Even with nothing selected, the command marks the document as changed and redraws.
TEST_F(TArvoreTest, DeleteWithNothingSelectedDeletesNothingButMarksAndRedraws) {
  Abre(GravaLayoutTeste());
  const int desenhos = Desenhos;
  Doc.Exclui();
  EXPECT_EQ(Doc.ContaNos(), 6);
  EXPECT_TRUE(Doc.Alterado());
  EXPECT_EQ(Desenhos, desenhos + 1);
}

// The root is refused silently while it still has sections.
TEST_F(TArvoreTest, DeletingTheRootWithSectionsIsRefusedWithoutAChange) {
  Abre(GravaLayoutTeste());
  Doc.Seleciona(Doc.Raiz()->index());
  Doc.Exclui();
  EXPECT_EQ(Doc.ContaNos(), 6);
  EXPECT_NE(Doc.Layout(), nullptr);
  EXPECT_TRUE(Dialogos.Perguntas.isEmpty());
  EXPECT_FALSE(Doc.Alterado());
}

// Replacing the document empties the tree: ArvoreEsvaziada fires once and the selection signal
// carries an invalid index.
TEST_F(TArvoreTest, EmptyingTheTreeFreesEverythingAndHidesTheInspectorOnce) {
  Abre(GravaLayoutTeste());
  Doc.Seleciona(Item(0, 0)->index());
  Doc.Novo();  // the old layout, its sections and items are freed (LeakSanitizer watches)
  EXPECT_EQ(Esvaziamentos, 1);
  EXPECT_FALSE(Selecoes.back().isValid());
  EXPECT_EQ(Doc.ContaNos(), 1);
}

// --- Refresh after a change ---

TEST_F(TArvoreTest, ChangedItemIsRelabelledAndMovesToItsPlaceKeepingTheSelection) {
  Abre(GravaLayoutTeste());
  TNoArvore* no = Item(0, 2);  // 20"30 'c'
  Doc.Seleciona(no->index());
  const int desenhos = Desenhos;
  static_cast<TItemLayout*>(no->Objeto())->Posicao.Top = 1;
  Doc.AlterouPropriedade();
  EXPECT_EQ(Rotulos(Secao(0)), QStringList({"1\"30     'c'", "19,9\"50  'a'", "20\"10    'b'"}));
  EXPECT_EQ(Doc.NoSelecionado(), no);
  EXPECT_EQ(Doc.Selecionado().row(), 0);
  EXPECT_TRUE(Doc.Alterado());
  EXPECT_EQ(Desenhos, desenhos + 1);
}

}  // namespace
}  // namespace quadrel::teste
