/*
 * Checks the paper-kind tables and the way a layout derives its page size from them. The first
 * tests compare each of the 41 kinds with a reference row: its name, its inch sizes, and its
 * millimetre sizes in both orientations. They also pin the extended-precision inch-to-millimetre
 * product and the zero returned for values outside the tables. The fixture tests then drive one
 * TloLayout through SetPapel, SetOrientacao and the size setters. They show when the height and
 * width are recomputed, when they are kept, and when they are reset to 0 x 0.
 */
#include "model/Papel.h"

#include <gtest/gtest.h>

#include "model/Layout.h"
#include "model/Propriedades.h"

namespace quadrel {
namespace {

using P = TXaTipoPapel;

// One reference row per kind; the millimetre columns are the exact product rounded to four
// decimals, so they are compared with a tolerance while MM() gives the exact value.
struct TLinhaPapel {
  P Papel;
  const char* Nome;
  double Largura, Altura;      // inches
  double LarguraMM, AlturaMM;  // four decimals
};

// Rows are in enum order, since the test requires row i to hold the kind whose value is i; Custom
// is all zeros.
const TLinhaPapel kTabela[] = {
    {P::A3, "A3", 11.8075, 16.695, 299.9105, 424.053},
    {P::A4, "A4", 8.2677, 11.6929, 209.9996, 296.9997},
    {P::A4Small, "A4Small", 8.3475, 11, 212.0265, 279.4},
    {P::A5, "A5", 5.883, 8.3475, 149.4282, 212.0265},
    {P::B4, "B4", 9.9375, 14.0715, 252.4125, 357.4161},
    {P::B5, "B5", 7.2345, 10.2157, 183.7563, 259.4788},
    {P::CSheet, "CSheet", 17, 22, 431.8, 558.8},
    {P::Custom, "Custom", 0, 0, 0, 0},
    {P::DSheet, "DSheet", 22, 34, 558.8, 863.6},
    {P::Env10, "Env10", 3.875, 8.875, 98.425, 225.425},
    {P::Env11, "Env11", 4.125, 9.5, 104.775, 241.3},
    {P::Env12, "Env12", 3.75, 11, 95.25, 279.4},
    {P::Env14, "Env14", 5, 11.5, 127, 292.1},
    {P::EnvB4, "EnvB4", 9.9375, 14.0317, 252.4125, 356.4052},
    {P::EnvB5, "EnvB5", 6.996, 9.9375, 177.6984, 252.4125},
    {P::EnvB6, "EnvB6", 6.996, 4.9687, 177.6984, 126.205},
    {P::EnvC3, "EnvC3", 12.879, 18.2055, 327.1266, 462.4197},
    {P::EnvC4, "EnvC4", 9.1027, 12.879, 231.2086, 327.1266},
    {P::EnvC5, "EnvC5", 6.4395, 9.1027, 163.5633, 231.2086},
    {P::EnvC6, "EnvC6", 4.5315, 6.4395, 115.1001, 163.5633},
    {P::EnvC65, "EnvC65", 4.5315, 9.1027, 115.1001, 231.2086},
    {P::EnvDL, "EnvDL", 4.3725, 8.745, 111.0615, 222.123},
    {P::EnvItaly, "EnvItaly", 4.3725, 9.1425, 111.0615, 232.2195},
    {P::EnvMonarch, "EnvMonarch", 3.875, 7.5, 98.425, 190.5},
    {P::EnvPersonal, "EnvPersonal", 3.625, 6.5, 92.075, 165.1},
    {P::ESheet, "ESheet", 34, 44, 863.6, 1117.6},
    {P::Executive, "Executive", 7.25, 10.5, 184.15, 266.7},
    {P::FanfoldStdGerman, "FanfoldStdGerman", 8.5, 13, 215.9, 330.2},
    {P::FanfoldUS, "FanfoldUS", 14.875, 11, 377.825, 279.4},
    {P::Folio, "Folio", 8.5, 13, 215.9, 330.2},
    {P::ISOB4, "ISOB4", 9.9375, 14.0317, 252.4125, 356.4052},
    {P::Ledger, "Ledger", 17, 11, 431.8, 279.4},
    {P::Legal, "Legal", 8.5, 14, 215.9, 355.6},
    {P::Letter, "Letter", 8.5, 11, 215.9, 279.4},
    {P::LetterSmall, "LetterSmall", 8.5, 11, 215.9, 279.4},
    {P::Note, "Note", 8.5, 11, 215.9, 279.4},
    {P::ps10X14, "ps10X14", 10, 14, 254, 355.6},
    {P::ps11X17, "ps11X17", 10, 17, 254, 431.8},
    {P::Quarto, "Quarto", 8.5462, 10.9312, 217.0735, 277.6525},
    {P::Statement, "Statement", 5.5, 8.5, 139.7, 215.9},
    {P::Tabloid, "Tabloid", 11, 17, 279.4, 431.8},
};

// The millimetre sizes as the conversion forms them: extended-precision product, kept as double.
double MM(double polegadas) {
  // 25.4L is a long double literal, not the double 25.4 widened, so for example 17 inches comes
  // out as exactly the double 431.8.
  return static_cast<double>(static_cast<long double>(polegadas) * 25.4L);
}

TEST(Papel, TableOfAll41Kinds) {
  // Checked first, so the table has neither fewer nor more rows than there are kinds.
  ASSERT_EQ(std::size(kTabela), static_cast<std::size_t>(kQuantidadePapeis));
  for (std::size_t i = 0; i < std::size(kTabela); ++i) {
    const TLinhaPapel& l = kTabela[i];
    SCOPED_TRACE(l.Nome);
    EXPECT_EQ(static_cast<std::size_t>(l.Papel), i);
    EXPECT_EQ(NomeMembro(InfoTXaTipoPapel(), static_cast<int>(l.Papel)), l.Nome);
    EXPECT_EQ(LarguraPapel(l.Papel), l.Largura);
    EXPECT_EQ(AlturaPapel(l.Papel), l.Altura);
    // Starting at -1 makes an output that TamanhoPapelMM leaves unwritten fail the comparisons
    // below.
    double altura = -1, largura = -1;
    // The outputs come height first, then width; in portrait the height is the inch Altura.
    TamanhoPapelMM(l.Papel, poRetrato, altura, largura);
    EXPECT_EQ(altura, MM(l.Altura));
    EXPECT_EQ(largura, MM(l.Largura));
    // A tolerance of 0.00005 is half a unit in the fourth decimal, so the rounded table value must
    // be the nearest four-decimal value.
    EXPECT_NEAR(altura, l.AlturaMM, 0.00005);
    EXPECT_NEAR(largura, l.LarguraMM, 0.00005);
    // Landscape swaps the two sizes: for A4 the height becomes MM(8.2677).
    TamanhoPapelMM(l.Papel, poPaisagem, altura, largura);
    EXPECT_EQ(altura, MM(l.Largura));
    EXPECT_EQ(largura, MM(l.Altura));
  }
}

TEST(Papel, MillimetresUseExtendedPrecision) {
  // 25.4 itself is held in extended precision: a product with the double 25.4, in either
  // precision, lands one step below these values.
  struct TCaso {
    double Polegadas, MM;
  } casos[] = {{17, 431.8}, {8.5, 215.9}, {14, 355.6}, {11.6929, 296.99966}, {10.9312, 277.65248}};
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Polegadas);
    EXPECT_EQ(PolegadasParaMM(c.Polegadas), c.MM);
  }
  // Widening the double 25.4 does not recover the long double constant, so this product misses
  // 431.8.
  EXPECT_NE(static_cast<double>(static_cast<long double>(17.0) * static_cast<long double>(25.4)),
            431.8);
  EXPECT_EQ(PolegadasParaMM(0), 0.0);
}

