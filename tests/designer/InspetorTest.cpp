// The inspector view: its settings, the position it keeps from item to item, and its editors
// driven by mouse and keyboard.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "../util/RegionaisTeste.h"
#include "designer/Dialogos.h"
#include "designer/widgets/EditoresInspetor.h"
#include "designer/widgets/Inspetor.h"
#include "model/Layout.h"

namespace quadrel {
namespace {

// Members are initialised in order. dialogos precedes inspetor, which takes its address, and the
// layout comes before the objects parented to it.
class InspetorVisao : public ::testing::Test {
 protected:
  TRegionaisDoTeste regionais;
  TloLayout layout{nullptr};
  TloSessao* sessao = new TloSessao(&layout);
  TItemLayout* item1 = new TItemLayout(sessao);
  TItemLayout* item2 = new TItemLayout(sessao);
  TDialogosRoteiro dialogos;
  TInspetor inspetor{&dialogos};

  // The view must be exposed before visualRect, clicks and focus behave as they do on screen.
  void SetUp() override {
    inspetor.resize(300, 400);
    inspetor.show();
    inspetor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&inspetor));
  }

  // The row of a qualified name among the rows the model offers.
  QModelIndex Linha(const QString& caminho, const QModelIndex& pai = {}) {
    TModeloInspetor& m = inspetor.Modelo();
    for (int i = 0; i < m.rowCount(pai); ++i) {
      const QModelIndex filho = m.index(i, 0, pai);
      const QString nome = m.NomeQualificado(filho);
      if (nome == caminho) return filho;
      if (caminho.startsWith(nome + '.')) return Linha(caminho, filho);
    }
    return {};
  }
  // NomeQualificado of the current index, whichever column it sits in.
  QString Selecionada() { return inspetor.Modelo().NomeQualificado(inspetor.currentIndex()); }
  QModelIndex Valor(const QString& caminho) {
    return Linha(caminho).siblingAtColumn(TModeloInspetor::ColunaValor);
  }
  // Posicao expanded and its Top row selected on item 1, as a user leaves it.
  void PosicaoTopNoItem1() {
    inspetor.InspecionaObjeto(item1, true);
    inspetor.expand(Linha("Posicao"));
    inspetor.setCurrentIndex(Valor("Posicao.Top"));
    ASSERT_EQ(Selecionada(), "Posicao.Top");
  }
};

// The first column is kept at 29% of the viewport width with integer division. A 200-pixel
// viewport, for example, gives 58.
TEST_F(InspetorVisao, Settings) {
  inspetor.InspecionaObjeto(item1, true);
  EXPECT_EQ(inspetor.objectName(), "Inspec1");
  EXPECT_EQ(inspetor.accessibleName(), "Propriedades");
  EXPECT_TRUE(inspetor.uniformRowHeights());
  EXPECT_EQ(inspetor.visualRect(Linha("Texto")).height(), 16);
  EXPECT_TRUE(inspetor.focusPolicy() & Qt::TabFocus);
  for (int largura : {300, 517}) {
    inspetor.resize(largura, 200);
    // Lets the resize event run before the column width is read.
    QApplication::processEvents();
    EXPECT_EQ(inspetor.columnWidth(0), inspetor.viewport()->width() * 29 / 100) << largura;
  }
}

// The index counts visible rows in display order: Imagem 0, Linhas 1, Posicao 2, Bottom 3, Left 4,
// Right 5, Top 6, Texto 7. Out-of-range values select the last row, and -1 clears the selection.
TEST_F(InspetorVisao, VisibleRowIndexCountsExpandedChildrenOnly) {
  inspetor.InspecionaObjeto(item1, true);
  // Imagem, Linhas, Posicao, Texto; with Posicao open: Bottom, Left, Right, Top after it.
  inspetor.SelecionaIndice(3);
  EXPECT_EQ(Selecionada(), "Texto");
  inspetor.expand(Linha("Posicao"));
  inspetor.SelecionaIndice(6);
  EXPECT_EQ(Selecionada(), "Posicao.Top");
  EXPECT_EQ(inspetor.IndiceSelecionado(), 6);
  inspetor.SelecionaIndice(100);
  EXPECT_EQ(Selecionada(), "Texto");
  EXPECT_EQ(inspetor.IndiceSelecionado(), 7);
  inspetor.SelecionaIndice(-1);
  EXPECT_EQ(inspetor.IndiceSelecionado(), -1);
}

