/*
 * Drives DesenhaItemGrafico against a recording surface and checks the operations it records.
 * These cover the frame and its pen, where each text line starts for every alignment and angle,
 * which text is drawn after evaluation, masks and the starting character, barcodes, and image
 * lookup in folders. The recording surface draws glyphs 10 units wide and 20 high, and 1 mm is
 * 3.78 units, so every expected coordinate can be worked out by hand. TCena builds one item of 100
 * by 50 mm, and Desenha returns the height in mm the text takes, one line step per line.
 */
#include "render/ItemGrafico.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "render/CodigoBarras.h"
#include "render/SuperficieGravacao.h"
#include "util/Erro.h"

namespace quadrel {
namespace {

// A line step of exactly 20 drawing units, the recording surface's glyph height.
constexpr double kSalto20 = 20 / 3.78;

// One item in one section, 100 by 50 mm, with a line step equal to the glyph height so that lines
// stack exactly 20 units apart.
struct TCena {
  TloLayout layout{nullptr};
  TloSessao* sessao = new TloSessao(&layout);
  TItemLayout* item = new TItemLayout(sessao);
  TSuperficieGravacao sup;  // glyphs 10 wide, 20 high

  // 0, 0, 100, 50 mm is 0, 0, 378, 189 drawing units.
  TCena() {
    item->Posicao.Right = 100;
    item->Posicao.Bottom = 50;
    item->Texto.SaltoLinhaMM = kSalto20;
  }
  // Draws with no vertical offset; the default context has empty program and layout folders.
  double Desenha(bool avalia = false, const TContextoDesenho& ctx = {"", ""}) {
    return DesenhaItemGrafico(*item, sup, avalia, 0, ctx);
  }
  // Picks out the recorded operations of one kind, in the order they were recorded.
  std::vector<TOperacaoGravada> Ops(TTipoOperacao tipo) const {
    std::vector<TOperacaoGravada> r;
    for (const auto& op : sup.Operacoes)
      if (op.Tipo == tipo) r.push_back(op);
    return r;
  }
};

// The 2 mm offset moves only the vertical edges. Top 22 mm is 83.16 units and bottom 32 mm is
// 120.96, rounded to 83 and 121, while the left edge of 37.8 rounds to 38. The empty brush is
// recorded first, before the rectangle.
TEST(ItemGrafico, RetanguloEmUnidadesComDeslocamentoEPincelVazioPrimeiro) {
  TCena c;
  c.item->Posicao = {};
  c.item->Posicao.Left = 10;    // 37.8
  c.item->Posicao.Top = 20;     // with 2 mm of offset: 83.16
  c.item->Posicao.Right = 50;   // 189
  c.item->Posicao.Bottom = 30;  // with offset: 120.96
  c.item->Linhas.Espessura = 1;
  DesenhaItemGrafico(*c.item, c.sup, false, 2, {"", ""});
  ASSERT_FALSE(c.sup.Operacoes.empty());
  EXPECT_EQ(c.sup.Operacoes[0].Tipo, toPincelVazio);
  ASSERT_EQ(c.Ops(toRetangulo).size(), 1u);
  EXPECT_EQ(c.Ops(toRetangulo)[0].Retangulo, (TRetangulo{38, 83, 189, 121}));
}

// A thickness above zero draws one frame with the item's pen and insets the text clip by that
// thickness on every side: 3 turns 0, 0, 378, 189 into 3, 3, 375, 186. A zero height or width
// draws a line instead, ignoring RoundRect, and the clip's inset edges cross, as in a bottom of
// -3. Zero draws no frame and sets no pen. A negative thickness also draws none, but it still
// moves the clip, outward by 2.
TEST(ItemGrafico, MolduraLinhaERecuoDoTexto) {
  struct Caso {
    const char* nome;
    double bottom, right;
    int espessura;
    bool arredondado;
    TTipoOperacao forma;  // toPincelVazio: no frame
    TRetangulo figura;    // the shape, or the line's two points as Left/Top and Right/Bottom
    TRetangulo recorte;
  } casos[] = {
      {"sem moldura", 50, 100, 0, true, toPincelVazio, {}, {0, 0, 378, 189}},
      {"retangulo", 50, 100, 3, false, toRetangulo, {0, 0, 378, 189}, {3, 3, 375, 186}},
      {"arredondado", 50, 100, 3, true, toRetanguloArredondado, {0, 0, 378, 189}, {3, 3, 375, 186}},
      {"linha horizontal", 0, 100, 3, true, toLinha, {0, 0, 378, 0}, {3, 3, 375, -3}},
      {"linha vertical", 50, 0, 2, true, toLinha, {0, 0, 0, 189}, {2, 2, -2, 187}},
      {"espessura negativa", 50, 100, -2, false, toPincelVazio, {}, {-2, -2, 380, 191}},
  };
  // Each case runs in a lambda so that a failing ASSERT ends only that case.
  for (const Caso& k : casos)
    [&] {
      SCOPED_TRACE(k.nome);
      TCena c;
      c.item->Posicao.Bottom = k.bottom;
      c.item->Posicao.Right = k.right;
      c.item->Linhas = {};
      c.item->Linhas.Espessura = k.espessura;
      c.item->Linhas.RoundRect = k.arredondado;
      c.item->Linhas.Linha = psDash;
      c.item->Linhas.CorDaLinha = 0x0000FF;
      c.item->Texto.TextoVariavel = "X";
      c.item->Texto.AlinhamentoVertical = avSuperior;
      c.Desenha();
      std::vector<TOperacaoGravada> formas;
      for (auto t : {toLinha, toRetangulo, toRetanguloArredondado})
        for (const auto& op : c.Ops(t)) formas.push_back(op);
      // toPincelVazio in a case marks an item with no frame.
      if (k.forma == toPincelVazio) {
        EXPECT_TRUE(formas.empty()) << k.nome;
        EXPECT_TRUE(c.Ops(toCaneta).empty()) << k.nome;
      } else {
        ASSERT_EQ(formas.size(), 1u) << k.nome;
        const TOperacaoGravada& f = formas[0];
        EXPECT_EQ(f.Tipo, k.forma) << k.nome;
        EXPECT_EQ(f.Caneta, (TCanetaGravada{psDash, k.espessura, 0x0000FF})) << k.nome;
        if (f.Tipo == toLinha) {
          EXPECT_EQ(f.De, (TPonto{k.figura.Left, k.figura.Top})) << k.nome;
          EXPECT_EQ(f.Para, (TPonto{k.figura.Right, k.figura.Bottom})) << k.nome;
        } else {
          EXPECT_EQ(f.Retangulo, k.figura) << k.nome;
        }
        if (f.Tipo == toRetanguloArredondado) {
          // Rounded corners are 10 by 10 units.
          EXPECT_EQ(f.Canto, (TTamanho{10, 10}));
        }
      }
      ASSERT_EQ(c.Ops(toTexto).size(), 1u) << k.nome;
      EXPECT_EQ(c.Ops(toTexto)[0].Retangulo, k.recorte) << k.nome;
      // With top alignment and left justification, the text starts at the clip's top-left corner.
      EXPECT_EQ(c.Ops(toTexto)[0].De, (TPonto{k.recorte.Left, k.recorte.Top})) << k.nome;
    }();
}

// At 0 degrees the point is the text box's top-left corner inside 0, 0, 378, 189: right-justified
// at 378 - 40 = 338, bottom-aligned at 189 - 20 = 169. A rotation records the angle in tenths of a
// degree as Escapamento and moves the start to the corner the turned text begins from. At 90
// degrees the 40-unit run goes upward, so top alignment starts at y 40 and right justification at
// 378 - 20 = 358. At 45 degrees the start drops by 40 x sin 45 = 28.3, rounded to 28.
TEST(ItemGrafico, PosicaoDoTextoParaCadaAlinhamentoEAngulo) {
  // Working rectangle 0, 0, 378, 189; "ABCD" is 40 wide and 20 high; line step 20.
  struct Caso {
    long double angulo;
    TAlignment h;
    TloAlinhamentoVertical v;
    TPonto ponto;
    int escapamento;
  } casos[] = {
      {0, taLeftJustify, avSuperior, {0, 0}, 0},
      {0, taRightJustify, avSuperior, {338, 0}, 0},
      // 189 / 2 - 10 = 84.5 goes to the even neighbour.
      {0, taCenter, avCentro, {169, 84}, 0},
      {0, taLeftJustify, avInferior, {0, 169}, 0},
      {90, taLeftJustify, avSuperior, {0, 40}, 900},
      {90, taRightJustify, avSuperior, {358, 40}, 900},
      {90, taCenter, avCentro, {179, 104}, 900},
      {90, taLeftJustify, avInferior, {0, 189}, 900},
      // Negative angles move the text but do not rotate it.
      {-90, taLeftJustify, avSuperior, {20, 0}, 0},
      {-90, taRightJustify, avInferior, {378, 169}, 0},
      {180, taLeftJustify, avSuperior, {40, 20}, 1800},
      {180, taRightJustify, avSuperior, {378, 20}, 1800},
      {180, taCenter, avCentro, {209, 94}, 1800},
      {45, taLeftJustify, avSuperior, {0, 28}, 450},
      {45, taRightJustify, avInferior, {336, 183}, 450},
      {45, taCenter, avCentro, {168, 91}, 450},
      {270, taLeftJustify, avInferior, {20, 149}, 2700},
  };
  for (const Caso& k : casos)
    [&] {
      SCOPED_TRACE(std::to_string(static_cast<double>(k.angulo)) + " " + std::to_string(int(k.h)) +
                   " " + std::to_string(int(k.v)));
      TCena c;
      c.item->Texto.TextoVariavel = "ABCD";
      c.item->Texto.AnguloTexto = k.angulo;
      c.item->Texto.AlinhamentoHorizontal = k.h;
      c.item->Texto.AlinhamentoVertical = k.v;
      // One line reports one step of height, whatever the angle.
      EXPECT_DOUBLE_EQ(c.Desenha(), kSalto20);
      auto textos = c.Ops(toTexto);
      ASSERT_EQ(textos.size(), 1u);
      EXPECT_EQ(textos[0].De, k.ponto)
          << static_cast<double>(k.angulo) << " " << int(k.h) << " " << int(k.v);
      EXPECT_EQ(textos[0].Fonte.Escapamento, k.escapamento) << static_cast<double>(k.angulo);
      // The clip stays the whole working rectangle at every angle.
      EXPECT_EQ(textos[0].Retangulo, (TRetangulo{0, 0, 378, 189}));
    }();
}

TEST(ItemGrafico, VariasLinhasSomamOsAjustesDaRotacao) {
  struct Caso {
    long double angulo;
    TloAlinhamentoVertical v;
    std::vector<TPonto> pontos;
  } casos[] = {
      // First line at Y2 - 2 x hC when the step equals the glyph height.
      {0, avInferior, {{0, 149}, {0, 169}}},
      {0, avSuperior, {{0, 0}, {0, 20}}},
      {0, avCentro, {{0, 74}, {0, 94}}},  // round(94.5 - 20 + 0) = 74 (74.5 to even)
      // Each line adds w x s again to the running position: 0 + w1, then that + 20 + w2.
      {90, avSuperior, {}},
  };
  // k is not const because the 90-degree case fills its points from the widths actually recorded.
  for (Caso& k : casos)
    [&] {
      SCOPED_TRACE(static_cast<double>(k.angulo));
      TCena c;
      // The break splits the text into two lines only because WordWrapCtrlEnter is set.
      c.item->Texto.TextoVariavel = "AB\r\nCD";
      c.item->Texto.WordWrapCtrlEnter = true;
      c.item->Texto.AnguloTexto = k.angulo;
      c.item->Texto.AlinhamentoVertical = k.v;
      // Two lines report two steps of height.
      EXPECT_DOUBLE_EQ(c.Desenha(), 2 * kSalto20);
      auto textos = c.Ops(toTexto);
      ASSERT_EQ(textos.size(), 2u);
      if (k.pontos.empty()) {
        const int w1 = 10 * static_cast<int>(textos[0].Texto.size());
        const int w2 = 10 * static_cast<int>(textos[1].Texto.size());
        k.pontos = {{0, w1}, {0, w1 + 20 + w2}};
      }
      for (std::size_t i = 0; i < textos.size(); ++i)
        EXPECT_EQ(textos[i].De, k.pontos[i]) << static_cast<double>(k.angulo) << " linha " << i;
    }();
}

// Without evaluation the text is drawn as written, and neither the mask nor the starting character
// applies. With evaluation, CaracterInicial counts from 1, so 3 keeps 'CDEF'. Past the end the
// text is empty: one empty line still takes one step, but with WordWrapCtrlEnter no line is drawn
// and the height is 0. Without word wrap, a line break stays inside the single line.
TEST(ItemGrafico, ValorDoTextoAvaliacaoMascaraECaracterInicial) {
  struct Caso {
    const char* nome;
    const char* texto;
    bool avalia;
    const char* mascara;
    int inicial;
    bool ctrlEnter;
    std::vector<std::string> linhas;
  } casos[] = {
      {"literal sem avaliar", "'A' #66", false, "%CGC,", 3, false, {"'A' #66"}},
      {"avaliado", "'A' #66", true, "", 0, false, {"AB"}},
      {"mascara", "'11144477735'", true, "%CGC,", 0, false, {"111.444.777-35"}},
      {"a partir do terceiro", "'ABCDEF'", true, "", 3, false, {"CDEF"}},
      {"alem do fim", "'ABCDEF'", true, "", 7, false, {""}},
      {"alem do fim com quebra", "'ABCDEF'", true, "", 7, true, {}},
      {"quebra sem WordWrap fica na linha", "'A' #13 #10 'B'", true, "", 0, false, {"A\r\nB"}},
  };
  for (const Caso& k : casos) {
    TCena c;
    c.item->Texto.TextoVariavel = k.texto;
    c.item->Texto.Mascara = k.mascara;
    c.item->Texto.CaracterInicial = k.inicial;
    c.item->Texto.WordWrapCtrlEnter = k.ctrlEnter;
    // The returned height is one step for each drawn line.
    EXPECT_DOUBLE_EQ(c.Desenha(k.avalia), k.linhas.size() * kSalto20) << k.nome;
    EXPECT_EQ(c.sup.Textos(), k.linhas) << k.nome;
  }
}

// The item is only 3 mm high, yet all three wrapped lines are drawn and counted. Twelve characters
// fit in 120 units, so each 'ABCDEFGHIJ' takes a line, and the height is 3 x 4.5 mm.
TEST(ItemGrafico, AlturaContaAsLinhasMesmoRecortadas) {
  TCena c;
  c.item->Posicao.Bottom = 3;
  c.item->Texto.TextoVariavel = "ABCDEFGHIJ ABCDEFGHIJ ABCDEFGHIJ";
  c.item->Texto.WordWrap = true;
  c.item->Posicao.Right = 120 / 3.78;  // 12 characters a line
  c.item->Texto.SaltoLinhaMM = 4.5;
  EXPECT_DOUBLE_EQ(c.Desenha(), 3 * 4.5);
  EXPECT_EQ(c.Ops(toTexto).size(), 3u);
}

// Keeps the painted bitmap, not only its size.
class TSuperficieComBitmap : public TSuperficieGravacao {
 public:
  // Records the call as the base does, then keeps a copy of the pixels so the barcode can be
  // compared bit for bit.
  void DesenhaBitmap(const TRetangulo& destino, const TBitmap& bitmap) override {
    TSuperficieGravacao::DesenhaBitmap(destino, bitmap);
    Bitmaps.push_back(bitmap);
  }
  std::vector<TBitmap> Bitmaps;
};

// An image that starts with the exact uppercase prefix turns the text into a barcode, and it does
// so even though Desenha passes avalia false. What follows the prefix names the symbology,
// ignoring case and surrounding spaces; nothing after it means interleaved 2 of 5. The frame is
// drawn exactly once in every case. A blank or empty value draws neither a bitmap nor text, while
// a lowercase prefix is not a barcode and the text is drawn as written.
TEST(ItemGrafico, CodigoDeBarras) {
  struct Caso {
    const char* nome;
    const char* imagem;
    const char* texto;
    TSimbologia simbologia;
    const char* digitos;  // null: no barcode
    std::vector<std::string> textos;
  } casos[] = {
      {"intercalado por omissao", "#CODIGOBARRA#", "'12345678'", sbInterleaved2de5, "12345678", {}},
      {"code 128 em minusculas", "#CODIGOBARRA# bccode128c ", "'1234'", sbCode128C, "1234", {}},
      // Digits are the barcode, not an expression to evaluate again.
      {"de variavel", "#CODIGOBARRA#BCCODE128C", "codigo", sbCode128C, "987654", {}},
      // A value that is itself an expression is evaluated once more, as older layouts expect.
      {"expressao avaliada de novo",
       "#CODIGOBARRA#",
       "'''4321'' codigo'",
       sbInterleaved2de5,
       "4321987654",
       {}},
      {"segunda avaliacao vazia", "#CODIGOBARRA#", "'naoexiste'", sbInterleaved2de5, nullptr, {}},
      {"texto em branco", "#CODIGOBARRA#", "'   '", sbInterleaved2de5, nullptr, {}},
      {"prefixo minusculo nao e codigo",
       "#codigobarra#",
       "'1234'",
       sbInterleaved2de5,
       nullptr,
       {"'1234'"}},
  };
  for (const Caso& k : casos)
    [&] {
      TCena c;
      TSuperficieComBitmap sup;
      // The variable that the 'codigo' cases read; the lowercase name in the text still finds it.
      c.layout.ValoresVariaveis.Add("CODIGO=987654");
      c.item->Imagem.Imagem = k.imagem;
      c.item->Texto.TextoVariavel = k.texto;
      c.item->Linhas.Espessura = 1;
      DesenhaItemGrafico(*c.item, sup, false, 0, {"", ""});
      EXPECT_EQ(sup.Textos(), k.textos) << k.nome;
      int molduras = 0;
      for (const auto& op : sup.Operacoes) molduras += op.Tipo == toRetangulo;
      EXPECT_EQ(molduras, 1) << k.nome;
      if (k.digitos == nullptr) {
        EXPECT_TRUE(sup.Bitmaps.empty()) << k.nome;
        return;
      }
      ASSERT_EQ(sup.Bitmaps.size(), 1u) << k.nome;
      // The expected bars come from the same painter at the item's height of 189 units, and the
      // bitmap fills the whole 378 by 189 rectangle.
      const TBitmap esperado = PintaCodigoBarras(k.simbologia, k.digitos, 189);
      EXPECT_EQ(sup.Bitmaps[0].Largura, esperado.Largura) << k.nome;
      EXPECT_EQ(sup.Bitmaps[0].Altura, 189) << k.nome;
      EXPECT_EQ(sup.Bitmaps[0].Pixels, esperado.Pixels) << k.nome;
      for (const auto& op : sup.Operacoes) {
        if (op.Tipo == toBitmap) {
          EXPECT_EQ(op.Retangulo, (TRetangulo{0, 0, 378, 189}));
        }
      }
    }();
}

// A letter left after both evaluations throws before any bitmap is recorded.
TEST(ItemGrafico, CodigoDeBarrasNaoNumericoFalha) {
  TCena c;
  c.item->Imagem.Imagem = "#CODIGOBARRA#";
  c.item->Texto.TextoVariavel = "'''12A4'''";  // evaluated twice: 12A4
  try {
    c.Desenha();
    FAIL();
  } catch (const EErro& e) {
    EXPECT_EQ(e.Mensagem(), "Barcode must be numeric");
  }
  EXPECT_TRUE(c.Ops(toBitmap).empty());
}

// Builds a program folder and a layout folder under the temp directory, named by process id so
// that concurrent runs do not share files. logo.png exists in both folders, so_aqui.png only in
// the layout folder, and pasta.png in the layout folder is a directory, not a file. Both folders
// end with '/' in the context, so file names are joined to them directly.
class ItemGraficoImagem : public ::testing::Test {
 protected:
  void SetUp() override {
    raiz =
        std::filesystem::temp_directory_path() / ("quadrel_imagens_" + std::to_string(::getpid()));
    std::filesystem::create_directories(raiz / "prog");
    std::filesystem::create_directories(raiz / "layout" / "pasta.png");
    std::ofstream(raiz / "prog" / "logo.png") << "x";
    std::ofstream(raiz / "layout" / "logo.png") << "x";
    std::ofstream(raiz / "layout" / "so_aqui.png") << "x";
    std::ofstream(raiz / "prog" / "log\xC3\xB3.png") << "x";  // UTF-8 on disk
    ctx = {(raiz / "prog").string() + "/", (raiz / "layout").string() + "/"};
  }
  // Removes the whole tree, so each test starts from the files SetUp creates.
  void TearDown() override { std::filesystem::remove_all(raiz); }
  std::filesystem::path raiz;
  TContextoDesenho ctx;
};

// The program folder is searched before the layout folder, and an absolute path is used as given.
// A missing file, a directory or a backslash path draws nothing. A layout name holding a non-ASCII
// byte is found under the file's UTF-8 name on disk. '#textovariavel', in any letter case, takes
// the file name from the evaluated text and then draws no text. '#notnull' draws no image and
// leaves the text drawn as written.
TEST_F(ItemGraficoImagem, NomesDeImagemEPastas) {
  const std::string prog = ctx.PastaPrograma, lay = ctx.PastaLayout;
  struct Caso {
    std::string imagem, texto, arquivo;  // arquivo empty: nothing drawn
    std::vector<std::string> textos;
  } casos[] = {
      {"logo.png", "'t'", prog + "logo.png", {"'t'"}},
      {"so_aqui.png", "", lay + "so_aqui.png", {}},
      {"falta.png", "", "", {}},
      {"log\xF3.png", "", prog + "log\xC3\xB3.png", {}},
      {"pasta.png", "", "", {}},
      {lay + "logo.png", "", lay + "logo.png", {}},
      {lay + "falta.png", "", "", {}},
      {"C:\\logos\\logo.png", "", "", {}},
      {"#textovariavel", "'so_aqui.png'", lay + "so_aqui.png", {}},
      {"#TEXTOVARIAVEL", "", "", {}},
      {"#TEXTOVARIAVEL", "'" + prog + "logo.png'", prog + "logo.png", {}},
      {"#notnull", "'t'", "", {"'t'"}},
  };
  for (const Caso& k : casos)
    [&] {
      TCena c;
      c.item->Imagem.Imagem = k.imagem;
      c.item->Texto.TextoVariavel = k.texto;
      c.Desenha(false, ctx);
      auto imagens = c.Ops(toImagem);
      if (k.arquivo.empty()) {
        EXPECT_TRUE(imagens.empty()) << k.imagem;
      } else {
        ASSERT_EQ(imagens.size(), 1u) << k.imagem;
        // The surface records the full path of the file it was asked to draw.
        EXPECT_EQ(imagens[0].Texto, k.arquivo);
        EXPECT_EQ(imagens[0].Retangulo, (TRetangulo{0, 0, 378, 189}));
      }
      EXPECT_EQ(c.sup.Textos(), k.textos) << k.imagem;
    }();
}

// An error the surface raises while loading the image reaches the caller with its message
// unchanged.
TEST_F(ItemGraficoImagem, FalhaDaImagemPropaga) {
  TCena c;
  c.item->Imagem.Imagem = "logo.png";
  c.sup.FalhaImagem = "Formato de imagem desconhecido";
  try {
    c.Desenha(false, ctx);
    FAIL();
  } catch (const EErro& e) {
    EXPECT_EQ(e.Mensagem(), "Formato de imagem desconhecido");
  }
}

// The executable's folder must exist and end with '/', and a default-constructed context starts
// from it.
TEST(ItemGrafico, PastaDoProgramaEhADoExecutavel) {
  const std::string pasta = TContextoDesenho::PastaDoPrograma();
  ASSERT_FALSE(pasta.empty());
  EXPECT_EQ(pasta.back(), '/');
  EXPECT_TRUE(std::filesystem::is_directory(pasta));
  EXPECT_EQ(TContextoDesenho{}.PastaPrograma, pasta);
}

}  // namespace
}  // namespace quadrel
