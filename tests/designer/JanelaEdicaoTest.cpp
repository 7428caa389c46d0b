// The window as users edit with it: the selection frames the item, an inspector edit relabels,
// re-sorts and redraws, a frame drag stores the position, a click on the page selects.
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include "../util/RegionaisTeste.h"
#include "JanelaFixture.h"
#include "designer/widgets/FormQuadrel.h"
#include "designer/widgets/QuadroItem.h"
#include "designer/widgets/VisaoPagina.h"
#include "util/FormatoNumero.h"

namespace quadrel::teste {
namespace {

class TJanelaEdicaoTest : public TJanelaComLayoutFixture {
 protected:
  // Item A (Left 20, Top 10, Right 60, Bottom 15) framed at zoom 36 as (24, 11, 60, 13); a small
  // item B lies inside a large item C.
  void MontaLayout(TloLayout& layout) override {
    TloSessao* s = NovaSessaoEm(layout, "Corpo");
    NovoItemEm(s, 10, 20, "'A'", 5, 40);
    NovoItemEm(s, 50, 40, "'C'", 40, 60);
    NovoItemEm(s, 60, 50, "'B'", 5, 10);
  }
  QStandardItem* Secao() { return Doc().Raiz()->child(0); }
};

TEST_F(TJanelaEdicaoTest, SelectionFramesItemsOnlyAndBindsTheInspector) {
  Doc().Seleciona(NoDoTexto("'A'"));
  EXPECT_TRUE(Quadro()->isVisible());
  EXPECT_EQ(Quadro()->geometry(), QRect(24, 11, 60, 13));
  EXPECT_EQ(LinhaInspetor("Posicao.Top").data().toString(), "10");
  EXPECT_TRUE(Janela->tvItens()->isExpanded(Secao()->index()));  // the node is shown

  Doc().Seleciona(Secao()->index());
  EXPECT_FALSE(Quadro()->isVisible());
  Doc().Seleciona(Doc().Raiz()->index());
  EXPECT_FALSE(Quadro()->isVisible());
  EXPECT_FALSE(Doc().Alterado());
}

TEST_F(TJanelaEdicaoTest, InspectorEditRelabelsResortsAndRedraws) {
  Doc().Seleciona(NoDoTexto("'A'"));
  EXPECT_EQ(Secao()->child(0)->text().toStdString(), "10\"20    'A'");
  ASSERT_TRUE(Janela->Inspec1()->Modelo().setData(LinhaInspetor("Posicao.Top"), "70,5"));
  QCoreApplication::processEvents();  // the commit reaches the window once the editor closed

  EXPECT_TRUE(Doc().Alterado());
  EXPECT_EQ(Rotulos(Secao()), (QStringList{"50\"40    'C'", "60\"50    'B'", "70,5\"20  'A'"}));
  // The redraw placed the frame on the item's new place: Round(3.78 x 70.5 x 0.36) - 3.
  EXPECT_EQ(Quadro()->y(), 93);
}

TEST_F(TJanelaEdicaoTest, NewPaperRedrawsThePageAtItsSize) {
  Doc().Seleciona(Doc().Raiz()->index());
  ASSERT_TRUE(Janela->Inspec1()->Modelo().setData(LinhaInspetor("Papel"), "A5"));
  QCoreApplication::processEvents();
  const TloLayout& l = *Doc().Layout();
  EXPECT_EQ(Janela->Panel4()->Image1->TamanhoFigura(),
            QSize(qRound(l.PagLarguraMM() * 3.78), qRound(l.PagAlturaMM() * 3.78)));
  EXPECT_EQ(LinhaInspetor("PagAlturaMM").data().toString(),
            QString::fromStdString(NumeroGeral(l.PagAlturaMM())));
}

TEST_F(TJanelaEdicaoTest, DraggingTheFrameStoresThePosition) {
  Doc().Seleciona(NoDoTexto("'A'"));
  Arrasta(QPoint(30, 6), QPoint(10, 0));
  // Frame left 34 at zoom 36: (34 + 3) / 36 x 100 / 3.78 = 27.19 -> 27.2; the unmoved top snaps
  // to (11 + 3) / 36 x 100 / 3.78 = 10.29 -> 10.3.
  const TloPosicao& p = Item("'A'").Posicao;
  EXPECT_DOUBLE_EQ(p.Left, 27.2);
  EXPECT_DOUBLE_EQ(p.Top, 10.3);
  EXPECT_TRUE(Doc().Alterado());
  EXPECT_EQ(LinhaInspetor("Posicao.Left").data().toString(), "27,2");
}

TEST_F(TJanelaEdicaoTest, ClickOnThePageSelectsTheSmallestItemUnderIt) {
  TImagemPagina* imagem = Janela->Panel4()->Image1;
  // Page millimetres (55, 62) lie in both C and B: B, the smaller, is chosen.
  const QPoint ponto(qRound(55 * 3.78 * 0.36), qRound(62 * 3.78 * 0.36));
  QTest::mouseMove(imagem, ponto);
  QTest::mouseClick(imagem, Qt::LeftButton, {}, ponto);
  ASSERT_TRUE(Doc().Selecionado().isValid());
  EXPECT_EQ(Doc().Selecionado(), NoDoTexto("'B'"));
  EXPECT_TRUE(Quadro()->isVisible());
  EXPECT_FALSE(Doc().Alterado());
}

}  // namespace
}  // namespace quadrel::teste

namespace quadrel::teste {
namespace {

// Users keep their logos beside the layout: the page finds them there, as quadrel-cli does.
class TJanelaFiguraTest : public TJanelaComLayoutFixture {
 protected:
  void MontaLayout(TloLayout& layout) override {
    QImage vermelho(8, 8, QImage::Format_RGB32);
    vermelho.fill(Qt::red);
    ASSERT_TRUE(vermelho.save(Pasta.filePath("marca.png")));
    TloSessao* s = NovaSessaoEm(layout, "Corpo");
    NovoItemEm(s, 10, 10, "", 40, 40)->Imagem.Imagem = "marca.png";
  }
};

TEST_F(TJanelaFiguraTest, PictureBesideTheLayoutIsDrawn) {
  EXPECT_EQ(Doc().ContextoDesenho().PastaLayout, Pasta.path().toStdString() + "/");
  // The item's middle, 30 mm from the page's corner, at zoom 36.
  const int meio = qRound(30 * 3.78 * 0.36);
  EXPECT_EQ(Janela->Panel4()->Image1->grab().toImage().pixelColor(meio, meio), QColor(Qt::red));

  Doc().Novo();
  EXPECT_EQ(Doc().ContextoDesenho().PastaLayout, "");  // no file, no folder
}

}  // namespace
}  // namespace quadrel::teste
