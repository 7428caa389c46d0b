// The designer's Print: the window with a scripted print dialog and printer choice, printing to
// printers of the test's own what `quadrel-cli print` prints.
#include <gtest/gtest.h>

#include <QAction>
#include <QPrinter>
#include <QToolButton>

#include "../cli/ProcessoCli.h"
#include "../util/RegionaisTeste.h"
#include "FilaTeste.h"
#include "designer/widgets/FormQuadrel.h"

namespace quadrel::teste {
namespace {

class JanelaImpressao : public TTesteCups {
 protected:
  TRegionaisDoTeste Regionais;
  TDialogosRoteiro Dialogos;
  // Members are built in declaration order, so Dialogos exists before the window that is given it.
  std::unique_ptr<TFormQuadrel> Janela = std::make_unique<TFormQuadrel>(Dialogos);

  void Abre(const char* exemplo, bool previa) {
    Janela->AbreArquivo(QString::fromStdString(Exemplo(exemplo)));
    Janela->Panel4()->btnPrevia->setChecked(previa);
  }
  // Print as the user asks for it: the window's action behind Ctrl+P.
  void Imprime() {
    auto* acao = Janela->findChild<QAction*>(QStringLiteral("acImprimir"));
    // An ASSERT in a void helper returns only from Imprime, not from the test.
    ASSERT_NE(acao, nullptr);
    EXPECT_EQ(acao->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    acao->trigger();
  }
  // Resets Respostas to four false entries after each test.
  void TearDown() override { Dialogos.Respostas.assign(4, false); }
};

TEST_F(JanelaImpressao, DotMatrixPagePrintsTheStreamOfThePreviewOnTheChosenPrinter) {
  TFilaTeste fila;
  Abre("nota-matricial.lo", true);
  // The scripted choice is the test's queue with 2 copies, so the stream is expected twice.
  Dialogos.Impressoras.push_back(TEscolhaImpressora{QString::fromStdString(fila.Nome()), 2});
  Imprime();

  ASSERT_EQ(Dialogos.Erros, QStringList());
  // The chooser must have been offered the test's queue.
  EXPECT_TRUE(Dialogos.ImpressorasOferecidas.contains(QString::fromStdString(fila.Nome())));
  const TResultadoCli escp = RodaCli({"escp", Exemplo("nota-matricial.lo"), "-", "--sample"});
  EXPECT_EQ(fila.Recebe(), escp.Saida + escp.Saida);
}

TEST_F(JanelaImpressao, GraphicPagePrintsThroughThePrintDialogWithThePreview) {
  TFilaTeste fila;
  Abre("recibo.lo", true);
  // The scripted print dialog points the QPrinter at the queue and returns true to accept.
  Dialogos.Impressoes.push_back([&](QPrinter& p) {
    p.setPrinterName(QString::fromStdString(fila.Nome()));
    return true;
  });
  Imprime();

  ASSERT_EQ(Dialogos.Erros, QStringList());
  // Exactly one print dialog must have been shown.
  EXPECT_EQ(Dialogos.DialogosImpressao, 1);
  const std::string texto = TextoDoPdf(fila.Recebe());
  EXPECT_NE(texto.find("CNPJ: 12.345.123/0001-43"), std::string::npos) << texto;
}

TEST_F(JanelaImpressao, CancelledDialogsPrintNothingAndErrorsAreReported) {
  TFilaTeste fila;
  Abre("recibo.lo", false);
  Dialogos.Impressoes.push_back([&](QPrinter& p) {
    p.setPrinterName(QString::fromStdString(fila.Nome()));
    // Returning false cancels the dialog.
    return false;
  });
  Imprime();
  Abre("nota-matricial.lo", false);
  // nullopt stands for a cancelled printer choice.
  Dialogos.Impressoras.push_back(std::nullopt);
  Imprime();
  // Neither cancelled print reached the queue, and neither produced an error.
  EXPECT_EQ(fila.Trabalhos(), 0);
  EXPECT_EQ(Dialogos.Erros, QStringList());

  fila.RecusaTrabalhos();
  Dialogos.Impressoras.push_back(TEscolhaImpressora{QString::fromStdString(fila.Nome()), 1});
  Imprime();
  // The refusal must show as exactly one reported error.
  ASSERT_EQ(Dialogos.Erros.size(), 1);
  EXPECT_TRUE(Dialogos.Erros[0].startsWith(
      QString::fromStdString("A impressora \"" + fila.Nome() + "\" recusou o trabalho: ")))
      << Dialogos.Erros[0].toStdString();
}

// Needs no printer: the warning comes first.
TEST(JanelaImpressaoSemDocumento, WarnsThatNoFileIsOpen) {
  TDialogosRoteiro dialogos;
  TFormQuadrel janela(dialogos);
  // Calls Imprime directly, with no file open.
  janela.Imprime();
  EXPECT_EQ(dialogos.Avisos, QStringList{QStringLiteral(u"Não há arquivo aberto.")});
  EXPECT_EQ(dialogos.DialogosImpressao, 0);
}

}  // namespace
}  // namespace quadrel::teste
