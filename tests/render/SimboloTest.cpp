#include "render/Simbolo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "render/ItemGrafico.h"
#include "render/SimboloZint.h"
#include "render/SuperficieGravacao.h"
#include "util/Erro.h"

namespace quadrel {
namespace {

// A 3 x 2 grid: a dark L of three modules.
TSimbolo Grade(bool linear, int margemH, int margemV) {
  TSimbolo s;
  s.Colunas = 3;
  s.AlturasLinhas = linear ? std::vector<int>{1} : std::vector<int>{1, 1};
  s.Modulos =
      linear ? std::vector<std::uint8_t>{1, 0, 1} : std::vector<std::uint8_t>{1, 0, 0, 1, 1, 0};
  s.Linear = linear;
  s.MargemEsquerda = s.MargemDireita = margemH;
  s.MargemVertical = margemV;
  return s;
}

TEST(Simbolo, MaiorModuloInteiroQueCabeCentrado) {
  struct {
    const char* Razao;
    TSimbolo Simbolo;
    TRetanguloReal Area;
    TColocacaoSimbolo Esperado;
  } casos[] = {
      // 5 x 4 modules with the zones: 3 fits across, 4 down; the odd pixel goes right.
      {"square modules, the smaller side decides",
       Grade(false, 1, 1),
       {10, 20, 26, 36},
       {10 + 0 + 3, 20 + 2 + 3, 3, 3}},
      {"whole module, centred with whole offsets",
       Grade(false, 1, 1),
       {0, 0, 11, 9},
       {0 + 0 + 2, 0 + 0 + 2, 2, 2}},
      // 3 + 2 x 2 = 7 modules across 30: 4 each, 2 left over.
      {"linear fills the height", Grade(true, 2, 0), {0, 5, 30, 45}, {1 + 8, 5, 4, 40}},
      {"too small for one pixel shrinks to fit",
       Grade(false, 1, 1),
       {0, 0, 2.5, 8},
       {0.5, 3 + 0.5, 0.5, 0.5}},
      {"empty area draws nothing visible", Grade(true, 0, 0), {5, 5, 5, 5}, {5, 5, 0, 0}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Razao);
    const TColocacaoSimbolo r = ColocaSimbolo(c.Area, c.Simbolo);
    EXPECT_DOUBLE_EQ(r.X, c.Esperado.X);
    EXPECT_DOUBLE_EQ(r.Y, c.Esperado.Y);
    EXPECT_DOUBLE_EQ(r.Largura, c.Esperado.Largura);
    EXPECT_DOUBLE_EQ(r.Altura, c.Esperado.Altura);
  }
}

TEST(Simbolo, FaixasJuntamModulosDaLinhaEDasLinhasIguais) {
  TSimbolo s = Grade(false, 0, 0);
  s.AlturasLinhas = {1, 3, 2};
  s.Modulos = {1, 1, 0, /**/ 0, 1, 1, /**/ 0, 1, 1};
  std::vector<TRetanguloReal> faixas;
  ParaCadaFaixa(s, {10, 20, 2, 2}, [&](const TRetanguloReal& f) { faixas.push_back(f); });
  EXPECT_EQ(faixas, (std::vector<TRetanguloReal>{{10, 20, 14, 22}, {12, 22, 16, 32}}));
}

class TSuperficieComBitmap : public TSuperficieGravacao {
 public:
  void DesenhaBitmap(const TRetangulo& destino, const TBitmap& bitmap) override {
    TSuperficieGravacao::DesenhaBitmap(destino, bitmap);
    Bitmaps.push_back(bitmap);
  }
  std::vector<TBitmap> Bitmaps;
};

// Without a pixel grid of its own a surface gets the dark runs, each a black pixel stretched over
// whole units; light modules are not painted.
TEST(Simbolo, SuperficieSemGradePropriaRecebeAsFaixasEscuras) {
  TSuperficieComBitmap sup;
  sup.DesenhaSimbolo({10, 20, 26, 36}, Grade(false, 1, 1));
  std::vector<TRetangulo> destinos;
  for (const auto& op : sup.Operacoes) destinos.push_back(op.Retangulo);
  EXPECT_EQ(destinos, (std::vector<TRetangulo>{{13, 25, 16, 28}, {13, 28, 19, 31}}));
  for (const TBitmap& b : sup.Bitmaps) EXPECT_EQ(b.Pixels, std::vector<std::uint32_t>{0});
}

struct TItemCodigo {
  TloLayout layout{nullptr};
  TItemLayout* item = new TItemLayout(new TloSessao(&layout));
  TSuperficieComBitmap sup;
  TItemCodigo(const char* diretiva, const char* texto) {
    item->Posicao.Right = 50;   // 189 units
    item->Posicao.Bottom = 30;  // 113 units
    item->Imagem.Imagem = diretiva;
    item->Texto.TextoVariavel = texto;
    item->Linhas.Espessura = 1;
  }
  void Desenha() { DesenhaItemGrafico(*item, sup, false, 0, {"", ""}); }
  TRetangulo Retangulo(TTipoOperacao tipo) const {
    for (const auto& op : sup.Operacoes)
      if (op.Tipo == tipo) return op.Retangulo;
    return {};
  }
  int Conta(TTipoOperacao tipo) const {
    int n = 0;
    for (const auto& op : sup.Operacoes) n += op.Tipo == tipo;
    return n;
  }
};

TEST(Simbolo, ItemDesenhaOTextoAvaliadoUmaVezComoSimbolo) {
  // The value of "url" would be lost if it were evaluated once more as an expression.
  TItemCodigo c("#CODIGOBARRA# bcqrcode ", "url");
  c.layout.ValoresVariaveis.Add("url=http://x");
  c.Desenha();
  // 29 modules with the quiet zones in 113 units: 3 units each, centred; the finder patterns
  // reach every edge of the 21-module symbol.
  TRetangulo tinta{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (const auto& op : c.sup.Operacoes)
    if (op.Tipo == toBitmap)
      tinta = {std::min(tinta.Left, op.Retangulo.Left), std::min(tinta.Top, op.Retangulo.Top),
               std::max(tinta.Right, op.Retangulo.Right),
               std::max(tinta.Bottom, op.Retangulo.Bottom)};
  EXPECT_EQ(tinta, (TRetangulo{51 + 12, 13 + 12, 51 + 12 + 63, 13 + 12 + 63}));
  // The top row as drawn: a run of the 3-unit modules for every run of dark modules.
  const TSimbolo s = CodificaSimbolo({}, "http://x");
  int escuros = 0;
  for (int k = 0; k < s.Colunas; ++k) escuros += s.Escuro(0, k) && (k == 0 || !s.Escuro(0, k - 1));
  int noTopo = 0;
  for (const auto& op : c.sup.Operacoes) noTopo += op.Tipo == toBitmap && op.Retangulo.Top == 25;
  EXPECT_EQ(noTopo, escuros);
  EXPECT_EQ(c.Conta(toRetangulo), 1);  // the frame
  EXPECT_TRUE(c.sup.Textos().empty());
}

TEST(Simbolo, ItemComTextoRecusadoFalhaSemDesenhar) {
  TItemCodigo c("#CODIGOBARRA#BCEAN13", "'7891234567891'");
  try {
    c.Desenha();
    ADD_FAILURE() << "drawn";
  } catch (const EErro& e) {
    EXPECT_EQ(e.Mensagem(),
              "Barcode cannot be encoded as EAN-13: Invalid check digit '1', expecting '5'");
  }
  EXPECT_TRUE(c.sup.Bitmaps.empty());
}

TEST(Simbolo, ItemEmBrancoNaoDesenhaSimbolo) {
  TItemCodigo c("#CODIGOBARRA#BCCODE128", "'   '");
  c.Desenha();
  EXPECT_TRUE(c.sup.Bitmaps.empty());
  EXPECT_EQ(c.Conta(toRetangulo), 1);
}

}  // namespace
}  // namespace quadrel
