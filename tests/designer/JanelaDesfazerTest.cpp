// The window's editing keys: undo and redo of a frame drag, nudges with the arrows on the page,
// the clipboard, the preview with sample values and the export, and text boxes that keep their
// own keys.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include "../util/RegionaisTeste.h"
#include "JanelaFixture.h"
#include "designer/Copia.h"
#include "designer/widgets/FormQuadrel.h"
#include "designer/widgets/QuadroItem.h"
#include "designer/widgets/VisaoPagina.h"

namespace quadrel::teste {
namespace {

class TJanelaDesfazerTest : public TJanelaComLayoutFixture {
 protected:
  // Item A (Left 20, Top 10, Right 60, Bottom 15) is framed at zoom 36 as (24, 11, 60, 13).
  void MontaLayout(TloLayout& layout) override {
    layout.Variaveis.Linhas = {"Nome=Maria da Silva"};
    TloSessao* s = NovaSessaoEm(layout, "Corpo");
    NovoItemEm(s, 10, 20, "'A'", 5, 40);
    NovoItemEm(s, 50, 40, "Nome", 10, 60);
  }
  void Tecla(QWidget* alvo, Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QTest::keyClick(alvo, tecla, mod);
  }
};

TEST_F(TJanelaDesfazerTest, EachDragOfTheFrameIsOneStepUndoneFromThePage) {
  Doc().Seleciona(NoDoTexto("'A'"));
  const std::string antes = Texto();
  Arrasta(QPoint(30, 6), QPoint(10, 20));
  const std::string movido = Texto();
  EXPECT_NE(movido, antes);
  EXPECT_EQ(Doc().Historico()->count(), 1);
  EXPECT_TRUE(Pagina()->hasFocus());  // the press on the frame gave the page the keyboard

  // The resize band on the right edge.
  Arrasta(QPoint(Quadro()->width() - 1, 6), QPoint(15, 0));
  const std::string dimensionado = Texto();
  EXPECT_NE(dimensionado, movido);
  EXPECT_EQ(Doc().Historico()->count(), 2);

  Tecla(Pagina(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Texto(), movido);
  Tecla(Pagina(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Texto(), antes);
  EXPECT_EQ(Quadro()->geometry(), QRect(24, 11, 60, 13));  // the frame follows the item back
  EXPECT_EQ(Doc().Selecionado(), NoDoTexto("'A'"));
  Tecla(Pagina(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Texto(), movido);
  Tecla(Pagina(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Texto(), dimensionado);
}

TEST_F(TJanelaDesfazerTest, InspectorEditIsAStepEvenWhenTheSelectionMovesBeforeItsNotice) {
  Doc().Seleciona(NoDoTexto("'A'"));
  const std::string antes = Texto();
  ASSERT_TRUE(Janela->Inspec1()->Modelo().setData(LinhaInspetor("Posicao.Top"), "70,5"));
  Doc().Seleciona(NoDoTexto("Nome"));  // a click in the tree closed the editor
  QCoreApplication::processEvents();   // the inspector's notice comes now
  EXPECT_EQ(Doc().Historico()->count(), 1);
  Janela->Desfaz();
  EXPECT_EQ(Texto(), antes);
  EXPECT_EQ(Doc().Selecionado(), NoDoTexto("'A'"));
  EXPECT_EQ(LinhaInspetor("Posicao.Top").data().toString(), "10");

  // A paper sets the page sizes too: its undo gives the page its size back, and redraws it.
  Doc().Seleciona(Doc().Raiz()->index());
  const QSize a4 = Janela->Panel4()->Image1->TamanhoFigura();
  ASSERT_TRUE(Janela->Inspec1()->Modelo().setData(LinhaInspetor("Papel"), "A5"));
  QCoreApplication::processEvents();
  ASSERT_NE(Janela->Panel4()->Image1->TamanhoFigura(), a4);
  Janela->Desfaz();
  EXPECT_EQ(Janela->Panel4()->Image1->TamanhoFigura(), a4);
  EXPECT_EQ(LinhaInspetor("Papel").data().toString(), "A4");
  EXPECT_EQ(Texto(), antes);
}

TEST_F(TJanelaDesfazerTest, ArrowsOnThePageNudgeTheItemAndMergeWhileInTheTreeTheyNavigate) {
  Doc().Seleciona(NoDoTexto("'A'"));
  // A click on an empty spot of the page selects nothing else and gives the page the keyboard.
  QTest::mouseClick(Janela->Panel4()->Image1, Qt::LeftButton, {}, QPoint(3, 3));
  ASSERT_TRUE(Pagina()->hasFocus());
  ASSERT_EQ(Doc().Selecionado(), NoDoTexto("'A'"));

  Tecla(Pagina(), Qt::Key_Right);
  Tecla(Pagina(), Qt::Key_Down, Qt::ShiftModifier);
  Tecla(Pagina(), Qt::Key_Right, Qt::ControlModifier);
  Tecla(Pagina(), Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
  const TloPosicao& p = Posicao("'A'");
  EXPECT_DOUBLE_EQ(p.Left, 20.1);
  EXPECT_DOUBLE_EQ(p.Top, 11);
  EXPECT_DOUBLE_EQ(p.Right, 60.2);
  EXPECT_DOUBLE_EQ(p.Bottom, 17);
  EXPECT_EQ(Doc().Historico()->count(), 1);
  EXPECT_TRUE(Doc().Alterado());
  // The frame move's refresh: label, inspector, frame.
  EXPECT_EQ(Doc().No(NoDoTexto("'A'"))->text().toStdString(), "11\"20,1  'A'");
  EXPECT_EQ(Quadro()->geometry().left(), qRound(3.78 * 20.1 * 0.36) - 3);

  Janela->tvItens()->setFocus();
  const QModelIndex antes = Doc().Selecionado();
  Tecla(Janela->tvItens(), Qt::Key_Down);
  EXPECT_NE(Doc().Selecionado(), antes);
  EXPECT_DOUBLE_EQ(p.Top, 11);
  EXPECT_EQ(Doc().Historico()->count(), 1);

  Tecla(Janela->tvItens(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(Posicao("'A'").Top, 10);
  EXPECT_DOUBLE_EQ(Posicao("'A'").Right, 60);
}

TEST_F(TJanelaDesfazerTest, TextBoxesKeepTheirOwnEditingKeys) {
  Janela->btnNovaSessaoClick();
  const int sessoes = Doc().Raiz()->rowCount();
  Janela->tvItens()->setFocus();
  Tecla(Janela->tvItens(), Qt::Key_Z, Qt::ControlModifier);  // in the tree the key undoes
  ASSERT_EQ(Doc().Historico()->index(), 0);
  Doc().Seleciona(NoDoTexto("'A'"));
  Janela->Copia();

  QLineEdit* caixa = Janela->Panel4()->ComboZoom->lineEdit();
  caixa->setFocus();
  ASSERT_TRUE(caixa->hasFocus());
  const struct {
    Qt::Key Tecla;
    Qt::KeyboardModifiers Mod;
  } teclas[] = {
      {Qt::Key_Y, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
      {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_V, Qt::ControlModifier},
      {Qt::Key_X, Qt::ControlModifier}, {Qt::Key_Left, Qt::NoModifier}};
  for (const auto& t : teclas) {
    SCOPED_TRACE(QKeySequence(t.Tecla | t.Mod).toString().toStdString());
    Tecla(caixa, t.Tecla, t.Mod);
    EXPECT_EQ(Doc().Historico()->index(), 0);
    EXPECT_EQ(Doc().Raiz()->rowCount(), sessoes - 1);
    EXPECT_EQ(Doc().Raiz()->child(0)->rowCount(), 2);
    EXPECT_DOUBLE_EQ(Posicao("'A'").Left, 20);
  }
  Janela->tvItens()->setFocus();
  Tecla(Janela->tvItens(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Doc().Raiz()->rowCount(), sessoes);
}

TEST_F(TJanelaDesfazerTest, CopyCutAndPasteGoThroughTheClipboard) {
  QTreeView* tv = Janela->tvItens();
  tv->setFocus();
  Doc().Seleciona(NoDoTexto("'A'"));
  Tecla(tv, Qt::Key_C, Qt::ControlModifier);
  const QMimeData* dados = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(dados, nullptr);
  EXPECT_TRUE(dados->hasFormat(kTipoMimeCopia));
  EXPECT_TRUE(dados->text().startsWith("object "));

  Janela->Panel4()->sCurrencyEdit1->setValue(5);
  Tecla(tv, Qt::Key_V, Qt::ControlModifier);
  QStandardItem* secao = Doc().Raiz()->child(0);
  ASSERT_EQ(secao->rowCount(), 3);
  const TNoArvore* colado = Doc().NoSelecionado();
  ASSERT_NE(colado, nullptr);
  EXPECT_NE(colado->index(), NoDoTexto("'A'"));
  EXPECT_DOUBLE_EQ(static_cast<TItemLayout*>(colado->Objeto())->Posicao.Top, 15);

  Tecla(tv, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(secao->rowCount(), 2);
  EXPECT_EQ(Doc().Historico()->count(), 2);

  // Text from elsewhere: the reader's message, and nothing changes.
  const std::string antes = Texto();
  QGuiApplication::clipboard()->setText(QStringLiteral("Lista de compras"));
  Tecla(tv, Qt::Key_V, Qt::ControlModifier);
  QString mensagem;
  try {
    LeCopia("Lista de compras");
  } catch (const ELeitura& e) {
    mensagem = TextoQt(e.what());
  }
  EXPECT_EQ(Dialogos.Erros, QStringList{mensagem});
  EXPECT_EQ(Texto(), antes);
  EXPECT_EQ(Doc().Historico()->count(), 2);
}

TEST_F(TJanelaDesfazerTest, PreviewDrawsTheSampleValuesAndLeavesTheDocumentAlone) {
  QToolButton* previa = Janela->Panel4()->btnPrevia;
  EXPECT_FALSE(previa->isChecked());
  EXPECT_EQ(previa->accessibleName(), QString::fromUtf8("Prévia com valores de exemplo"));
  Doc().Seleciona(NoDoTexto("'A'"));
  const QRect quadro = Quadro()->geometry();
  const auto figura = [&] { return Janela->Panel4()->Image1->Figura().size(); };
  const uint comoEscrito = figura();

  previa->click();
  EXPECT_NE(figura(), comoEscrito);  // "Maria da Silva" in place of "Nome"
  EXPECT_TRUE(Doc().Layout()->ValoresVariaveis.Linhas.empty());
  EXPECT_FALSE(Doc().Alterado());
  EXPECT_EQ(Quadro()->geometry(), quadro);
  // Editing goes on, drawn with the values.
  Pagina()->setFocus();
  Tecla(Pagina(), Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(Quadro()->geometry().top(), qRound(3.78 * 11 * 0.36) - 3);
  EXPECT_TRUE(Doc().Layout()->ValoresVariaveis.Linhas.empty());
  Tecla(Pagina(), Qt::Key_Z, Qt::ControlModifier);

  previa->click();
  EXPECT_EQ(figura(), comoEscrito);
}

TEST_F(TJanelaDesfazerTest, ExportWritesThePageShownAsRenderDoes) {
  const auto exporta = [&](const QString& nome) {
    Dialogos.Arquivos.push_back(Pasta.filePath(nome));
    QTest::keyClick(Janela.get(), Qt::Key_E, Qt::ControlModifier);
    return LeArquivo(Pasta.filePath(nome));
  };
  EXPECT_TRUE(exporta("pagina.pdf").startsWith("%PDF"));
  EXPECT_TRUE(exporta("pagina.svg").contains("<svg"));
  const QByteArray png = exporta("pagina.png");
  EXPECT_TRUE(png.startsWith("\x89PNG"));
  exporta("sem-extensao");
  EXPECT_TRUE(LeArquivo(Pasta.filePath("sem-extensao.pdf")).startsWith("%PDF"));

  // The preview's values reach the file; the document keeps none of them.
  Janela->Panel4()->btnPrevia->click();
  EXPECT_NE(exporta("previa.png"), png);
  EXPECT_TRUE(Doc().Layout()->ValoresVariaveis.Linhas.empty());
  Dialogos.Arquivos.push_back(std::nullopt);  // cancelled: nothing written
  QTest::keyClick(Janela.get(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(Dialogos.DialogosExportar, 6);
  EXPECT_TRUE(Dialogos.Erros.isEmpty());
}

// The window has no menu bar: the page's right-click menu names its commands and their keys, and
// a command chosen there does what its key does.
TEST_F(TJanelaDesfazerTest, PageContextMenuOffersTheEditingExportAndPrintCommands) {
  EXPECT_EQ(Pagina()->contextMenuPolicy(), Qt::ActionsContextMenu);
  QStringList menu;
  for (const QAction* a : Pagina()->actions())
    menu << (a->isSeparator()
                 ? QStringLiteral("-")
                 : a->text() + ' ' + a->shortcut().toString(QKeySequence::PortableText));
  EXPECT_EQ(menu,
            QStringList({"Desfazer Ctrl+Z", "Refazer Ctrl+Y", "Copiar Ctrl+C", "Recortar Ctrl+X",
                         "Colar Ctrl+V", "-", "Exportar... Ctrl+E", "Imprimir... Ctrl+P"}));
  Dialogos.Arquivos.push_back(Pasta.filePath("menu.pdf"));
  for (QAction* a : Pagina()->actions())
    if (a->text().startsWith("Exportar")) a->trigger();
  EXPECT_TRUE(LeArquivo(Pasta.filePath("menu.pdf")).startsWith("%PDF"));
}

}  // namespace
}  // namespace quadrel::teste
