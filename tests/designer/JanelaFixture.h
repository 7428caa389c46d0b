#pragma once
// The real window with a small layout of the test's own opened in it, and the lookups the window
// tests share: item nodes by their text, inspector rows by qualified name, the frame, a frame drag.
#include <QScrollArea>
#include <QTest>

#include "../util/RegionaisTeste.h"
#include "ArvoreFixture.h"
#include "designer/widgets/FormQuadrel.h"
#include "designer/widgets/QuadroItem.h"

namespace quadrel::teste {

class TJanelaComLayoutFixture : public ::testing::Test {
 protected:
  TRegionaisDoTeste Regionais;
  TDialogosRoteiro Dialogos;
  std::unique_ptr<TFormQuadrel> Janela = std::make_unique<TFormQuadrel>(Dialogos);
  QTemporaryDir Pasta;

  // The layout the test opens (A4, regional settings of Brazil).
  virtual void MontaLayout(TloLayout& layout) = 0;

  void SetUp() override {
    TloLayout layout(nullptr);
    layout.SetPapel(TXaTipoPapel::A4);
    MontaLayout(layout);
    const QString caminho = Pasta.filePath("edicao.lo");
    SalvaLayout(caminho.toStdString(), layout);
    Janela->show();
    Janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Janela.get()));
    Janela->AbreArquivo(caminho);
  }
  void TearDown() override {
    // Whatever a test left changed closes without questions.
    Dialogos.Respostas.assign(4, false);
    Janela->close();
  }

  TDocumento& Doc() { return Janela->Documento(); }
  std::string Texto() { return LayoutParaTexto(*Doc().Layout()); }
  QModelIndex NoDoTexto(const char* texto) {
    for (const QModelIndex& i : Doc().NosItens())
      if (static_cast<TItemLayout*>(Doc().No(i)->Objeto())->Texto.TextoVariavel == texto) return i;
    ADD_FAILURE() << texto;
    return {};
  }
  TItemLayout& Item(const char* texto) {
    return *static_cast<TItemLayout*>(Doc().No(NoDoTexto(texto))->Objeto());
  }
  TloPosicao& Posicao(const char* texto) { return Item(texto).Posicao; }
  QModelIndex LinhaInspetor(const QString& caminho, const QModelIndex& pai = {}) {
    TModeloInspetor& m = Janela->Inspec1()->Modelo();
    for (int i = 0; i < m.rowCount(pai); ++i) {
      const QModelIndex filho = m.index(i, 0, pai);
      const QString nome = m.NomeQualificado(filho);
      if (nome == caminho) return filho.siblingAtColumn(TModeloInspetor::ColunaValor);
      if (caminho.startsWith(nome + '.')) return LinhaInspetor(caminho, filho);
    }
    ADD_FAILURE() << caminho.toStdString();
    return {};
  }
  TQuadroItem* Quadro() { return Janela->Panel4()->bvItem; }
  QScrollArea* Pagina() { return Janela->Panel4()->ScrollBox1; }
  // A drag of the frame from a point inside it (its own coordinates) by a distance, in steps
  // given in screen coordinates as the frame moves under the pointer.
  void Arrasta(QPoint de, QPoint distancia) {
    TQuadroItem* q = Quadro();
    const QPoint inicio = q->mapToGlobal(de);
    QTest::mousePress(q, Qt::LeftButton, {}, de);
    for (int passo = 1; passo <= 4; ++passo)
      QTest::mouseMove(q, q->mapFromGlobal(inicio + distancia * passo / 4));
    QTest::mouseRelease(q, Qt::LeftButton, {}, q->mapFromGlobal(inicio + distancia));
  }
};

}  // namespace quadrel::teste
