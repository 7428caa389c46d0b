#include "render/Simbolo.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "render/Superficie.h"

namespace quadrel {

int TSimbolo::LinhasTotais() const {
  if (Linear) return 1;
  return std::accumulate(AlturasLinhas.begin(), AlturasLinhas.end(), 0) + 2 * MargemVertical;
}

TColocacaoSimbolo ColocaSimbolo(const TRetanguloReal& area, const TSimbolo& simbolo) {
  const double w = std::max(0.0, area.Right - area.Left);
  const double h = std::max(0.0, area.Bottom - area.Top);
  const int colunas = std::max(1, simbolo.ColunasTotais());
  const int linhas = std::max(1, simbolo.LinhasTotais());
  double modulo = simbolo.Linear ? w / colunas : std::min(w / colunas, h / linhas);
  // Whole pixels keep every module the same width; offsets stay whole with them.
  const bool inteiro = modulo >= 1;
  if (inteiro) modulo = std::floor(modulo);
  auto centra = [inteiro](double inicio, double livre) {
    return inicio + (inteiro ? std::floor(livre / 2) : livre / 2);
  };
  TColocacaoSimbolo c;
  c.Largura = modulo;
  c.Altura = simbolo.Linear ? h : modulo;
  c.X = centra(area.Left, w - colunas * modulo) + simbolo.MargemEsquerda * modulo;
  c.Y = simbolo.Linear ? area.Top
                       : centra(area.Top, h - linhas * modulo) + simbolo.MargemVertical * modulo;
  return c;
}

// Surfaces without a pixel grid of their own take the symbol on the drawing units, one black
// pixel stretched over each dark run. Light modules are left unpainted: painted, they would eat
// into their dark neighbours wherever a rasteriser rounds a shared edge.
void ISuperficie::DesenhaSimbolo(const TRetangulo& destino, const TSimbolo& simbolo) {
  if (simbolo.Colunas <= 0 || simbolo.Linhas() <= 0) return;
  const TColocacaoSimbolo c = ColocaSimbolo(RetanguloReal(destino), simbolo);
  const TBitmap preto(1, 1, 0x00000000u);
  auto inteiro = [](double v) { return static_cast<int>(std::lround(v)); };
  ParaCadaFaixa(simbolo, c, [&](const TRetanguloReal& f) {
    DesenhaBitmap({inteiro(f.Left), inteiro(f.Top), inteiro(f.Right), inteiro(f.Bottom)}, preto);
  });
}

}  // namespace quadrel
