// Undo and redo of every change of the document: each step undone gives back the very file it
// changed and redone the file it made, with the selection on the object it touched.
#include <QMimeData>

#include "ArvoreFixture.h"
#include "designer/Copia.h"
#include "model/Propriedades.h"

namespace quadrel::teste {
namespace {

class TDesfazerTest : public TDocumentoFixture {
 public:
  // The layout "Teste" of the fixture: section A with items 'a' (19.9, 50), 'b' (20, 10) and
  // 'c' (20, 30) in tree order (file order c, b, a), section B empty.
  void SetUp() override {
    TDocumentoFixture::SetUp();
    Abre(GravaLayoutTeste());
  }

  std::string Texto() const { return LayoutParaTexto(*Doc.Layout()); }

  // The selected object by its place in the model: "layout", "s1", "s0/i2" or "none".
  std::string Selecao() const {
    const TNoArvore* no = Doc.NoSelecionado();
    if (no == nullptr) return "none";
    if (no->Nivel() == 0) return "layout";
    if (no->Nivel() == 1) return "s" + std::to_string(no->row());
    const TComponent* secao = static_cast<const TNoArvore*>(no->parent())->Objeto();
    return "s" + std::to_string(no->parent()->row()) + "/i" +
           std::to_string(secao->IndexOfComponent(no->Objeto()));
  }

  // Every label of the tree in display order, one level deeper indented.
  QStringList Arvore() const {
    QStringList r;
    const TNoArvore* raiz = Doc.Raiz();
    r << raiz->text();
    for (int s = 0; s < raiz->rowCount(); ++s) {
      r << " " + raiz->child(s)->text();
      for (const QString& i : Rotulos(raiz->child(s))) r << "  " + i;
    }
    return r;
  }

