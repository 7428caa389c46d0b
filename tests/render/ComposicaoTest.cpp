/*
 * Tests DesenhaLayout, which draws a layout's sections onto a surface, fills a RAW list, or both,
 * and returns the vertical extent of what it drew. TPagina holds a layout with no parent and a
 * recording surface. Its helpers create sections and items on that layout and call DesenhaLayout
 * with fixed trailing arguments. Results are read from the texts and operations the recording
 * surface kept, and from the list entries.
 */
#include "render/Composicao.h"

#include <gtest/gtest.h>

#include "render/SuperficieGravacao.h"
#include "util/Erro.h"

namespace quadrel {
namespace {

struct TPagina {
  TloLayout layout{nullptr};
  TSuperficieGravacao sup;

  TloSessao* Sessao(const std::string& nome) {
    auto* s = new TloSessao(&layout);
    s->Nome = nome;
    return s;
  }
  // Each item is 10 tall with its right edge at 50, and is top-aligned with a 4 mm line step. One
  // line of text therefore reaches 4 below the item's top.
  TItemLayout* Item(TloSessao* s, double top, const std::string& texto,
                    const std::string& imagem = "") {
    auto* item = new TItemLayout(s);
    item->Posicao.Top = top;
    item->Posicao.Bottom = top + 10;
    item->Posicao.Right = 50;
    item->Texto.TextoVariavel = texto;
    item->Texto.AlinhamentoVertical = avSuperior;
    item->Texto.SaltoLinhaMM = 4;
    item->Imagem.Imagem = imagem;
    return item;
  }
  // When comSuperficie is false, a null surface is passed so that only the list is used.
  double Desenha(const std::string& sessao = "", TListaRAW* lista = nullptr,
                 bool comSuperficie = true) {
    return DesenhaLayout(layout, sessao, comSuperficie ? &sup : nullptr, lista, false, 0, {"", ""});
  }
};

// The filter names one section exactly, with letter case counting, and an empty filter draws them
// all. The section named "//Nota" is never drawn, not even when it is named in the filter.
// "/Rodape", with a single slash, is drawn.
TEST(Composicao, SecoesFiltradasEPuladas) {
  struct Caso {
    const char* filtro;
    std::vector<std::string> textos;
  } casos[] = {
      {"", {"a1", "a2", "c1"}}, {"Corpo", {"a1", "a2"}}, {"corpo", {}},  // letter case counts
      {"//Nota", {}},           {"/Rodape", {"c1"}},
  };
  for (const Caso& k : casos) {
    TPagina p;
    TloSessao* corpo = p.Sessao("Corpo");
    p.Item(corpo, 10, "a1");
    p.Item(corpo, 20, "a2");
    p.Item(p.Sessao("//Nota"), 0, "b1");
    p.Item(p.Sessao("/Rodape"), 30, "c1");
    p.Desenha(k.filtro);
    EXPECT_EQ(p.sup.Textos(), k.textos) << k.filtro;
  }
}

// No items, or only skipped ones, give an extent of 0 and no recorded operations.
TEST(Composicao, SemNadaDesenhadoAExtensaoEZero) {
  TPagina vazio;
  EXPECT_EQ(vazio.Desenha(), 0);
  TPagina pulado;
  pulado.Item(pulado.Sessao("//x"), 10, "a");
  EXPECT_EQ(pulado.Desenha(), 0);
  EXPECT_TRUE(pulado.sup.Operacoes.empty());
}

// The #NOTNULL directive in the image field skips an item whose text is blank. The lowercase form
// is not the directive. The extent runs from top 20 to 30 + 4, which is 14.
TEST(Composicao, NotNullPulaTextoEmBranco) {
  TPagina p;
  TloSessao* s = p.Sessao("S");
  p.Item(s, 5, "'   '", "#NOTNULL");  // skipped, and not counted for the extent
  p.Item(s, 20, "'x'", "#NOTNULL");
  p.Item(s, 30, "'   '", "#notnull");  // not the directive: drawn as written
  EXPECT_DOUBLE_EQ(p.Desenha(), 30 + 4 - 20);
  EXPECT_EQ(p.sup.Textos(), (std::vector<std::string>{"'x'", "'   '"}));
}

// The items at 20 and 50 give 50 + 4 − 20 = 34, and passing 7 instead of 0 as the sixth argument
// changes nothing. The textless item at 60 reaches only its own top, so the extent becomes 60 − 20
// = 40.
TEST(Composicao, ExtensaoDoTextoDesenhado) {
  TPagina p;
  TloSessao* s = p.Sessao("S");
  p.Item(s, 20, "A");
  p.Item(s, 50, "B");
  EXPECT_DOUBLE_EQ(p.Desenha(), 34);
  EXPECT_DOUBLE_EQ(DesenhaLayout(p.layout, "", &p.sup, nullptr, false, 7, {"", ""}), 34);
  p.Item(s, 60, "");  // no text: reaches down to its top only
  EXPECT_DOUBLE_EQ(p.Desenha(), 40);
}

// The margins move the drawing but never the stored Posicao. TPonto{19,38} is 5 and 10 mm at about
// 3.78 units per millimetre, rounded.
TEST(Composicao, MargensNaoAlteramAPosicaoGuardada) {
  TPagina p;
  p.layout.MargemSuperiorMM = 10;
  p.layout.MargemEsquerdaMM = 5;
  TItemLayout* item = p.Item(p.Sessao("S"), 0, "A");
  item->Posicao.Bottom = 20;
  p.Desenha();
  ASSERT_EQ(p.sup.Textos().size(), 1u);
  for (const auto& op : p.sup.Operacoes) {
    if (op.Tipo == toTexto) {
      EXPECT_EQ(op.De, (TPonto{19, 38}));  // 5 and 10 mm
    }
  }
  EXPECT_EQ(item->Posicao.Top, 0);
  EXPECT_EQ(item->Posicao.Left, 0);
  EXPECT_EQ(item->Posicao.Bottom, 20);
  EXPECT_EQ(item->Posicao.Right, 50);

  // "'''x'''" evaluates to 'x', which is not numeric, so the barcode throws. Posicao must still be
  // unchanged after the throw.
  item->Imagem.Imagem = "#CODIGOBARRA#";
  item->Texto.TextoVariavel = "'''x'''";
  EXPECT_THROW(p.Desenha(), EErro);
  EXPECT_EQ(item->Posicao.Top, 0);
  EXPECT_EQ(item->Posicao.Left, 0);
}

// The exception stops the pass: the first item stays recorded and the third is never drawn.
TEST(Composicao, FalhaInterrompeOsItensSeguintes) {
  TPagina p;
  TloSessao* s = p.Sessao("S");
  p.Item(s, 0, "'1'");
  p.Item(s, 10, "'''2x'''", "#CODIGOBARRA#");
  p.Item(s, 20, "'3'");
  EXPECT_THROW(p.Desenha(), EErro);
  EXPECT_EQ(p.sup.Textos(), std::vector<std::string>{"'1'"});
}

// In a character-grid layout, items are ordered by top and then by left, so a (top 10) comes
// before b (top 20, left 0), which comes before c (top 20, left 30). Each item appears once on the
// surface and once in the list, and the extent is 4 + 20 − 10 = 14.
TEST(Composicao, GradeDeCaracteresOrdenadaEDesenhadaUmaVez) {
  TPagina p;
  p.layout.Tipo = trMatricial;
  TloSessao* s = p.Sessao("S");
  p.Item(s, 20, "c")->Posicao.Left = 30;
  p.Item(s, 20, "b");
  p.Item(s, 10, "a")->Posicao.Left = 40;
  TListaRAW lista;
  EXPECT_DOUBLE_EQ(p.Desenha("", &lista), 4 + 20 - 10);
  std::vector<std::string> linhas;
  for (const auto& e : lista) linhas.push_back(e->TextoLinha);
  EXPECT_EQ(linhas, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(p.sup.Textos(), (std::vector<std::string>{"a", "b", "c"}));

  // Without a surface the list is filled, without a list nothing is made.
  TPagina semSuperficie;
  semSuperficie.layout.Tipo = trMatricialFita;
  semSuperficie.Item(semSuperficie.Sessao("S"), 0, "x");
  TListaRAW outra;
  semSuperficie.Desenha("", &outra, false);
  EXPECT_EQ(outra.size(), 1u);
  // With neither a surface nor a list, the extent is 0 and nothing is recorded.
  EXPECT_DOUBLE_EQ(semSuperficie.Desenha("", nullptr), 0);
  EXPECT_TRUE(semSuperficie.sup.Operacoes.empty());
}

TEST(Composicao, FalhaNaGradeDeixaAsEntradasJaFeitas) {
  TPagina p;
  p.layout.Tipo = trMatricial;
  TloSessao* s = p.Sessao("S");
  p.Item(s, 0, "'1'");
  p.Item(s, 10, "#99999999999");
  TListaRAW lista;
  // "#99999999999" raises EConversao (see ExpressaoTest). The entry for the first item, already
  // evaluated from "'1'" to "1", stays in the list.
  EXPECT_THROW(DesenhaLayout(p.layout, "", &p.sup, &lista, true, 0, {"", ""}), EConversao);
  ASSERT_EQ(lista.size(), 1u);
  EXPECT_EQ(lista[0]->TextoLinha, "1");
}

// A graphical layout adds no entries, but it sorts the existing ones by TopoMM, so the entry at 10
// moves ahead of the one at 30.
TEST(Composicao, LayoutGraficoNaoAcrescentaMasOrdenaALista) {
  TPagina p;
  p.Item(p.Sessao("S"), 0, "A");
  TListaRAW lista;
  for (double topo : {30.0, 10.0}) {
    lista.push_back(std::make_unique<TItemListaRAW>());
    lista.back()->TopoMM = topo;
  }
  p.Desenha("", &lista);
  ASSERT_EQ(lista.size(), 2u);
  EXPECT_EQ(lista[0]->TopoMM, 10);
  try {
    // A graphical layout with a null surface throws with this message.
    p.Desenha("", &lista, false);
    FAIL();
  } catch (const EErro& e) {
    EXPECT_EQ(e.Mensagem(), "Canvas does not allow drawing");
  }
}

}  // namespace
}  // namespace quadrel
