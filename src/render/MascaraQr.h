#pragma once
// The mask penalty of a QR Code (ISO/IEC 18004, four rules: runs, 2 x 2 blocks, finder-like
// patterns, dark proportion), on grids held as bits so that the eight masks of a symbol are
// weighed in a few microseconds.
#include <array>
#include <cstdint>
#include <vector>

namespace quadrel {

// Up to 192 modules a line (QR Codes end at 177).
using TLinhaQr = std::array<std::uint64_t, 3>;

// A square grid, row by row and column by column; bit i of a line is module i, 1 dark.
struct TGradeQr {
  int Lado = 0;
  std::vector<TLinhaQr> Linhas, Colunas;
  explicit TGradeQr(int lado)
      : Lado(lado),
        Linhas(static_cast<std::size_t>(lado)),
        Colunas(static_cast<std::size_t>(lado)) {}
  bool Escuro(int linha, int coluna) const {
    return (Linhas[static_cast<std::size_t>(linha)][static_cast<std::size_t>(coluna) / 64] >>
            (coluna % 64)) &
           1;
  }
  void Define(int linha, int coluna) {
    Linhas[static_cast<std::size_t>(linha)][static_cast<std::size_t>(coluna) / 64] |=
        std::uint64_t{1} << (coluna % 64);
    Colunas[static_cast<std::size_t>(coluna)][static_cast<std::size_t>(linha) / 64] |=
        std::uint64_t{1} << (linha % 64);
  }
};

// The grid with every module of `b` flipped (same size).
TGradeQr Inverte(const TGradeQr& a, const TGradeQr& b);

// The penalty as the barcode library weighs it: runs of five or more alike (3 + 1 per module
// past five), each 2 x 2 block alike (3), each dark-light-dark-dark-dark-light-dark with four
// light modules (or the edge) before or after it (40), and 10 for every full 5 % the dark
// proportion strays from half.
int PenalidadeQr(const TGradeQr& grade);

}  // namespace quadrel
