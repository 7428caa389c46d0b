/*
 * Checks the report component's defaults and how paper, orientation and custom sizes set the page
 * size in millimetres and in units. It also checks how an open page picture is rebuilt or resized
 * when those change, how page files are deleted, and which properties are published and written
 * through setters. A stub picture logs each call made on it as text, so a test can compare the
 * order of a rebuild as a list of strings.
 */
#include "render/Relatorio.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "model/Propriedades.h"

namespace quadrel {
namespace {

TEST(Relatorio, ComponenteNovo) {
  // A new component reports A4 portrait. The millimetre sizes are compared as stored doubles and
  // the unit sizes as integers, at about 3.78 units per millimetre (1123 over 296.99966).
  TXaRelatorio r(nullptr);
  EXPECT_EQ(r.Papel(), TXaTipoPapel::A4);
  EXPECT_EQ(r.Orientacao(), poRetrato);
  EXPECT_DOUBLE_EQ(r.PagAlturaMM(), 296.99966);
  EXPECT_DOUBLE_EQ(r.PagLarguraMM(), 209.99958);
  EXPECT_EQ(r.AlturaUnidades(), 1123);
  EXPECT_EQ(r.LarguraUnidades(), 794);
  EXPECT_EQ(r.Tipo, trGrafico);
  // -1 means there is no current page, and with no page open there is no canvas either.
  EXPECT_EQ(r.PaginaAtual, -1);
  EXPECT_FALSE(r.PaginaAberta());
  EXPECT_EQ(r.CanvasPagina(), nullptr);
  EXPECT_TRUE(r.MostraNaTela);
  EXPECT_FALSE(r.IniciaPython);
  EXPECT_EQ(r.CodigosControle.Fonte5cpi, "27 80 18 14");
  EXPECT_EQ(r.CodigosControle.EntreLinhasDiv, 216);
  EXPECT_TRUE(r.Paginas.empty());
  EXPECT_TRUE(r.ListaRAW.empty());
}

TEST(Relatorio, PapelOrientacaoEPersonalizado) {
  TXaRelatorio r(nullptr);
  // Landscape swaps both the unit sizes and the millimetre sizes.
  r.SetOrientacao(poPaisagem);
  EXPECT_EQ(r.AlturaUnidades(), 794);
  EXPECT_EQ(r.LarguraUnidades(), 1123);
  EXPECT_DOUBLE_EQ(r.PagAlturaMM(), 209.99958);

  r.SetPagAlturaMM(100);  // ignored unless Custom
  EXPECT_DOUBLE_EQ(r.PagAlturaMM(), 209.99958);

  // Custom keeps the sizes, unlike a layout, and only then are the sizes writable.
  r.SetPapel(TXaTipoPapel::Custom);
  EXPECT_DOUBLE_EQ(r.PagAlturaMM(), 209.99958);
  EXPECT_EQ(r.AlturaUnidades(), 794);
  r.SetPagAlturaMM(100);
  r.SetPagLarguraMM(50);
  // 100 mm and 50 mm give 378 and 189 units, the same ratio as the A4 sizes.
  EXPECT_EQ(r.AlturaUnidades(), 378);
  EXPECT_EQ(r.LarguraUnidades(), 189);
  // On Custom paper, going back to portrait leaves height 100 and width 50 as written rather than
  // swapping them.
  r.SetOrientacao(poRetrato);
  EXPECT_DOUBLE_EQ(r.PagAlturaMM(), 100);
  EXPECT_DOUBLE_EQ(r.PagLarguraMM(), 50);

  // Choosing a named paper again replaces the custom sizes with that paper's own, here width 254
  // and height 431.8 mm in portrait.
  r.SetPapel(TXaTipoPapel::ps11X17);
  EXPECT_DOUBLE_EQ(r.PagLarguraMM(), 254);
  EXPECT_DOUBLE_EQ(r.PagAlturaMM(), 431.8);
  EXPECT_EQ(r.AlturaUnidades(), 1632);  // 1632.204
}

// Records what is done to the page picture and to its surfaces.
struct TRegistroImagem {
  // Each call in order, written as text, so a test can compare the whole sequence at once.
  std::vector<std::string> Chamadas;
  // The last unit sizes set, read back through the picture's getters.
  int Altura = 0, Largura = 0;
};

// Picture stub that logs into a record held by the test, which outlives the component that owns
// the stub. Surfaces it opens come from an empty picture, so drawing on them still works.
class TImagemTeste : public IImagemPagina {
 public:
  explicit TImagemTeste(TRegistroImagem& r) : R(r) {}
  void Limpa() override { R.Chamadas.push_back("Limpa"); }
  void DefineTamanhoMM(double a, double l) override {
    R.Chamadas.push_back("MM " + std::to_string(int(a)) + " " + std::to_string(int(l)));
  }
  void DefineAlturaUnidades(int a) override {
    R.Altura = a;
    R.Chamadas.push_back("Altura " + std::to_string(a));
  }
  void DefineLarguraUnidades(int l) override {
    R.Largura = l;
    R.Chamadas.push_back("Largura " + std::to_string(l));
  }
  int AlturaUnidades() const override { return R.Altura; }
  int LarguraUnidades() const override { return R.Largura; }
  std::unique_ptr<ISuperficiePagina> AbreSuperficie() override {
    R.Chamadas.push_back("AbreSuperficie");
    return CriaImagemPaginaVazia()->AbreSuperficie();
  }
  TRegistroImagem& R;
};

TEST(Relatorio, MudancaDePapelComPaginaAbertaRecomecaComAsMesmasFerramentas) {
  TRegistroImagem reg;
  // The component takes ownership of the stub, so the test keeps only the record.
  TXaRelatorio r(nullptr, std::make_unique<TImagemTeste>(reg));
  r.AbrePagina();
  ASSERT_NE(r.CanvasPagina(), nullptr);
  r.CanvasPagina()->DefineCaneta(psDot, 3, 0x123456);
  TDescricaoFonte fonte;
  fonte.Face = "Tahoma";
  fonte.Altura = -13;
  r.CanvasPagina()->DefineFonte(fonte);
  // The pen and font set on the first surface are captured to check that the rebuilt surface
  // carries them over.
  const TFerramentasDesenho antes = r.CanvasPagina()->Ferramentas();
  reg.Chamadas.clear();

  // Changing orientation with a page open clears the picture, sets its millimetres, then height
  // and width in units, and opens a new surface. The stub cuts the logged millimetre pair to whole
  // numbers.
  r.SetOrientacao(poPaisagem);
  EXPECT_EQ(reg.Chamadas, (std::vector<std::string>{"Limpa", "MM 0 0", "Altura 794", "Largura 1123",
                                                    "AbreSuperficie"}));
  ASSERT_NE(r.CanvasPagina(), nullptr);
  EXPECT_EQ(r.CanvasPagina()->Ferramentas(), antes);

  // On Custom paper a size write resizes the open picture without clearing it.
  r.SetPapel(TXaTipoPapel::Custom);
  reg.Chamadas.clear();
  r.SetPagAlturaMM(100);
  // Only the height call is made: there is no Limpa and no new surface.
  EXPECT_EQ(reg.Chamadas, std::vector<std::string>{"Altura 378"});
  r.FechaPagina();
  // After FechaPagina the width write changes the component but not the picture, which keeps the
  // landscape width.
  r.SetPagLarguraMM(50);
  EXPECT_EQ(reg.Altura, 378);
  EXPECT_EQ(reg.Largura, 1123);  // no page open: the picture is left alone
}

// Files listed in Paginas are removed, while a missing file and a directory are passed over
// without failing. The list and the current page are reset either way.
TEST(Relatorio, LimpaPaginasApagaOsArquivosQueExistem) {
  const auto pasta =
      std::filesystem::temp_directory_path() / ("quadrel_paginas_" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta / "uma_pasta");
  const std::string p1 = (pasta / "p1.emf").string(), p2 = (pasta / "p2.emf").string();
  std::ofstream(p1) << "x";
  std::ofstream(p2) << "x";
  {
    TXaRelatorio r(nullptr);
    // Three entries: a real file, a name that does not exist and a directory.
    r.Paginas = {{p1}, {(pasta / "sumiu.emf").string()}, {(pasta / "uma_pasta").string()}};
    r.PaginaAtual = 2;
    r.LimpaPaginas();
    EXPECT_TRUE(r.Paginas.empty());
    EXPECT_EQ(r.PaginaAtual, -1);
    EXPECT_FALSE(std::filesystem::exists(p1));
    EXPECT_TRUE(std::filesystem::is_directory(pasta / "uma_pasta"));

    r.Paginas = {{p2}};  // the destructor deletes these too
    // A RAW list entry is added so destruction also happens with a non-empty ListaRAW.
    r.ListaRAW.push_back(std::make_unique<TItemListaRAW>());
  }
  EXPECT_FALSE(std::filesystem::exists(p2));
  // Removes the folder and whatever is left in it, the kept directory included.
  std::filesystem::remove_all(pasta);
}

TEST(Relatorio, PropriedadesPublicadas) {
  TXaRelatorio r(nullptr);
  std::vector<std::string> nomes;
  // The names come out in this order, the two base properties first and then the component's own.
  for (const TPropriedade& p : PropriedadesDe(r)) nomes.push_back(p.Nome);
  EXPECT_EQ(nomes, (std::vector<std::string>{"Name", "Tag", "Papel", "Orientacao", "PagAlturaMM",
                                             "PagLarguraMM", "Tipo", "CodigosControle",
                                             "MostraNaTela", "IniciaPython"}));
  const TPropriedade* mostra = ProcuraPropriedade(r, "MostraNaTela");
  ASSERT_NE(mostra, nullptr);
  // MostraNaTela publishes a default of 1, matching the true it starts with.
  EXPECT_TRUE(mostra->TemPadrao);
  EXPECT_EQ(mostra->Padrao, 1);

  // Writes go through the component's own setters.
  GravaPropriedade(r, "Orientacao", std::int64_t{poPaisagem});
  // The landscape width of 1123 units shows that the setter's side effect took place.
  EXPECT_EQ(r.LarguraUnidades(), 1123);
  // A dotted name reaches a field of the nested control-code record.
  GravaPropriedade(r, "CodigosControle.SaltoPagina", std::string("12 13"));
  EXPECT_EQ(r.CodigosControle.SaltoPagina, "12 13");
  // Real-valued properties are read back as long double.
  EXPECT_EQ(std::get<long double>(LePropriedade(r, "PagAlturaMM")), r.PagAlturaMM());
}

}  // namespace
}  // namespace quadrel
