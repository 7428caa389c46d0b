/*
 * Tests the recording surface, which measures text with fixed widths and stores each call together
 * with the pen, brush and font in force at that moment. Other tests read what was drawn from this
 * record.
 */
#include "render/SuperficieGravacao.h"

#include <gtest/gtest.h>

#include "util/Erro.h"

namespace quadrel {
namespace {

TEST(SuperficieGravacao, MedeComLarguraFixaDaInstanciaOuDaFonte) {
  // Each character is 7 wide and 13 high unless it has a width of its own. So "abc" is 3 x 7 = 21
  // and "aWa" is 7 + 12 + 7 = 26.
  TSuperficieGravacao s(7, 13);
  EXPECT_EQ(s.MedeTexto(""), (TTamanho{0, 13}));
  EXPECT_EQ(s.MedeTexto("abc"), (TTamanho{21, 13}));
  s.DefineLarguraCaractere('W', 12);
  EXPECT_EQ(s.MedeTexto("aWa"), (TTamanho{26, 13}));

  TDescricaoFonte grade;
  grade.LarguraMedia = 11;
  // A font average width of 11 replaces 7 for characters without their own width, and a default
  // TFont brings 7 back.
  s.DefineFonte(grade);
  EXPECT_EQ(s.MedeTexto("abc"), (TTamanho{33, 13}));
  EXPECT_EQ(s.MedeTexto("W"), (TTamanho{12, 13}));  // the per-character width still wins
  s.DefineFonte(TFont());
  EXPECT_EQ(s.MedeTexto("ab"), (TTamanho{14, 13}));
  // Every MedeTexto call is counted, the empty one included, six in all.
  EXPECT_EQ(s.Medicoes, 6);
}

TEST(SuperficieGravacao, GravaCadaChamadaComOEstadoCorrente) {
  TSuperficieGravacao s;
  TFont fonte;
  fonte.SetName("Tahoma");
  fonte.Style = EstiloDe(fsBold);
  s.DefineFonte(fonte);
  s.DefineCaneta(psDot, 3, clWhite);
  s.Linha({1, 2}, {3, 4});
  s.DefinePincelVazio();
  s.EscreveTexto(5, 6, {0, 0, 50, 60}, "oi");
  s.RetanguloArredondado({1, 1, 9, 9}, 10, 10);
  s.DesenhaBitmap({0, 0, 4, 4}, TBitmap(30, 8));

  // Seven entries, because the font, pen and brush settings are recorded as operations too. That
  // makes the line the third.
  ASSERT_EQ(s.Operacoes.size(), 7u);
  const auto& linha = s.Operacoes[2];
  EXPECT_EQ(linha.Tipo, toLinha);
  EXPECT_EQ(linha.De, (TPonto{1, 2}));
  EXPECT_EQ(linha.Para, (TPonto{3, 4}));
  EXPECT_EQ(linha.Caneta, (TCanetaGravada{psDot, 3, clWhite}));
  EXPECT_FALSE(linha.PincelVazio);
  EXPECT_EQ(linha.Fonte.Face, "Tahoma");
  // Bold is recorded as weight 700.
  EXPECT_EQ(linha.Fonte.Peso, 700);

  const auto& texto = s.Operacoes[4];
  EXPECT_EQ(texto.Tipo, toTexto);
  EXPECT_EQ(texto.De, (TPonto{5, 6}));
  EXPECT_EQ(texto.Retangulo, (TRetangulo{0, 0, 50, 60}));
  EXPECT_EQ(texto.Texto, "oi");
  // The text was drawn after the brush was emptied, so it carries that state while the earlier
  // line does not.
  EXPECT_TRUE(texto.PincelVazio);

  EXPECT_EQ(s.Operacoes[5].Canto, (TTamanho{10, 10}));
  // For a bitmap only its size is recorded.
  EXPECT_EQ(s.Operacoes[6].Bitmap, (TTamanho{30, 8}));
  EXPECT_EQ(s.Textos(), std::vector<std::string>{"oi"});
}

TEST(SuperficieGravacao, FonteAtualDevolveADescricaoDefinida) {
  TSuperficieGravacao s;
  TDescricaoFonte d;
  d.Altura = 20;
  d.Escapamento = 450;
  d.Face = "Courier New";
  s.DefineFonte(d);
  EXPECT_EQ(s.FonteAtual(), d);
}

// A failing image read throws the message set in FalhaImagem and records nothing, while the
// earlier successful draw stays. The inner catch checks the message and rethrows it for
// EXPECT_THROW.
TEST(SuperficieGravacao, ImagemIlegivelFalhaSemGravar) {
  TSuperficieGravacao s;
  s.DesenhaImagem({0, 0, 1, 1}, "a.png");
  s.FalhaImagem = "formato desconhecido";
  EXPECT_THROW(
      try {
        s.DesenhaImagem({0, 0, 1, 1}, "b.xyz");
      } catch (const EErro& e) {
        EXPECT_EQ(e.Mensagem(), "formato desconhecido");
        throw;
      },
      EErro);
  ASSERT_EQ(s.Operacoes.size(), 1u);
  EXPECT_EQ(s.Operacoes[0].Texto, "a.png");
}

}  // namespace
}  // namespace quadrel