TEST(Papel, ValuesOutsideTheTables) {
  // Kinds run from 0 to 40, so 41 is the first value past the table; 255 is far past it.
  EXPECT_EQ(LarguraPapel(static_cast<P>(41)), 0.0);
  EXPECT_EQ(AlturaPapel(static_cast<P>(255)), 0.0);
  // All three report types share 3.78 units per millimetre; the value 3, one past them, gives 0.
  for (auto tipo : {trGrafico, trMatricial, trMatricialFita}) EXPECT_EQ(UnidadesPorMM(tipo), 3.78);
  EXPECT_EQ(UnidadesPorMM(static_cast<TloTipoRelatorio>(3)), 0.0);
}

class PapelLayout : public ::testing::Test {
 protected:
  // A layout built with a null owner, shared by each step of a test.
  TloLayout L{nullptr};
  void EsperaTamanho(double altura, double largura) {
    EXPECT_EQ(L.PagAlturaMM(), altura);
    EXPECT_EQ(L.PagLarguraMM(), largura);
  }
};

TEST_F(PapelLayout, KindAndOrientationSetBothSizes) {
  L.SetPapel(P::A4);
  EsperaTamanho(MM(11.6929), MM(8.2677));
  L.SetOrientacao(poPaisagem);
  EsperaTamanho(MM(8.2677), MM(11.6929));
  // Changing the kind keeps landscape, so ps11X17's 10 x 17 inches become a height of 10 and a
  // width of 17.
  L.SetPapel(P::ps11X17);  // keeps landscape
  EsperaTamanho(MM(10), MM(17));
  L.SetOrientacao(poRetrato);
  EsperaTamanho(MM(17), MM(10));
}