// FExpandidos holds "" for the root followed by the qualified names of the expanded rows. The
// selection is kept as its visible index, 6.
TEST_F(InspetorVisao, ItemToItemKeepsExpandedRowsAndSelection) {
  PosicaoTopNoItem1();
  inspetor.InspecionaObjeto(item2, true);
  EXPECT_EQ(inspetor.Posicao().FExpandidos, QStringList({"", "Posicao"}));
  EXPECT_EQ(inspetor.Posicao().FIndiceInspetor, 6);
  EXPECT_TRUE(inspetor.isExpanded(Linha("Posicao")));
  EXPECT_FALSE(inspetor.isExpanded(Linha("Texto")));
  EXPECT_EQ(Selecionada(), "Posicao.Top");
  // Nested categories come back by their qualified names.
  inspetor.expand(Linha("Texto"));
  inspetor.expand(Linha("Texto.Fonte"));
  inspetor.setCurrentIndex(Valor("Texto.Fonte.Name"));
  inspetor.InspecionaObjeto(item1, true);
  // The categories come back parent before child, so Texto.Fonte's row exists when it is expanded.
  EXPECT_EQ(inspetor.Posicao().FExpandidos, QStringList({"", "Posicao", "Texto", "Texto.Fonte"}));
  EXPECT_TRUE(inspetor.isExpanded(Linha("Texto.Fonte")));
  EXPECT_EQ(Selecionada(), "Texto.Fonte.Name");
}

// Objects bound with false do not record a position. The layout still shows index 6, because it
// has more than seven rows.
TEST_F(InspetorVisao, ASectionOrTheLayoutBetweenItemsDoesNotDisturbThePosition) {
  PosicaoTopNoItem1();
  inspetor.InspecionaObjeto(sessao, false);
  EXPECT_FALSE(inspetor.Posicao().FInspecionandoItem);
  EXPECT_EQ(Selecionada(), "Nome");  // index 6 is beyond its one row: the last row
  inspetor.InspecionaObjeto(&layout, false);
  EXPECT_EQ(inspetor.IndiceSelecionado(), 6);
  inspetor.InspecionaObjeto(item2, true);
  EXPECT_TRUE(inspetor.isExpanded(Linha("Posicao")));
  EXPECT_EQ(Selecionada(), "Posicao.Top");
}

// Binding null clears the rows and leaves the stored index at 6. The next item, though, starts
// with only the root expanded and nothing selected.
TEST_F(InspetorVisao, NoSelectionLeavesItEmptyAndTheNextItemGetsNoPosition) {
  PosicaoTopNoItem1();
  inspetor.InspecionaObjeto(nullptr, false);
  EXPECT_EQ(inspetor.Modelo().rowCount(), 0);
  EXPECT_TRUE(inspetor.isVisible());
  EXPECT_TRUE(inspetor.Posicao().FInspecionandoItem);
  EXPECT_EQ(inspetor.Posicao().FIndiceInspetor, 6);
  inspetor.InspecionaObjeto(item2, true);
  EXPECT_EQ(inspetor.Posicao().FExpandidos, QStringList({""}));
  EXPECT_EQ(inspetor.Posicao().FIndiceInspetor, -1);
  EXPECT_FALSE(inspetor.isExpanded(Linha("Posicao")));
  EXPECT_EQ(inspetor.IndiceSelecionado(), -1);
}

