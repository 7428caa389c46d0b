/*
 * Checks the model's starting values and small rules. These cover new items, sections and layouts,
 * how LayoutDoItem finds a layout from an item, and how TFont converts between Size and Height at
 * a given resolution. They also cover the limits on a font's name, and the printer control codes'
 * defaults and Assign. Each test builds its objects on the stack, or as children owned by a stack
 * layout, so no test frees anything by hand.
 */
#include "model/Layout.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/Propriedades.h"

namespace quadrel {
namespace {

TEST(Layout, NewItemInitialValues) {
  TloLayout layout(nullptr);
  // Neither new is deleted here: the section's owner is the stack layout and the item's owner is
  // the section.
  auto* item = new TItemLayout(new TloSessao(&layout));
  const TloTexto& t = item->Texto;
  EXPECT_EQ(item->Name(), "");
  EXPECT_EQ(item->Tag, 0);
  EXPECT_EQ(item->ComponentCount(), 0);
  EXPECT_EQ(t.AlinhamentoHorizontal, taLeftJustify);
  EXPECT_EQ(t.AlinhamentoVertical, avCentro);
  EXPECT_EQ(t.TextoVariavel, "");
  EXPECT_EQ(t.Fonte.Charset, 1);
  EXPECT_EQ(t.Fonte.Color, static_cast<TColor>(0xFF000008u));
  // -11 and 8 agree with the 96 ppi conversion tested in HeightAndSizeFollowTheResolution.
  EXPECT_EQ(t.Fonte.Height(), -11);
  EXPECT_EQ(t.Fonte.Name(), "MS Sans Serif");
  EXPECT_EQ(t.Fonte.Pitch, fpDefault);
  EXPECT_EQ(t.Fonte.Size(), 8);
  EXPECT_EQ(t.Fonte.Style, 0);
  EXPECT_EQ(t.FonteRAW.Tamanho, tf10cpi);
  EXPECT_EQ(t.FonteRAW.Estilo, 0);
  EXPECT_EQ(t.CaracterInicial, 0);
  EXPECT_FALSE(t.WordWrap);
  EXPECT_FALSE(t.WordWrapCtrlEnter);
  // 4.2333 mm is one sixth of an inch (25.4 / 6).
  EXPECT_EQ(t.SaltoLinhaMM, 4.2333);
  EXPECT_EQ(t.Mascara, "");
  EXPECT_EQ(t.AnguloTexto, 0.0L);
  EXPECT_EQ(item->Posicao.Top, 0.0);
  EXPECT_EQ(item->Posicao.Left, 0.0);
  EXPECT_EQ(item->Posicao.Bottom, 0.0);
  EXPECT_EQ(item->Posicao.Right, 0.0);
  EXPECT_EQ(item->Linhas.Linha, psSolid);
  EXPECT_EQ(item->Linhas.Espessura, 0);
  EXPECT_EQ(item->Linhas.CorDaLinha, clBlack);
  EXPECT_FALSE(item->Linhas.RoundRect);
  EXPECT_EQ(item->Imagem.Imagem, "");
}

TEST(Layout, NewLayoutAndSectionInitialValues) {
  TloLayout layout(nullptr);
  EXPECT_EQ(layout.Nome, "");
  EXPECT_EQ(layout.Tipo, trGrafico);
  EXPECT_EQ(layout.Papel(), TXaTipoPapel::A3);
  EXPECT_EQ(layout.Orientacao(), poRetrato);
  EXPECT_EQ(layout.PagAlturaMM(), 0.0);  // sizes wait for the first change of paper
  EXPECT_EQ(layout.PagLarguraMM(), 0.0);
  EXPECT_TRUE(layout.MostraNaTela);
  EXPECT_EQ(layout.MargemSuperiorMM, 0.0);
  EXPECT_EQ(layout.MargemEsquerdaMM, 0.0);
  EXPECT_EQ(layout.Variaveis.Count(), 0);
  EXPECT_EQ(layout.ValoresVariaveis.Count(), 0);
  EXPECT_FALSE(layout.ValoresVariaveis.CaseSensitive);
  EXPECT_EQ(layout.ComandosPython.Count(), 0);
  EXPECT_EQ(layout.ContextoPython, 0u);
  EXPECT_EQ(layout.CodigosControle.Fonte5cpi, "27 80 18 14");

  // The three run-time members are not published.
  for (const char* nome : {"ValoresVariaveis", "ComandosPython", "ContextoPython"})
    EXPECT_EQ(ProcuraPropriedade(layout, nome), nullptr) << nome;

  TloSessao sessao(&layout);
  EXPECT_EQ(sessao.Nome, "");
  EXPECT_EQ(sessao.Tag, 0);
}

TEST(Layout, LayoutDoItem) {
  TloLayout layout(nullptr);
  auto* item = new TItemLayout(new TloSessao(&layout));
  EXPECT_EQ(LayoutDoItem(*item), &layout);

  // An item with no owner, or one whose section has no layout, both give null.
  TItemLayout solto(nullptr);
  EXPECT_EQ(LayoutDoItem(solto), nullptr);
  TloSessao sessaoSolta(nullptr);
  auto* semLayout = new TItemLayout(&sessaoSolta);
  EXPECT_EQ(LayoutDoItem(*semLayout), nullptr);
}

TEST(Fonte, HeightAndSizeFollowTheResolution) {
  struct TCaso {
    int Ppi;
    int Tamanho;
    // Height is minus Size × Ppi / 72 rounded, e.g. 10 × 96 / 72 = 13.33 gives -13, and 8 × 120 /
    // 72 = 13.33 also gives -13.
    int Altura;  // Height after writing Size
  } casos[] = {
      {96, 10, -13},               // 13.33
      {96, 8, -11},                // 10.67
      {96, 9, -12},                // exactly 12
      {120, 8, -13},               // 13.33
      {72, 8, -8},   {96, -6, 8},  // a positive height (cell height) is kept as written
  };
  for (const TCaso& c : casos) {
    // The label packs both inputs, e.g. 96 ppi and size 8 give 96008.
    SCOPED_TRACE(c.Ppi * 1000 + c.Tamanho);
    TFont f(c.Ppi);
    f.SetSize(c.Tamanho);
    EXPECT_EQ(f.Height(), c.Altura);
    EXPECT_EQ(f.Size(), c.Tamanho);
  }
  // The default resolution is 96: Size from Height is |Height| × 72 / 96, so 11 gives 8.25, which
  // rounds to 8.
  TFont f;
  f.SetHeight(-11);
  EXPECT_EQ(f.Size(), 8);  // 8.25
  f.SetHeight(-14);
  EXPECT_EQ(f.Size(), 11);  // 10.5 rounds away from zero
  f.SetHeight(-2);
  EXPECT_EQ(f.Size(), 2);  // 1.5 rounds away from zero
  // A new font at 120 ppi starts at size 8, so its height is -13, as in the table.
  EXPECT_EQ(TFont(120).Height(), -13);
}

TEST(Fonte, ResolutionOfZeroFallsBackToTheStandardScreen) {
  TFont f(0);
  // A resolution of 0 becomes 96, so the defaults match those of a font built without one.
  EXPECT_EQ(f.PixelsPerInch(), 96);
  EXPECT_EQ(f.Height(), -11);
  EXPECT_EQ(f.Size(), 8);
}

TEST(Fonte, NameRules) {
  TFont f;
  f.SetName(std::string(40, 'x'));
  // Names longer than 31 characters are cut to 31; an empty name is ignored and the previous one
  // kept.
  EXPECT_EQ(f.Name(), std::string(31, 'x'));
  f.SetName("");
  EXPECT_EQ(f.Name(), std::string(31, 'x'));
  f.SetName("Arial");
  EXPECT_EQ(f.Name(), "Arial");
}

TEST(CodigosControle, InitialValues) {
  TloCodigosControleImpressora c;
  const std::pair<const char*, const char*> textos[] = {
      {"Inicializacao", ""},          {"Finalizacao", ""},
      {"Fonte5cpi", "27 80 18 14"},   {"Fonte6cpi", "27 77 18 14"},
      {"Fonte10cpi", "27 80 18 20"},  {"Fonte12cpi", "27 77 18 20"},
      {"Fonte17cpi", "27 80 15 20"},  {"Fonte20cpi", "27 77 15 20"},
      {"AtivaNegrito", "27 69"},      {"DesatNegrito", "27 70"},
      {"AtivaItalico", "27 52"},      {"DesatItalico", "27 53"},
      {"AtivaSublinhado", "27 45 1"}, {"DesatSublinhado", "27 45 0"},
      {"AtivaRiscado", ""},           {"DesatRiscado", ""},
      {"SaltoPagina", "12"},          {"RetornoCarro", "13"},
      {"SaltoLinha", "10"},           {"EntreLinhas", "27 51 1"},
  };
  for (const auto& [nome, valor] : textos)
    EXPECT_EQ(LePropriedade(c, nome), TValorPropriedade(std::string(valor))) << nome;
  EXPECT_EQ(c.EntreLinhasDiv, 216);
  EXPECT_EQ(c.EntreLinhasTipo, tsPolegada);
  // TemPadrao is false for every property of the control codes.
  for (const TPropriedade& p : PropriedadesDe(c)) EXPECT_FALSE(p.TemPadrao) << p.Nome;
}

TEST(CodigosControle, AssignCopiesEveryCodeIncludingEmptyOnes) {
  TloCodigosControleImpressora origem, destino;
  origem.Fonte5cpi = "";
  origem.AtivaRiscado = "27 1";
  origem.SaltoPagina = "1";
  origem.RetornoCarro = "2";
  origem.EntreLinhasDiv = 7;
  origem.EntreLinhasTipo = tsLinha;
  // Assign must copy the emptied Fonte5cpi too, not skip empty values.
  destino.Assign(origem);
  for (const TPropriedade& p : PropriedadesDe(origem))
    EXPECT_EQ(p.Le(destino), p.Le(origem)) << p.Nome;
}

TEST(CodigosControle, AssignFromAnotherClassFailsAndChangesNothing) {
  TloCodigosControleImpressora c;
  c.Fonte5cpi = "1";
  TloPosicao outro;
  try {
    // Assigning from a TloPosicao throws; the checks after the catch show that c kept its values.
    c.Assign(outro);
    FAIL() << "no error";
  } catch (const EErro& e) {
    EXPECT_STREQ(e.what(), "Invalid class typecast");
  }
  EXPECT_EQ(c.Fonte5cpi, "1");
  // EntreLinhasDiv still holds its default of 216.
  EXPECT_EQ(c.EntreLinhasDiv, 216);
}

}  // namespace
}  // namespace quadrel