TEST_F(PapelLayout, SizesAreWritableOnlyOnCustom) {
  L.SetPapel(P::A4);
  // On a non-Custom kind the size setters leave the size computed from the table unchanged.
  L.SetPagAlturaMM(100);
  L.SetPagLarguraMM(50);
  EsperaTamanho(MM(11.6929), MM(8.2677));

  // Switching to Custom starts from 0 x 0; only then do the setters take effect.
  L.SetPapel(P::Custom);
  EsperaTamanho(0, 0);
  L.SetPagAlturaMM(100);
  L.SetPagLarguraMM(50);
  EsperaTamanho(100, 50);
  L.SetOrientacao(poPaisagem);  // a layout restarts Custom at 0 x 0
  EsperaTamanho(0, 0);
}

TEST_F(PapelLayout, SameValueRecomputesNothing) {
  // A3 (kind 0) and portrait already are a new layout's values, so neither call recomputes a size.
  L.SetPapel(P::A3);
  L.SetOrientacao(poRetrato);
  EsperaTamanho(0, 0);  // a new layout keeps 0 x 0

  L.SetPapel(P::Custom);
  L.SetPagAlturaMM(100);
  L.SetPagLarguraMM(50);
  // Setting Custom and portrait again changes no value, so the 100 x 50 written above survives.
  L.SetPapel(P::Custom);
  L.SetOrientacao(poRetrato);
  EsperaTamanho(100, 50);
}

// A file read replays Papel, Orientacao, PagAlturaMM, PagLarguraMM on a new layout, in that
// order unless the file says otherwise.
TEST_F(PapelLayout, ReplayingStoredValues) {
  // Writes replayed in order through GravaPropriedade; the integers are member indices: Papel 0 is
  // A3, 1 is A4, 7 is Custom, and Orientacao 1 is landscape.
  struct TCaso {
    const char* Nome;
    std::vector<std::pair<const char*, TValorPropriedade>> Escritas;
    double Altura, Largura;
  } casos[] = {
      {"A4 upright ignores stored sizes",
       {{"Papel", std::int64_t{1}},
        {"Orientacao", std::int64_t{0}},
        {"PagAlturaMM", 1.0L},
        {"PagLarguraMM", 2.0L}},
       MM(11.6929),
       MM(8.2677)},
      {"A3 upright changes nothing",
       {{"Papel", std::int64_t{0}}, {"Orientacao", std::int64_t{0}}, {"PagAlturaMM", 1.0L}},
       0,
       0},
      {"A3 landscape",
       {{"Papel", std::int64_t{0}}, {"Orientacao", std::int64_t{1}}},
       MM(11.8075),
       MM(16.695)},
      {"Custom takes stored sizes",
       {{"Papel", std::int64_t{7}},
        {"Orientacao", std::int64_t{1}},
        {"PagAlturaMM", 100.0L},
        {"PagLarguraMM", 50.0L}},
       100,
       50},
      {"sizes before the paper are lost",
       {{"PagAlturaMM", 100.0L}, {"PagLarguraMM", 50.0L}, {"Papel", std::int64_t{7}}},
       0,
       0},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Nome);
    // A fresh layout per case, so no case sees another's paper or sizes.
    TloLayout l(nullptr);
    for (const auto& [caminho, valor] : c.Escritas) GravaPropriedade(l, caminho, valor);
    EXPECT_EQ(l.PagAlturaMM(), c.Altura);
    EXPECT_EQ(l.PagLarguraMM(), c.Largura);
  }
}

}  // namespace
}  // namespace quadrel