// Restoring the selection opens no editor and does not pull focus from the widget the user is in.
TEST_F(InspetorVisao, RestoringThePositionLeavesTheFocusWhereTheUserIs) {
  QWidget janela;
  auto* arvore = new QLineEdit(&janela);  // stands for the tree the user moves through
  inspetor.setParent(&janela);
  arvore->setGeometry(0, 0, 100, 20);
  inspetor.setGeometry(0, 30, 300, 300);
  janela.show();
  janela.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
  arvore->setFocus();
  inspetor.InspecionaObjeto(item1, true);
  inspetor.expand(Linha("Posicao"));
  inspetor.SelecionaIndice(6);
  inspetor.InspecionaObjeto(item2, true);
  EXPECT_EQ(Selecionada(), "Posicao.Top");
  EXPECT_EQ(inspetor.indexWidget(inspetor.currentIndex()), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), arvore);
  // janela is destroyed at the end of the test and would delete its children. Unparenting spares
  // the fixture's own inspetor.
  inspetor.setParent(nullptr);
}

// Binding an object makes a hidden inspector visible again.
TEST_F(InspetorVisao, AHiddenInspectorIsShownWhenBound) {
  inspetor.hide();
  inspetor.InspecionaObjeto(item1, true);
  EXPECT_TRUE(inspetor.isVisible());
}

class InspetorEditores : public InspetorVisao {
 protected:
  // Clicks a row's value, which opens its editor.
  QWidget* Edita(const QString& caminho) {
    const QModelIndex valor = Valor(caminho);
    inspetor.scrollTo(valor);
    // A click on the value cell opens that row's editor.
    QTest::mouseClick(inspetor.viewport(), Qt::LeftButton, {}, inspetor.visualRect(valor).center());
    QApplication::processEvents();
    // This is the editor the view holds at the value cell, or null if none opened.
    return inspetor.indexWidget(valor);
  }
  void Digita(QWidget* editor, const QString& texto) {
    // Ctrl+A selects the current text, so the typed text replaces it instead of being appended.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, texto);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits on its next turn, and the inspector reports on the turn after.
    QApplication::processEvents();
    QApplication::processEvents();
  }
};

TEST_F(InspetorEditores, TypingANumberWithADecimalComma) {
  inspetor.InspecionaObjeto(item1, true);
  inspetor.expand(Linha("Posicao"));
  QSignalSpy confirmados(&inspetor, &TInspetor::ValorConfirmado);
  auto* linha = qobject_cast<QLineEdit*>(Edita("Posicao.Top"));
  ASSERT_NE(linha, nullptr);
  // A new item's Top is 0.
  EXPECT_EQ(linha->text(), "0");
  Digita(linha, "12,5");
  EXPECT_EQ(item1->Posicao.Top, 12.5);
  EXPECT_EQ(Valor("Posicao.Top").data().toString(), "12,5");
  EXPECT_EQ(confirmados.count(), 1);
  EXPECT_TRUE(dialogos.Erros.isEmpty());
}

TEST_F(InspetorEditores, ARefusedNumberShowsTheMessageAndChangesNothing) {
  item1->Posicao.Left = 2;
  inspetor.InspecionaObjeto(item1, true);
  inspetor.expand(Linha("Posicao"));
  QSignalSpy confirmados(&inspetor, &TInspetor::ValorConfirmado);
  QSignalSpy recusados(&inspetor, &TInspetor::ValorRecusado);
  QWidget* linha = Edita("Posicao.Left");
  ASSERT_NE(linha, nullptr);
  // The trailing letters make the double invalid. The message goes to the dialogs stub and the
  // value stays 2.
  Digita(linha, "2,5cm");
  EXPECT_EQ(item1->Posicao.Left, 2);
  EXPECT_EQ(dialogos.Erros, QStringList({"'2,5cm' is not a valid floating point value"}));
  EXPECT_EQ(recusados.count(), 1);
  EXPECT_EQ(confirmados.count(), 0);
}

