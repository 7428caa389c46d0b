// The real main window under the offscreen platform, driven by clicks and keys with scripted
// dialogs.
#include <QAbstractButton>
#include <QLineEdit>
#include <QSplitter>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "ArvoreFixture.h"
#include "designer/widgets/FormQuadrel.h"

namespace quadrel::teste {
namespace {

class TJanelaTest : public ::testing::Test {
 protected:
  TDialogosRoteiro Dialogos;
  // Janela is declared after Dialogos and built from it, so the member order guarantees the
  // scripted dialogs exist first and are destroyed last.
  std::unique_ptr<TFormQuadrel> Janela = std::make_unique<TFormQuadrel>(Dialogos);
  QTemporaryDir Pasta;

  void SetUp() override {
    Janela->show();
    Janela->activateWindow();
    // The window must be shown and active before any test runs, because the keyboard tests send
    // their shortcuts to it; the ASSERT stops the test when activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Janela.get()));
  }
  void TearDown() override {
    // Whatever a test left open closes without questions.
    Dialogos.Respostas.assign(4, false);
    Janela->close();
  }

  // Buttons are found by object name; a missing one records a failure and returns nullptr, so a
  // caller that goes on using the button must ASSERT on it first.
  QToolButton* Botao(const char* nome) const {
    auto* b = Janela->findChild<QToolButton*>(QString::fromLatin1(nome));
    EXPECT_NE(b, nullptr) << nome;
    return b;
  }
  void Clica(const char* nome) { QTest::mouseClick(Botao(nome), Qt::LeftButton); }
  TDocumento& Doc() { return Janela->Documento(); }
  // The path is queued before the click so the open dialog the button raises takes it as its
  // answer.
  void AbrePeloBotao(const QString& caminho) {
    Dialogos.Arquivos.push_back(caminho);
    Clica("btnAbrirArquivo");
  }
};

TEST_F(TJanelaTest, CompositionOfTheWindow) {
  EXPECT_EQ(Janela->objectName(), "FormQuadrel");
  EXPECT_EQ(Janela->windowTitle(), "Quadrel");
  EXPECT_EQ(Janela->frameGeometry().size(), QSize(773, 568));
  const TXaRelatorio& relatorio = Janela->XaRelatorio1();
  EXPECT_EQ(relatorio.Papel(), TXaTipoPapel::A4);
  EXPECT_EQ(relatorio.Orientacao(), poRetrato);
  EXPECT_DOUBLE_EQ(relatorio.PagAlturaMM(), 296.99966);
  EXPECT_DOUBLE_EQ(relatorio.PagLarguraMM(), 209.99958);
  EXPECT_EQ(relatorio.Tipo, trGrafico);
  EXPECT_EQ(relatorio.CodigosControle.SaltoPagina, "12");
  // SCOPED_TRACE names the child whose lookup failed.
  for (const char* nome :
       {"Panel1", "Panel2", "tvItens", "Splitter1", "Inspec1", "Splitter2", "Panel4"}) {
    SCOPED_TRACE(nome);
    EXPECT_NE(Janela->findChild<QWidget*>(QString::fromLatin1(nome)), nullptr);
  }
  auto* panel1 = Janela->findChild<QWidget*>("Panel1");
  EXPECT_EQ(panel1->width(), 297);
  EXPECT_EQ(panel1->layout()->contentsMargins(), QMargins(4, 4, 4, 4));
  auto* panel2 = Janela->findChild<QWidget*>("Panel2");
  EXPECT_EQ(panel2->height(), 30);
  EXPECT_EQ(panel2->palette().color(QPalette::Window), QColor(232, 232, 232));
  EXPECT_EQ(Janela->findChild<QSplitter*>("Splitter1")->handleWidth(), 3);
  EXPECT_EQ(Janela->findChild<QSplitter*>("Splitter2")->handleWidth(), 3);

  QTreeView* tv = Janela->tvItens();
  EXPECT_EQ(tv->height(), 229);
  EXPECT_EQ(tv->indentation(), 15);
  EXPECT_EQ(tv->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(tv->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(tv->selectionMode(), QAbstractItemView::SingleSelection);
  // The tree shows the document's own model, not a copy.
  EXPECT_EQ(tv->model(), Doc().Modelo());
  EXPECT_FALSE(tv->accessibleName().isEmpty());
}

TEST_F(TJanelaTest, ToolbarButtonsPlacesHintsAndStartState) {
  // Each button has a name, an x position, a hint and whether it starts enabled; all share y 3 and
  // a size of 23 x 22, and only Save starts disabled.
  struct {
    const char* Nome;
    int X;
    const char16_t* Dica;
    bool Habilitado;
  } botoes[] = {
      {"btnNovoArquivo", 3, u"Novo Arquivo", true}, {"btnAbrirArquivo", 26, u"Abrir Arquivo", true},
      {"btnSalvar", 49, u"Salvar", false},          {"btnSalvarComo", 72, u"Salvar Como", true},
      {"btnNovaSessao", 193, u"Nova Sessão", true}, {"btnNovoItem", 216, u"Novo Item", true},
      {"btnExcluir", 239, u"Excluir", true}};
  for (const auto& b : botoes) {
    SCOPED_TRACE(b.Nome);
    QToolButton* botao = Botao(b.Nome);
    ASSERT_NE(botao, nullptr);
    EXPECT_EQ(botao->geometry(), QRect(b.X, 3, 23, 22));
    // The hint is also the accessible name; the char16_t literals keep the accented letters
    // intact.
    EXPECT_EQ(botao->toolTip(), QString::fromUtf16(b.Dica));
    EXPECT_EQ(botao->accessibleName(), QString::fromUtf16(b.Dica));
    EXPECT_EQ(botao->isEnabled(), b.Habilitado);
    EXPECT_TRUE(botao->autoRaise());
    EXPECT_FALSE(botao->icon().isNull());
  }
}

TEST_F(TJanelaTest, SaveButtonFollowsTheDocumentState) {
  Clica("btnNovoArquivo");
  // A new file has one node and nothing changed, so Save stays disabled until a section is added.
  EXPECT_EQ(Doc().ContaNos(), 1);
  EXPECT_FALSE(Botao("btnSalvar")->isEnabled());
  Clica("btnNovaSessao");
  EXPECT_TRUE(Botao("btnSalvar")->isEnabled());
  // The queued path answers the save dialog for the new document.
  Dialogos.Arquivos.push_back(Pasta.filePath("a.lo"));
  Clica("btnSalvar");
  EXPECT_FALSE(Botao("btnSalvar")->isEnabled());
  EXPECT_FALSE(Doc().Alterado());
}

TEST_F(TJanelaTest, KeyboardRunsTheFileCommands) {
  QTest::keyClick(Janela.get(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(Doc().Aberto());
  QTest::keyClick(Janela.get(), Qt::Key_S, Qt::ControlModifier);  // nothing changed: disabled
  EXPECT_EQ(Dialogos.DialogosSalvar, 0);
  // A nullopt answer cancels the dialog, yet it still counts as one shown dialog.
  Dialogos.Arquivos.push_back(std::nullopt);
  QTest::keyClick(Janela.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Dialogos.DialogosSalvar, 1);
  Dialogos.Arquivos.push_back(std::nullopt);
  QTest::keyClick(Janela.get(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(Dialogos.DialogosAbrir, 1);
  // After the cancelled open dialog, no document is left open.
  EXPECT_FALSE(Doc().Aberto());
}

TEST_F(TJanelaTest, DeleteKeyDeletesInTheTreeButNotInATextBox) {
  // The text box is a child of the page panel, so it closes with the window; it checks that Delete
  // typed into text edits the text and does not delete a node.
  auto* caixa = new QLineEdit(QStringLiteral("abc"), Janela->Panel4());
  caixa->show();
  AbrePeloBotao(Exemplo("recibo.lo"));
  const int nos = Doc().ContaNos();
  QTreeView* tv = Janela->tvItens();
  tv->expandAll();
  Doc().Seleciona(Doc().NosItens().front());

  caixa->setFocus();
  // With the cursor at 0, Delete removes the "a", leaving "bc".
  caixa->setCursorPosition(0);
  QTest::keyClick(caixa, Qt::Key_Delete);
  EXPECT_EQ(caixa->text(), "bc");
  EXPECT_EQ(Doc().ContaNos(), nos);

  tv->setFocus();
  // With focus on the tree and an item selected, Delete removes that item's node and marks the
  // document changed.
  QTest::keyClick(tv, Qt::Key_Delete);
  EXPECT_EQ(Doc().ContaNos(), nos - 1);
  EXPECT_TRUE(Doc().Alterado());
}

TEST_F(TJanelaTest, AnErrorOfACommandIsReportedAndTheWindowGoesOn) {
  QFile ruim(Pasta.filePath("ruim.lo"));
  ASSERT_TRUE(ruim.open(QIODevice::WriteOnly));
  ruim.write("not a layout\r\n");
  ruim.close();
  AbrePeloBotao(ruim.fileName());
  // The failed open is reported as exactly one error, and the later good open adds none.
  EXPECT_EQ(Dialogos.Erros,
            QStringList({QStringLiteral(u"Este não é um arquivo de layout válido.")}));
  EXPECT_FALSE(Doc().Aberto());
  AbrePeloBotao(Exemplo("recibo.lo"));
  EXPECT_TRUE(Doc().Aberto());
  EXPECT_EQ(Dialogos.Erros.size(), 1);
}

TEST_F(TJanelaTest, InspectorHidesWhenTheTreeEmptiesAndShowsOnTheNextSelection) {
  AbrePeloBotao(Exemplo("recibo.lo"));
  EXPECT_TRUE(Janela->Inspec1()->isVisible());
  Clica("btnNovoArquivo");
  // A new file leaves nothing selected, which hides the inspector; selecting the root shows it
  // again.
  EXPECT_FALSE(Janela->Inspec1()->isVisible());
  Doc().Seleciona(Doc().Raiz()->index());
  EXPECT_TRUE(Janela->Inspec1()->isVisible());
}

TEST_F(TJanelaTest, CloseQueryYesWithAFailingWriteKeepsTheWindowOpen) {
  Clica("btnNovoArquivo");
  Clica("btnNovaSessao");
  Dialogos.Respostas.push_back(true);
  // The folder "missing" does not exist, so the save that the Yes answer triggers fails; close()
  // then returns false and the window stays.
  Dialogos.Arquivos.push_back(Pasta.filePath("missing/x.lo"));
  EXPECT_FALSE(Janela->close());
  EXPECT_TRUE(Janela->isVisible());
  ASSERT_EQ(Dialogos.Erros.size(), 1);
  // The next attempt, answered No, closes.
  Dialogos.Respostas.push_back(false);
  EXPECT_TRUE(Janela->close());
  EXPECT_FALSE(Janela->isVisible());
}

TEST_F(TJanelaTest, CloseShortcutsRunTheCloseQuery) {
  // Every platform binding for Close is tried, along with Ctrl+Q.
  QList<QKeySequence> atalhos = QKeySequence::keyBindings(QKeySequence::Close);
  atalhos << QKeySequence(Qt::CTRL | Qt::Key_Q);
  for (const QKeySequence& atalho : atalhos) {
    SCOPED_TRACE(atalho.toString().toStdString());
    // Each pass closed the window, so it is shown and activated again before the next shortcut.
    Janela->show();
    Janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Janela.get()));
    Clica("btnNovoArquivo");
    Clica("btnNovaSessao");
    // Clearing Perguntas means only this shortcut's question is compared; the question is recorded
    // as title and text joined by "|".
    Dialogos.Perguntas.clear();
    Dialogos.Respostas.push_back(false);
    QTest::keySequence(Janela.get(), atalho);
    EXPECT_EQ(Dialogos.Perguntas,
              QStringList({QStringLiteral(u"Atenção|Salvar o arquivo aberto?")}));
    EXPECT_FALSE(Janela->isVisible());
  }
}

TEST_F(TJanelaTest, WindowOpensAFileGivenAtStart) {
  // AbreArquivo opens a path directly, without the open dialog.
  Janela->AbreArquivo(Exemplo("formulario.lo"));
  EXPECT_TRUE(Doc().Aberto());
  EXPECT_EQ(Doc().NomeArquivo(), Exemplo("formulario.lo"));
  EXPECT_EQ(Dialogos.DialogosAbrir, 0);
}

}  // namespace
}  // namespace quadrel::teste
