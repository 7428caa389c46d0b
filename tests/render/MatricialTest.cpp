/*
 * Tests the dot-matrix text path. Size codes map to characters per inch and to a screen font, and
 * GeraItensRAW turns a layout item into rows snapped to its pitch's character cells and its line
 * step. ComparaItensRAW and OrdenaListaRAW order rows by top then left, DesenhaListaRAW draws them
 * on a recording surface, and LiberaListaRAW empties a list. TCenaRAW supplies a layout, a session
 * and text items at a top of 30 mm.
 */
#include "render/Matricial.h"

#include <gtest/gtest.h>

#include <cmath>

#include "render/SuperficieGravacao.h"
#include "util/Erro.h"

namespace quadrel {
namespace {

struct TCenaRAW {
  // layout is declared before sessao, so it is built first and its address is ready when the
  // session is constructed.
  TloLayout layout{nullptr};
  TloSessao* sessao = new TloSessao(&layout);

  TItemLayout* Item(double left, double right, const std::string& texto) {
    auto* item = new TItemLayout(sessao);
    item->Posicao.Left = left;
    item->Posicao.Right = right;
    item->Posicao.Top = 30;
    item->Posicao.Bottom = 31;  // rows do not stop at the bottom
    item->Texto.TextoVariavel = texto;
    return item;
  }
};

std::vector<std::string> Textos(const TListaRAW& lista) {
  std::vector<std::string> r;
  for (const auto& e : lista) r.push_back(e->TextoLinha);
  return r;
}

TEST(Matricial, PassosEFontesDeTela) {
  struct Caso {
    TloTamanhoFonteRAW tamanho;
    int cpi, largura;
  } casos[] = {{tf10cpi, 10, 11}, {tf12cpi, 12, 10}, {tf16cpi, 16, 7}, {tf17cpi, 17, 7},
               {tf20cpi, 20, 6},  {tf5cpi, 5, 24},   {tf6cpi, 6, 20}};
  for (const Caso& c : casos) {
    EXPECT_EQ(CaracteresPorPolegada(c.tamanho), c.cpi);
    EXPECT_EQ(LarguraFonteTela(c.tamanho), c.largura);
  }
  // Bold and underline at 12 cpi give height 20, average width 10 as LarguraFonteTela gives, and
  // weight 700; italic and strikeout give weight 0.
  TloFonteRAW fonte;
  fonte.Tamanho = tf12cpi;
  fonte.Estilo = EstiloDe(fsBold) | EstiloDe(fsUnderline);
  TDescricaoFonte d = FonteTelaRAW(fonte);
  EXPECT_EQ(d.Altura, 20);
  EXPECT_EQ(d.LarguraMedia, 10);
  EXPECT_EQ(d.Peso, 700);
  EXPECT_FALSE(d.Italico);
  EXPECT_TRUE(d.Sublinhado);
  EXPECT_FALSE(d.Riscado);
  EXPECT_EQ(d.Charset, 1);
  EXPECT_EQ(d.Escapamento, 0);
  EXPECT_EQ(d.Face, "Courier New");
  fonte.Estilo = EstiloDe(fsItalic) | EstiloDe(fsStrikeOut);
  d = FonteTelaRAW(fonte);
  EXPECT_EQ(d.Peso, 0);
  EXPECT_TRUE(d.Italico);
  EXPECT_TRUE(d.Riscado);
}

TEST(Matricial, LinhaPresaAGradeDoPasso) {
  TCenaRAW c;
  // At 10 cpi a cell is 2.54 mm: left 12 mm falls in cell 4 (10.16 mm) and right 40 mm ends at
  // cell 15 (38.1 mm), so 11 cells keep 11 characters. The expected top 32 is the item's 30 plus
  // the last argument, 2, and the return is one line step.
  TItemLayout* item = c.Item(12.0, 40.0, "123456789012345678901234567890");
  item->Texto.FonteRAW.Estilo = EstiloDe(fsBold);
  item->Texto.AlinhamentoHorizontal = taCenter;
  item->Texto.SaltoLinhaMM = 4.23;
  TListaRAW lista;
  EXPECT_DOUBLE_EQ(GeraItensRAW(*item, &lista, false, 2), 4.23);
  ASSERT_EQ(lista.size(), 1u);
  const TItemListaRAW& e = *lista[0];
  EXPECT_NEAR(e.EsquerdaMM, 10.16, 1e-12);  // column 4 at 10 cpi
  EXPECT_NEAR(e.DireitaMM, 38.1, 1e-12);    // 11 cells
  EXPECT_DOUBLE_EQ(e.TopoMM, 32);
  EXPECT_EQ(e.TextoLinha, "12345678901");
  EXPECT_EQ(e.Alinhamento, taCenter);
  EXPECT_EQ(e.FonteLinha.Tamanho, tf10cpi);
  EXPECT_EQ(e.FonteLinha.Estilo, EstiloDe(fsBold));
}

TEST(Matricial, LinhasComQuebraContinuamAbaixoDoItem) {
  TCenaRAW c;
  // 25.4 mm at 5 cpi is 5 cells, so the three words take three rows, each one step of 4.23 mm
  // below the last, and the result is 3 * 4.23 = 12.69.
  TItemLayout* item = c.Item(0, 25.4, "AAAA BBBB CCCC");  // 10 cells
  item->Texto.WordWrap = true;
  item->Texto.SaltoLinhaMM = 4.23;
  item->Texto.FonteRAW.Tamanho = tf5cpi;  // 5 cells
  TListaRAW lista;
  EXPECT_NEAR(GeraItensRAW(*item, &lista, false, 0), 12.69, 1e-9);
  ASSERT_EQ(lista.size(), 3u);
  EXPECT_DOUBLE_EQ(lista[0]->TopoMM, 30);
  EXPECT_NEAR(lista[1]->TopoMM, 34.23, 1e-9);
  EXPECT_NEAR(lista[2]->TopoMM, 38.46, 1e-9);
  for (const auto& e : lista) EXPECT_LE(e->TextoLinha.size(), 5u);
}

TEST(Matricial, TextoAvaliadoMascaradoSemAcentosECortado) {
  // With evaluation off the text is kept verbatim. CaracterInicial counts from 1, so 2 keeps
  // "cao!" of "Acao!", while 9 is past the end and leaves one empty row; the mask applies to the
  // evaluated text.
  struct Caso {
    const char* texto;
    bool avalia;
    const char* mascara;
    int inicial;
    const char* linha;
  } casos[] = {
      {"'A\xE7\xE3o' #33", false, "", 0, "'A\xE7\xE3o' #33"},
      {"'A\xE7\xE3o' #33", true, "", 0, "Acao!"},
      {"'A\xE7\xE3o' #33", true, "", 2, "cao!"},
      {"'A\xE7\xE3o'", true, "", 9, ""},
      {"'11144477735'", true, "%CGC,", 0, "111.444.777-35"},
  };
  for (const Caso& k : casos) {
    TCenaRAW c;
    TItemLayout* item = c.Item(0, 100, k.texto);
    item->Texto.Mascara = k.mascara;
    item->Texto.CaracterInicial = k.inicial;
    TListaRAW lista;
    GeraItensRAW(*item, &lista, k.avalia, 0);
    EXPECT_EQ(Textos(lista), std::vector<std::string>{k.linha}) << k.texto;
  }
}

// Without a list the call returns 0 and does not evaluate the text, so an expression that throws
// EConversao when evaluated passes silently.
TEST(Matricial, SemListaNadaEAvaliado) {
  TCenaRAW c;
  TItemLayout* item = c.Item(0, 100, "#99999999999");
  EXPECT_EQ(GeraItensRAW(*item, nullptr, true, 0), 0);
  TListaRAW lista;
  EXPECT_THROW(GeraItensRAW(*item, &lista, true, 0), EConversao);
}

// A right edge of 1 mm lies inside the first 2.54 mm cell, and -50 mm lies left of the left edge.
// Both give one empty row, and with wrapping the call still returns a non-empty list.
TEST(Matricial, ItemMaisEstreitoQueUmaCelula) {
  TCenaRAW c;
  for (double right : {1.0, -50.0}) {
    TItemLayout* item = c.Item(0, right, "ABC");
    TListaRAW lista;
    GeraItensRAW(*item, &lista, false, 0);
    EXPECT_EQ(Textos(lista), std::vector<std::string>{""}) << right;
    item->Texto.WordWrap = true;
    lista.clear();
    GeraItensRAW(*item, &lista, false, 0);  // must end, whatever it yields
    EXPECT_FALSE(lista.empty());
  }
}

std::unique_ptr<TItemListaRAW> Entrada(double topo, double esquerda, const char* texto = "") {
  auto e = std::make_unique<TItemListaRAW>();
  e->TopoMM = topo;
  e->EsquerdaMM = esquerda;
  e->DireitaMM = esquerda + 10;
  e->TextoLinha = texto;
  return e;
}

// ComparaItensRAW returns -1, 0 or 1, ordering by top and, on equal tops, by left edge.
TEST(Matricial, ComparacaoPorTopoDepoisEsquerda) {
  struct Caso {
    double topoA, esqA, topoB, esqB;
    int esperado;
  } casos[] = {
      {10, 50, 20, 0, -1},  // a higher row comes first whatever its left edge
      {20, 0, 10, 50, 1},  {10, 5, 10, 7, -1}, {10, 7, 10, 5, 1}, {10, 5, 10, 5, 0},
  };
  for (const Caso& k : casos)
    EXPECT_EQ(ComparaItensRAW(*Entrada(k.topoA, k.esqA), *Entrada(k.topoB, k.esqB)), k.esperado);

  // The entry with a NaN top is expected last, after both rows at 20 mm.
  TListaRAW lista;
  lista.push_back(Entrada(20, 30, "c"));
  lista.push_back(Entrada(std::nan(""), 0, "e"));
  lista.push_back(Entrada(10, 50, "b"));
  lista.push_back(Entrada(20, 5, "d"));
  lista.push_back(Entrada(10, 0, "a"));
  OrdenaListaRAW(lista);
  EXPECT_EQ(Textos(lista), (std::vector<std::string>{"a", "b", "d", "c", "e"}));
}

TEST(Matricial, DesenhoDasLinhasComFonteDeTela) {
  // Cell 0..100 mm is 0..378 units, top 10 mm is 37.8 -> 38; tf10cpi screen glyphs are 11 wide.
  struct Caso {
    TAlignment alinhamento;
    double esquerda;
    const char* texto;
    int x;
  } casos[] = {
      {taLeftJustify, 0, "ABC", 0},
      {taRightJustify, 0, "ABC", 378 - 33},
      {taCenter, 0, "ABC", 172},  // 189 - 16.5 = 172.5, to even
      {taCenter, 0, "AB", 178},
  };
  // Each case runs in a lambda, so a failed ASSERT_EQ returns from that case only and the loop
  // goes on.
  for (const Caso& k : casos)
    [&] {
      SCOPED_TRACE(k.texto);
      TSuperficieGravacao sup;
      TListaRAW lista;
      lista.push_back(Entrada(10, k.esquerda, k.texto));
      lista[0]->DireitaMM = 100;
      lista[0]->Alinhamento = k.alinhamento;
      DesenhaListaRAW(&sup, &lista);
      auto textos = sup.Textos();
      ASSERT_EQ(textos.size(), 1u);
      const TOperacaoGravada* op = nullptr;
      for (const auto& o : sup.Operacoes)
        if (o.Tipo == toTexto) op = &o;
      EXPECT_EQ(op->De, (TPonto{k.x, 38})) << k.texto;
      // The rectangle spans the whole 0 to 100 mm cell, 378 units wide, from the rounded top 38
      // down 20 units.
      EXPECT_EQ(op->Retangulo, (TRetangulo{0, 38, 378, 58}));
      EXPECT_EQ(op->Fonte, FonteTelaRAW(TloFonteRAW{}));
      EXPECT_TRUE(op->PincelVazio);
    }();
  TListaRAW lista;
  lista.push_back(Entrada(10, 0, "x"));
  TSuperficieGravacao sup;
  // A null surface or a null list draws nothing and does not fail.
  DesenhaListaRAW(nullptr, &lista);
  DesenhaListaRAW(&sup, nullptr);
  EXPECT_TRUE(sup.Operacoes.empty());
}

TEST(Matricial, LiberaEsvaziaEPermiteReusar) {
  // GeraItensRAW appends to the list; LiberaListaRAW leaves it empty and ready to be filled again.
  TCenaRAW c;
  TItemLayout* item = c.Item(0, 100, "A");
  TListaRAW lista;
  GeraItensRAW(*item, &lista, false, 0);
  GeraItensRAW(*item, &lista, false, 0);
  EXPECT_EQ(lista.size(), 2u);
  LiberaListaRAW(lista);
  EXPECT_TRUE(lista.empty());
  GeraItensRAW(*item, &lista, false, 0);
  EXPECT_EQ(lista.size(), 1u);
}

}  // namespace
}  // namespace quadrel