TEST_F(InspetorEditores, ChoosingFromTheListThatOpensOnEntry) {
  inspetor.InspecionaObjeto(item1, true);
  inspetor.expand(Linha("Texto"));
  auto* lista = qobject_cast<QComboBox*>(Edita("Texto.AlinhamentoVertical"));
  ASSERT_NE(lista, nullptr);
  EXPECT_EQ(lista->currentText(), "avCentro");
  // Polls until the list that opens on entry is shown, or gives up after qWaitFor's timeout.
  ASSERT_TRUE(QTest::qWaitFor([&] { return lista->view()->isVisible(); }));
  QAbstractItemView* opcoes = lista->view();
  const QModelIndex inferior = opcoes->model()->index(lista->findText("avInferior"), 0);
  QTest::mouseClick(opcoes->viewport(), Qt::LeftButton, {}, opcoes->visualRect(inferior).center());
  QApplication::processEvents();
  // A click on an option commits it at once, with no Return needed.
  EXPECT_EQ(item1->Texto.AlinhamentoVertical, avInferior);
  EXPECT_EQ(Valor("Texto.AlinhamentoVertical").data().toString(), "avInferior");
}

TEST_F(InspetorEditores, TypingAColourIntoItsList) {
  inspetor.InspecionaObjeto(item1, true);
  inspetor.expand(Linha("Linhas"));
  auto* lista = qobject_cast<QComboBox*>(Edita("Linhas.CorDaLinha"));
  ASSERT_NE(lista, nullptr);
  // The colour list can be typed into. NoInsert keeps typed values out of its options.
  ASSERT_TRUE(lista->isEditable());
  EXPECT_EQ(lista->insertPolicy(), QComboBox::NoInsert);
  // Closes the list that opened on entry before the keys are typed.
  lista->hidePopup();
  Digita(lista, "$00FF8000");  // the editor is gone afterwards
  EXPECT_EQ(item1->Linhas.CorDaLinha, 0x00FF8000);
  EXPECT_EQ(Valor("Linhas.CorDaLinha").data().toString(), "$00FF8000");
}

// AtualizaValores rereads the object's values. An open editor is opened again showing the new
// text.
TEST_F(InspetorEditores, RefreshReopensTheEditWithTheNewValue) {
  inspetor.InspecionaObjeto(item1, true);
  inspetor.expand(Linha("Posicao"));
  ASSERT_NE(Edita("Posicao.Top"), nullptr);
  item1->Posicao.Top = 7.25;  // the page frame moved the item
  inspetor.AtualizaValores();
  auto* linha = qobject_cast<QLineEdit*>(inspetor.indexWidget(Valor("Posicao.Top")));
  ASSERT_NE(linha, nullptr);
  EXPECT_EQ(linha->text(), "7,25");
  EXPECT_EQ(Valor("Posicao.Top").data().toString(), "7,25");
}

TEST_F(InspetorEditores, CtrlEnterAsksForTheDialogOfAStringList) {
  inspetor.InspecionaObjeto(&layout, false);
  auto* editores = qobject_cast<TEditoresInspetor*>(inspetor.itemDelegate());
  ASSERT_NE(editores, nullptr);
  QSignalSpy pedidos(editores, &TEditoresInspetor::DialogoPedido);
  QWidget* editor = Edita("Variaveis");
  ASSERT_NE(editor, nullptr);
  // Ctrl+Return emits DialogoPedido with the row's index instead of committing a line.
  QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
  ASSERT_EQ(pedidos.count(), 1);
  EXPECT_EQ(inspetor.Modelo().NomeQualificado(pedidos.at(0).at(0).value<QPersistentModelIndex>()),
            "Variaveis");
  // The dialog itself is modal and opens on the next turn of the event loop: not run here.
}

}  // namespace
}  // namespace quadrel