  TItemLayout& ObjetoPorTexto(const char* texto) const {
    for (const QModelIndex& i : Doc.NosItens()) {
      auto* item = static_cast<TItemLayout*>(Doc.No(i)->Objeto());
      if (item->Texto.TextoVariavel == texto) return *item;
    }
    throw std::logic_error(texto);
  }
  QModelIndex NoPorTexto(const char* texto) const {
    for (const QModelIndex& i : Doc.NosItens())
      if (static_cast<TItemLayout*>(Doc.No(i)->Objeto())->Texto.TextoVariavel == texto) return i;
    return {};
  }
};

struct TCasoMudanca {
  const char* Nome;
  void (*Faz)(TDesfazerTest& t);
  const char* SelecaoDesfeita;  // what is selected once the step is undone
  const char* SelecaoRefeita;   // and once it is redone
};

void Edita(TDesfazerTest& t, const QModelIndex& no, const char* caminho,
           const TValorPropriedade& valor) {
  t.Doc.Seleciona(no);
  GravaPropriedade(*t.Doc.NoSelecionado()->Objeto(), caminho, valor);
  t.Doc.AlterouPropriedade();
}

const TCasoMudanca kMudancas[] = {
    {"NewSectionAfterTheLast",
     [](TDesfazerTest& t) {
       t.Doc.Seleciona(t.Secao(0)->index());
       t.Doc.NovaSessao();
     },
     "s0", "s2"},
    {"NewItemCopiedWithTheOffset",
     [](TDesfazerTest& t) {
       t.Doc.Seleciona(t.NoPorTexto("'b'"));
       t.Doc.DefineDeslocamentoCopia(2.5);
       t.Doc.NovoItem();
     },
     "s0/i1", "s0/i3"},
    {"NewItemInAnEmptySection",
     [](TDesfazerTest& t) {
       t.Doc.Seleciona(t.Secao(1)->index());
       t.Doc.NovoItem();
     },
     "s1", "s1/i0"},
    {"DeleteASectionWithItsItems",
     [](TDesfazerTest& t) {
       t.Doc.Seleciona(t.Secao(0)->index());
       t.Dialogos.Respostas.push_back(true);
       t.Doc.Exclui();
     },
     "s0", "none"},
    {"DeleteAnItemFromTheMiddleOfItsList",
     [](TDesfazerTest& t) {
       t.Doc.Seleciona(t.NoPorTexto("'b'"));
       t.Doc.Exclui();
     },
     "s0/i1", "none"},
    {"InspectorEditOfAnItemText",
     [](TDesfazerTest& t) {
       Edita(t, t.NoPorTexto("'a'"), "Texto.TextoVariavel", std::string("'z'"));
     },
     "s0/i2", "s0/i2"},
    {"InspectorEditMovesTheItemInTheTree",
     [](TDesfazerTest& t) { Edita(t, t.NoPorTexto("'a'"), "Posicao.Top", 80.0L); }, "s0/i2",
     "s0/i2"},
    // A new layout's page has no size; a paper gives it one, and the undo takes it away again.
    {"PaperChangeAlsoSetsThePageSizes",
     [](TDesfazerTest& t) {
       Edita(t, t.Doc.Raiz()->index(), "Papel",
             std::int64_t{ProcuraMembro(InfoTXaTipoPapel(), "A4")});
     },
     "layout", "layout"},
    {"SectionNameRelabelsItsNode",
     [](TDesfazerTest& t) { Edita(t, t.Secao(1)->index(), "Nome", std::string("Rodape")); }, "s1",
     "s1"},
    {"FrameMoveWritesTheWholePosition",
     [](TDesfazerTest& t) {
       t.Doc.Seleciona(t.NoPorTexto("'c'"));
       TloPosicao& p = t.ObjetoPorTexto("'c'").Posicao;
       p = TloPosicao{};
       p.Top = 1.5, p.Left = 2.5, p.Bottom = 3.5, p.Right = 4.5;
       t.Doc.AlterouPropriedade();
     },
     "s0/i0", "s0/i0"},
    {"PasteOfAnItemIntoTheSelectedItemsSection",
     [](TDesfazerTest& t) {
       const std::string copia = TextoDaCopia(t.ObjetoPorTexto("'c'"));
       t.Doc.Seleciona(t.NoPorTexto("'a'"));
       t.Doc.DefineDeslocamentoCopia(-4);
       t.Doc.Cola(copia);
     },
     "s0/i2", "s0/i3"},
    {"PasteOfASectionAtTheEnd",
     [](TDesfazerTest& t) {
       const std::string copia = TextoDaCopia(*t.Secao(0)->Objeto());
       t.Doc.Seleciona(t.Secao(1)->index());
       t.Doc.Cola(copia);
     },
     "s1", "s2"},
    {"PasteOfAWholeLayoutAddsAllItsSections",
     [](TDesfazerTest& t) {
       const std::string copia = LayoutParaTexto(*t.Doc.Layout());
       t.Doc.Seleciona(QModelIndex());
       t.Doc.Cola(copia);
     },
     "none", "s2"},
    {"NudgeOfAnItem",
     [](TDesfazerTest& t) {
       t.Doc.Seleciona(t.NoPorTexto("'b'"));
       t.Doc.EmpurraItem(0.1, 0, false);
       t.Doc.EmpurraItem(0, 1, false);
       t.Doc.EmpurraItem(0.1, 0.1, true);
     },
     "s0/i1", "s0/i1"},
    {"CutOfAnItem",
     [](TDesfazerTest& t) {
       t.Doc.Seleciona(t.NoPorTexto("'c'"));
       ASSERT_NE(t.Doc.Recorta(), nullptr);
     },
     "s0/i0", "none"},
};

TEST_F(TDesfazerTest, EveryChangeIsUndoneAndRedoneToTheSameFile) {
  const std::string original = Texto();
  const QStringList arvore = Arvore();
  for (const TCasoMudanca& caso : kMudancas) {
    SCOPED_TRACE(caso.Nome);
    // Each case starts from the file as opened, with no step to undo; its saves go elsewhere.
    const QString arquivo = Caminho(QString::fromLatin1(caso.Nome) + ".lo");
    ASSERT_TRUE(QFile::copy(Caminho("teste.lo"), arquivo));
    Abre(arquivo);
    ASSERT_EQ(Texto(), original);
    ASSERT_EQ(Doc.Historico()->count(), 0);
    Doc.DefineDeslocamentoCopia(0);

    caso.Faz(*this);
    const std::string feito = Texto();
    const QStringList arvoreFeita = Arvore();
    EXPECT_NE(feito, original);
    EXPECT_EQ(Doc.Historico()->count(), 1);
    ASSERT_TRUE(Doc.Salva());  // so the undo's mark is seen
    const int desenhos = Desenhos;

    Doc.Desfaz();
    EXPECT_EQ(Texto(), original);
    EXPECT_EQ(Arvore(), arvore);
    EXPECT_EQ(Selecao(), caso.SelecaoDesfeita);
    EXPECT_TRUE(Doc.Alterado());
    EXPECT_TRUE(Doc.SalvarHabilitado());
    EXPECT_EQ(Desenhos, desenhos + 1);

    Doc.Refaz();
    EXPECT_EQ(Texto(), feito);
    EXPECT_EQ(Arvore(), arvoreFeita);
    EXPECT_EQ(Selecao(), caso.SelecaoRefeita);
    EXPECT_EQ(Desenhos, desenhos + 2);

    // And once more, through objects that came back.
    Doc.Desfaz();
    EXPECT_EQ(Texto(), original);
    Doc.Refaz();
    EXPECT_EQ(Texto(), feito);
    Doc.Salva();
  }
}

TEST_F(TDesfazerTest, FirstDoKeepsThePlainCommandsBehaviour) {
  // New Section and New Item neither redraw nor change what they always did.
  Doc.NovaSessao();
  Doc.NovoItem();
  EXPECT_EQ(Desenhos, 1);  // the opening's
  EXPECT_EQ(Doc.Historico()->count(), 2);
  // Refusals push nothing: New Item on the root, Delete answered No, a value left unchanged.
  Doc.Seleciona(Doc.Raiz()->index());
  Doc.NovoItem();
  Doc.Seleciona(Secao(0)->index());
  Dialogos.Respostas.push_back(false);
  Doc.Exclui();
  Doc.AlterouPropriedade();
  EXPECT_EQ(Doc.Historico()->count(), 2);
  EXPECT_EQ(Dialogos.Avisos.size(), 1);
}

TEST_F(TDesfazerTest, StepsFindTheirObjectsAfterTheyCameBack) {
  const std::string original = Texto();
  Doc.Seleciona(NoPorTexto("'a'"));
  GravaPropriedade(ObjetoPorTexto("'a'"), "Texto.TextoVariavel", std::string("'z'"));
  Doc.AlterouPropriedade();
  Doc.Seleciona(Secao(0)->index());
  Dialogos.Respostas.push_back(true);
  Doc.Exclui();
  const std::string semSecao = Texto();
  Doc.Desfaz();  // the section comes back, and the edit of its item is undone on it
  Doc.Desfaz();
  EXPECT_EQ(Texto(), original);
  EXPECT_EQ(ObjetoPorTexto("'a'").Texto.TextoVariavel, "'a'");
  Doc.Refaz();
  Doc.Refaz();
  EXPECT_EQ(Texto(), semSecao);
}

TEST_F(TDesfazerTest, NudgesOfOneItemMergeAndAnotherItemStartsAStep) {
  Doc.Seleciona(NoPorTexto("'a'"));
  for (int i = 0; i < 5; ++i) Doc.EmpurraItem(0, 0.1, false);
  EXPECT_DOUBLE_EQ(ObjetoPorTexto("'a'").Posicao.Top, 20.4);
  EXPECT_EQ(Doc.Historico()->count(), 1);
  Doc.Seleciona(NoPorTexto("'b'"));
  Doc.EmpurraItem(-1, 0, false);
  Doc.EmpurraItem(1, 1, true);
  EXPECT_EQ(Doc.Historico()->count(), 2);
  const TloPosicao& b = ObjetoPorTexto("'b'").Posicao;
  EXPECT_DOUBLE_EQ(b.Left, 9);
  EXPECT_DOUBLE_EQ(b.Right, 20);
  EXPECT_DOUBLE_EQ(b.Bottom, 26);

  Doc.Desfaz();
  EXPECT_DOUBLE_EQ(ObjetoPorTexto("'b'").Posicao.Left, 10);
  EXPECT_DOUBLE_EQ(ObjetoPorTexto("'a'").Posicao.Top, 20.4);
  Doc.Desfaz();
  EXPECT_DOUBLE_EQ(ObjetoPorTexto("'a'").Posicao.Top, 19.9);
  EXPECT_EQ(Doc.Selecionado(), NoPorTexto("'a'"));
}

TEST_F(TDesfazerTest, PasteOfForeignTextChangesNothing) {
  const std::string original = Texto();
  Doc.Seleciona(Secao(1)->index());
  for (const char* texto : {"not a layout", "object Item: TloSessao\r\n"}) {
    SCOPED_TRACE(texto);
    QString mensagem;
    try {
      LeCopia(texto);
    } catch (const ELeitura& e) {
      mensagem = TextoQt(e.what());
    }
    ASSERT_FALSE(mensagem.isEmpty());
    EXPECT_EQ(ErroDe([&] { Doc.Cola(texto); }), mensagem);
    EXPECT_EQ(Texto(), original);
    EXPECT_EQ(Doc.Historico()->count(), 0);
    EXPECT_FALSE(Doc.Alterado());
  }
  // Items need a section to go to.
  Doc.Seleciona(Doc.Raiz()->index());
  Doc.Cola(TextoDaCopia(ObjetoPorTexto("'a'")));
  EXPECT_EQ(Dialogos.Avisos, QStringList{"Selecione um item ou sessão a qual o item pertencerá."});
  EXPECT_EQ(Texto(), original);
}

TEST_F(TDesfazerTest, CutOfASectionAsksAndOnNoCopiesNothing) {
  Doc.Seleciona(Secao(0)->index());
  Dialogos.Respostas.push_back(false);
  EXPECT_EQ(Doc.Recorta(), nullptr);
  EXPECT_EQ(Doc.Historico()->count(), 0);
  Dialogos.Respostas.push_back(true);
  std::unique_ptr<QMimeData> dados = Doc.Recorta();
  ASSERT_NE(dados, nullptr);
  EXPECT_EQ(Doc.Raiz()->rowCount(), 1);
  // The cut section pastes back whole, at the end.
  Doc.Cola(TextoParaColar(*dados));
  EXPECT_EQ(Rotulos(Doc.Raiz()), (QStringList{"B", "A"}));
  EXPECT_EQ(Secao(1)->rowCount(), 3);
}

TEST_F(TDesfazerTest, NewAndOpenClearTheHistory) {
  Doc.NovaSessao();
  ASSERT_TRUE(Doc.Historico()->canUndo());
  Dialogos.Respostas.push_back(false);
  Doc.Novo();
  EXPECT_EQ(Doc.Historico()->count(), 0);
  Doc.NovaSessao();
  Dialogos.Respostas.push_back(false);
  Abre(Caminho("teste.lo"));
  EXPECT_EQ(Doc.Historico()->count(), 0);
  Doc.Desfaz();  // nothing to undo: nothing happens
  EXPECT_FALSE(Doc.Alterado());
}

}  // namespace
}  // namespace quadrel::teste
