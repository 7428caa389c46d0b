/*
 * Tests the property layer that lets code and files reach an object's fields by name. The tests
 * build a layout, a section and an item, then cover each class's property list in declared order
 * and sorted by name. They check each property's kind, type table, default and stored flag. They
 * also cover reads and writes by dotted, case-insensitive paths, including how values are narrowed
 * or widened. Further checks show that writes go through the objects' setters, that string-list
 * lines travel as one text, and that bad paths or values give exact error messages without
 * changing anything. The last test covers the type tables that name enum and set members.
 */
#include "model/Propriedades.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "MensagemErro.h"
#include "model/Layout.h"

namespace quadrel {
namespace {

using enum TTipoPropriedade;

// Two overloads, for a list of properties and a list of pointers to them, each reduced to its
// names in list order.
std::vector<std::string> Nomes(const std::vector<TPropriedade>& lista) {
  std::vector<std::string> nomes;
  for (const TPropriedade& p : lista) nomes.emplace_back(p.Nome);
  return nomes;
}

std::vector<std::string> Nomes(const std::vector<const TPropriedade*>& lista) {
  std::vector<std::string> nomes;
  for (const TPropriedade* p : lista) nomes.emplace_back(p->Nome);
  return nomes;
}

// Members initialize in declaration order, so the layout exists before the section is given it,
// and the section before the item.
struct TArvore {
  std::unique_ptr<TloLayout> Layout = std::make_unique<TloLayout>(nullptr);
  TloSessao* Sessao = new TloSessao(Layout.get());
  TItemLayout* Item = new TItemLayout(Sessao);
};

TEST(Propriedades, ListsEveryClassInDeclaredOrder) {
  TArvore a;
  using V = std::vector<std::string>;
  // Components start with Name and Tag; sub-objects such as CodigosControle appear as single
  // entries.
  EXPECT_EQ(
      Nomes(PropriedadesDe(*a.Layout)),
      (V{"Name", "Tag", "Nome", "Tipo", "Variaveis", "CodigosControle", "Papel", "Orientacao",
         "PagAlturaMM", "PagLarguraMM", "MostraNaTela", "MargemSuperiorMM", "MargemEsquerdaMM"}));
  EXPECT_EQ(Nomes(PropriedadesDe(*a.Sessao)), (V{"Name", "Tag", "Nome"}));
  EXPECT_EQ(Nomes(PropriedadesDe(*a.Item)),
            (V{"Name", "Tag", "Posicao", "Texto", "Linhas", "Imagem"}));
  EXPECT_EQ(Nomes(PropriedadesDe(a.Item->Posicao)), (V{"Top", "Left", "Bottom", "Right"}));
  EXPECT_EQ(Nomes(PropriedadesDe(a.Item->Texto)),
            (V{"AlinhamentoHorizontal", "AlinhamentoVertical", "TextoVariavel", "Fonte", "FonteRAW",
               "CaracterInicial", "WordWrap", "WordWrapCtrlEnter", "SaltoLinhaMM", "Mascara",
               "AnguloTexto"}));
  EXPECT_EQ(Nomes(PropriedadesDe(a.Item->Texto.FonteRAW)), (V{"Tamanho", "Estilo"}));
  EXPECT_EQ(Nomes(PropriedadesDe(a.Item->Linhas)),
            (V{"Linha", "Espessura", "CorDaLinha", "RoundRect"}));
  EXPECT_EQ(Nomes(PropriedadesDe(a.Item->Imagem)), (V{"Imagem"}));
  EXPECT_EQ(Nomes(PropriedadesDe(a.Item->Texto.Fonte)),
            (V{"Charset", "Color", "Height", "Name", "Pitch", "Size", "Style"}));
  EXPECT_EQ(
      Nomes(PropriedadesDe(a.Layout->CodigosControle)),
      (V{"Inicializacao",  "Finalizacao",    "Fonte5cpi",       "Fonte6cpi",       "Fonte10cpi",
         "Fonte12cpi",     "Fonte17cpi",     "Fonte20cpi",      "AtivaNegrito",    "DesatNegrito",
         "AtivaItalico",   "DesatItalico",   "AtivaSublinhado", "DesatSublinhado", "AtivaRiscado",
         "DesatRiscado",   "SaltoPagina",    "RetornoCarro",    "SaltoLinha",      "EntreLinhas",
         "EntreLinhasDiv", "EntreLinhasTipo"}));
  // The variable list has no listed properties; its lines are reached through the Strings path
  // instead.
  EXPECT_TRUE(PropriedadesDe(a.Layout->Variaveis).empty());
}

TEST(Propriedades, SortsByNameIgnoringCase) {
  TArvore a;
  // Case-blind order puts Name before Nome ('a' before 'o') and PagLarguraMM before Papel ('g'
  // before 'p').
  EXPECT_EQ(Nomes(PropriedadesPorNome(*a.Layout)),
            (std::vector<std::string>{"CodigosControle", "MargemEsquerdaMM", "MargemSuperiorMM",
                                      "MostraNaTela", "Name", "Nome", "Orientacao", "PagAlturaMM",
                                      "PagLarguraMM", "Papel", "Tag", "Tipo", "Variaveis"}));
  EXPECT_EQ(
      Nomes(PropriedadesPorNome(a.Item->Texto.Fonte)),
      (std::vector<std::string>{"Charset", "Color", "Height", "Name", "Pitch", "Size", "Style"}));
}

// Kind, type table and declared default of every property that has one of them.
TEST(Propriedades, KindsAndDeclaredDefaults) {
  TArvore a;
  struct TCaso {
    TPersistent* Objeto;
    const char* Nome;
    TTipoPropriedade Tipo;
    const TInfoTipo* Info;
    bool TemPadrao;
    std::int64_t Padrao;
    // False where a property is not written to files: the layout's Name and the font's Size below.
    bool Armazenada;
  };
  TFont& f = a.Item->Texto.Fonte;
  const TCaso casos[] = {
      {a.Layout.get(), "Name", tpString, nullptr, false, 0, false},
      {a.Layout.get(), "Tag", tpInteiro, nullptr, true, 0, true},
      {a.Layout.get(), "Tipo", tpEnumeracao, &InfoTloTipoRelatorio(), false, 0, true},
      {a.Layout.get(), "Variaveis", tpStringList, nullptr, false, 0, true},
      {a.Layout.get(), "CodigosControle", tpSubObjeto, nullptr, false, 0, true},
      {a.Layout.get(), "Papel", tpEnumeracao, &InfoTXaTipoPapel(), false, 0, true},
      {a.Layout.get(), "Orientacao", tpEnumeracao, &InfoTXaOrientacao(), false, 0, true},
      {a.Layout.get(), "PagAlturaMM", tpDouble, nullptr, false, 0, true},
      {a.Layout.get(), "MostraNaTela", tpBooleano, &InfoBoolean(), true, 1, true},
      {&a.Item->Texto, "AlinhamentoHorizontal", tpEnumeracao, &InfoTAlignment(), true, 0, true},
      {&a.Item->Texto, "AlinhamentoVertical", tpEnumeracao, &InfoTloAlinhamentoVertical(), false, 0,
       true},
      {&a.Item->Texto, "CaracterInicial", tpInteiro, nullptr, false, 0, true},
      {&a.Item->Texto, "WordWrap", tpBooleano, &InfoBoolean(), false, 0, true},
      {&a.Item->Texto, "AnguloTexto", tpExtended, nullptr, false, 0, true},
      {&a.Item->Texto.FonteRAW, "Tamanho", tpEnumeracao, &InfoTloTamanhoFonteRAW(), true, 0, true},
      {&a.Item->Texto.FonteRAW, "Estilo", tpConjunto, &InfoTFontStyles(), true, 0, true},
      {&a.Item->Linhas, "Linha", tpEnumeracao, &InfoTPenStyle(), true, 0, true},
      {&a.Item->Linhas, "Espessura", tpInteiro, nullptr, true, 0, true},
      {&a.Item->Linhas, "CorDaLinha", tpCor, nullptr, true, 0, true},
      {&a.Item->Linhas, "RoundRect", tpBooleano, &InfoBoolean(), true, 0, true},
      {&f, "Charset", tpCharset, nullptr, false, 0, true},
      {&f, "Color", tpCor, nullptr, false, 0, true},
      {&f, "Height", tpInteiro, nullptr, false, 0, true},
      {&f, "Pitch", tpEnumeracao, &InfoTFontPitch(), true, 0, true},
      {&f, "Size", tpInteiro, nullptr, false, 0, false},
      {&f, "Style", tpConjunto, &InfoTFontStyles(), false, 0, true},
      {&a.Layout->CodigosControle, "EntreLinhasDiv", tpByte, nullptr, false, 0, true},
      {&a.Layout->CodigosControle, "EntreLinhasTipo", tpEnumeracao, &InfoTloTipoSaltoLinha(), false,
       0, true},
  };
  // The lambda confines ASSERT_NE's early return to one case, so a missing property does not skip
  // the rest.
  for (const TCaso& c : casos)
    [&] {
      SCOPED_TRACE(c.Nome);
      const TPropriedade* p = ProcuraPropriedade(*c.Objeto, c.Nome);
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->Tipo, c.Tipo);
      EXPECT_EQ(p->InfoTipo, c.Info);
      EXPECT_EQ(p->TemPadrao, c.TemPadrao);
      // Padrao is held as an integer for every kind: MostraNaTela's default true is 1.
      EXPECT_EQ(p->Padrao, c.Padrao);
      EXPECT_EQ(p->Armazenada, c.Armazenada);
    }();
}

TEST(Propriedades, ReadsAndWritesByDottedPathIgnoringCase) {
  TArvore a;
  TItemLayout& item = *a.Item;
  // Each segment of the path is matched without regard to case, as is the whole TAG read below.
  GravaPropriedade(item, "texto.fonte.NAME", std::string("Courier New"));
  EXPECT_EQ(item.Texto.Fonte.Name(), "Courier New");
  EXPECT_EQ(LePropriedade(item, "Texto.Fonte.Name"), TValorPropriedade(std::string("Courier New")));

  GravaPropriedade(item, "Posicao.Top", std::int64_t{12});  // integers are taken as reals
  GravaPropriedade(item, "Posicao.Left", 3.25L);
  EXPECT_EQ(item.Posicao.Top, 12.0);
  EXPECT_EQ(LePropriedade(item, "Posicao.Left"), TValorPropriedade(3.25L));

  GravaPropriedade(*a.Layout, "CodigosControle.Fonte5cpi", std::string("27 1"));
  EXPECT_EQ(a.Layout->CodigosControle.Fonte5cpi, "27 1");
  GravaPropriedade(*a.Layout, "CodigosControle.EntreLinhasDiv", std::int64_t{300});
  // 300 in a byte property keeps 300 mod 256 = 44.
  EXPECT_EQ(a.Layout->CodigosControle.EntreLinhasDiv, 44);  // low 8 bits

  GravaPropriedade(item, "Texto.Fonte.Color", std::int64_t{0xFF000008});
  EXPECT_EQ(item.Texto.Fonte.Color, clWindowText);  // low 32 bits, as a hex literal gives them
  GravaPropriedade(item, "Texto.Fonte.Charset", std::int64_t{0x1CC});
  // Charset likewise keeps the low byte: 0x1CC gives 0xCC.
  EXPECT_EQ(item.Texto.Fonte.Charset, 0xCC);

  GravaPropriedade(item, "Texto.FonteRAW.Estilo",
                   std::int64_t{EstiloDe(fsBold) | EstiloDe(fsUnderline)});
  // A set is an integer of member bits: fsBold is bit 0 and fsUnderline bit 2, so 1 | 4 reads back
  // as 5.
  EXPECT_EQ(LePropriedade(item, "Texto.FonteRAW.Estilo"), TValorPropriedade(std::int64_t{5}));
  GravaPropriedade(item, "Texto.AnguloTexto", 0.1L);
  EXPECT_EQ(item.Texto.AnguloTexto, 0.1L);  // kept with extended precision
  GravaPropriedade(item, "Texto.SaltoLinhaMM", 0.1L);
  EXPECT_EQ(item.Texto.SaltoLinhaMM, 0.1);  // rounded to double

  GravaPropriedade(item, "Texto.Fonte.Size", std::int64_t{10});
  // Writing Size is seen through Height, which shows that it reaches the font's own setter.
  EXPECT_EQ(item.Texto.Fonte.Height(), -13);
  GravaPropriedade(item, "Tag", std::int64_t{-7});
  EXPECT_EQ(LePropriedade(item, "TAG"), TValorPropriedade(std::int64_t{-7}));
}

TEST(Propriedades, WritesGoThroughTheSetters) {
  TArvore a;
  TloLayout& l = *a.Layout;
  GravaPropriedade(l, "PagAlturaMM", 100.0L);  // ignored unless the paper is Custom
  EXPECT_EQ(l.PagAlturaMM(), 0.0);
  GravaPropriedade(l, "Papel", std::int64_t{static_cast<int>(TXaTipoPapel::A4)});
  // A4 portrait: 11.6929 * 25.4 = 296.99966.
  EXPECT_EQ(l.PagAlturaMM(), 296.99966);
  GravaPropriedade(l, "Orientacao", std::int64_t{poPaisagem});
  // Landscape makes the height A4's width, 8.2677 * 25.4 = 209.99958, which reads back as a long
  // double.
  EXPECT_DOUBLE_EQ(static_cast<double>(std::get<long double>(LePropriedade(l, "PagAlturaMM"))),
                   209.99958);

  GravaPropriedade(a.Item->Texto.Fonte, "Name", std::string());
  // An empty name does not stick: the font reports "MS Sans Serif" afterwards.
  EXPECT_EQ(a.Item->Texto.Fonte.Name(), "MS Sans Serif");

  new TloSessao(&l);
  // The new section is the layout's second component; it is named so that the rename below
  // collides with it.
  l.Components(1)->SetName("Outra");
  EXPECT_THROW(
      {
        try {
          // "outra" differs from "Outra" only in case, and still collides.
          GravaPropriedade(*a.Sessao, "Name", std::string("outra"));
        } catch (const EErro& e) {
          EXPECT_STREQ(e.what(), "A component named outra already exists");
          // Rethrown so EXPECT_THROW still sees the error after its message has been checked.
          throw;
        }
      },
      EErro);
  // The failed rename leaves the section's name empty.
  EXPECT_EQ(a.Sessao->Name(), "");
}

TEST(Propriedades, StringListLinesTravelAsText) {
  TArvore a;
  // The text is split at CR LF into lines; the final CR LF does not add an empty line.
  GravaPropriedade(*a.Layout, "Variaveis.Strings", std::string("a=1\r\nb=2\r\n"));
  EXPECT_EQ(a.Layout->Variaveis.Linhas, (std::vector<std::string>{"a=1", "b=2"}));
  const TAlvoPropriedade alvo = ResolveCaminho(*a.Layout, "variaveis.strings");
  EXPECT_EQ(alvo.Objeto, &a.Layout->Variaveis);
  EXPECT_EQ(alvo.Propriedade->Tipo, tpLinhas);
  // Reading back rejoins the lines, ending each with CR LF.
  EXPECT_EQ(LePropriedade(*a.Layout, "Variaveis.Strings"),
            TValorPropriedade(std::string("a=1\r\nb=2\r\n")));
}

using teste::MensagemDe;

TEST(Propriedades, PathAndValueErrors) {
  TArvore a;
  TItemLayout& item = *a.Item;
  const auto grava = [&](const char* caminho, TValorPropriedade v) {
    return MensagemDe([&] { GravaPropriedade(item, caminho, v); });
  };
  EXPECT_EQ(grava("Texto.Fonte.Nome", std::string("x")), "Property Nome does not exist");
  EXPECT_EQ(grava("Textos.Fonte.Name", std::string("x")), "Property Textos does not exist");
  // TextoVariavel is not a sub-object, so a path cannot continue through it.
  EXPECT_EQ(grava("Texto.TextoVariavel.Name", std::string("x")), "Invalid property path");
  // An empty segment is looked up as a property with an empty name.
  EXPECT_EQ(grava("Texto..Name", std::string("x")), "Property  does not exist");
  EXPECT_EQ(grava("Texto.Strings", std::string("x")), "Property Strings does not exist");
  // A sub-object as a whole can neither be written nor, as below, read.
  EXPECT_EQ(grava("Texto", std::string("x")), "Invalid property value");
  EXPECT_EQ(grava("Texto.TextoVariavel", std::int64_t{1}), "Invalid property value");
  EXPECT_EQ(grava("Posicao.Top", std::string("1")), "Invalid property value");
  // A real is refused where an integer is expected, although integers are accepted for reals.
  EXPECT_EQ(grava("Texto.CaracterInicial", 1.5L), "Invalid property value");
  EXPECT_EQ(grava("Texto.AlinhamentoHorizontal", std::int64_t{3}), "Invalid property value");
  EXPECT_EQ(grava("Texto.AlinhamentoHorizontal", std::int64_t{-1}), "Invalid property value");
  EXPECT_EQ(grava("Texto.WordWrap", std::int64_t{2}), "Invalid property value");
  // Bit 4 lies beyond the four font-style bits.
  EXPECT_EQ(grava("Texto.Fonte.Style", std::int64_t{16}), "Invalid property value");
  EXPECT_EQ(MensagemDe([&] { LePropriedade(item, "Texto"); }), "Invalid property value");
  // After a failed write the field keeps its earlier value.
  EXPECT_EQ(item.Texto.AlinhamentoHorizontal, taLeftJustify);  // failed writes change nothing
  EXPECT_EQ(item.Texto.Fonte.Style, 0);
}

TEST(InfoTipo, NamesMembersAndSets) {
  EXPECT_EQ(InfoTXaTipoPapel().Membros.size(), 41u);
  EXPECT_EQ(NomeMembro(InfoTXaTipoPapel(), 7), "Custom");
  EXPECT_EQ(NomeMembro(InfoTXaTipoPapel(), 40), "Tabloid");
  EXPECT_EQ(NomeMembro(InfoTloTamanhoFonteRAW(), 5), "tf5cpi");
  // An index beyond the members is named by its number.
  EXPECT_EQ(NomeMembro(InfoTAlignment(), 9), "9");
  // Member lookup ignores case and gives -1 when the name is missing.
  EXPECT_EQ(ProcuraMembro(InfoTXaTipoPapel(), "ps11x17"), 37);
  EXPECT_EQ(ProcuraMembro(InfoBoolean(), "TRUE"), 1);
  EXPECT_EQ(ProcuraMembro(InfoTPenStyle(), "psNada"), -1);
  EXPECT_EQ(TextoConjunto(InfoTFontStyles(), 0), "[]");
  // 0b1011 sets bits 0, 1 and 3, listed in member order inside brackets.
  EXPECT_EQ(TextoConjunto(InfoTFontStyles(), 0b1011), "[fsBold, fsItalic, fsStrikeOut]");
  EXPECT_STREQ(InfoTFontStyles().Nome, "TFontStyles");
  EXPECT_STREQ(InfoTFontStyle().Nome, "TFontStyle");
}

}  // namespace
}  // namespace quadrel
