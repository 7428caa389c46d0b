#pragma once
// A barcode symbol as a grid of modules, and where it goes inside an item. Symbols come from a
// barcode library (SimboloZint.h); surfaces lay them on their own pixel grid, so every module
// is a whole number of pixels wherever one fits.
#include <cstdint>
#include <vector>

#include "render/Superficie.h"

namespace quadrel {

struct TSimbolo {
  int Colunas = 0;
  // Height of each row in modules. A linear symbol has one row, drawn to the item's height.
  std::vector<int> AlturasLinhas;
  std::vector<std::uint8_t> Modulos;  // row by row, Colunas a row; 1 is dark
  bool Linear = false;
  // Quiet zone in modules, kept inside the item.
  int MargemEsquerda = 0, MargemDireita = 0, MargemVertical = 0;

  int Linhas() const { return static_cast<int>(AlturasLinhas.size()); }
  bool Escuro(int linha, int coluna) const {
    return Modulos[static_cast<std::size_t>(linha) * Colunas + coluna] != 0;
  }
  // Modules across and down, quiet zones included (a linear symbol counts one row).
  int ColunasTotais() const { return Colunas + MargemEsquerda + MargemDireita; }
  int LinhasTotais() const;
};

// Where the first module (after the quiet zones) goes and how large a module is.
struct TColocacaoSimbolo {
  double X = 0, Y = 0;
  double Largura = 0;  // of a module
  double Altura = 0;   // of a module; a linear symbol's module is the whole usable height
  bool operator==(const TColocacaoSimbolo&) const = default;
};

// The largest whole module size for which the symbol with its quiet zones fits the area,
// centred (a linear one across, filling the height); when not even one pixel fits, the module
// shrinks to fit and the symbol is as readable as the area allows.
TColocacaoSimbolo ColocaSimbolo(const TRetanguloReal& area, const TSimbolo& simbolo);

// Each dark rectangle of the placed symbol: runs of dark modules of a row, joined with the
// same runs of the rows below.
template <typename F>
void ParaCadaFaixa(const TSimbolo& s, const TColocacaoSimbolo& c, F&& faixa) {
  int topo = 0;
  for (int l0 = 0; l0 < s.Linhas();) {
    int l1 = l0 + 1, altura = s.AlturasLinhas[l0];
    auto mesmaLinha = [&](int a, int b) {
      for (int k = 0; k < s.Colunas; ++k)
        if (s.Escuro(a, k) != s.Escuro(b, k)) return false;
      return true;
    };
    while (l1 < s.Linhas() && mesmaLinha(l0, l1)) altura += s.AlturasLinhas[l1++];
    for (int k0 = 0; k0 < s.Colunas;) {
      int k1 = k0 + 1;
      while (k1 < s.Colunas && s.Escuro(l0, k1) == s.Escuro(l0, k0)) ++k1;
      if (s.Escuro(l0, k0))
        faixa(TRetanguloReal{c.X + k0 * c.Largura, c.Y + topo * c.Altura, c.X + k1 * c.Largura,
                             c.Y + (topo + altura) * c.Altura});
      k0 = k1;
    }
    topo += altura;
    l0 = l1;
  }
}

}  // namespace quadrel
