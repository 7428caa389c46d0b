// QR Code masks: the penalty on bits against a plain reading of the rules, and the symbol the
// renderer makes against the one the library makes when it weighs the masks itself.
#include <gtest/gtest.h>
#include <zint.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "render/MascaraQr.h"
#include "render/SimboloZint.h"

namespace quadrel {
namespace {

// The rules read module by module, with the edge taken as light for the finder-like pattern.
int PenalidadeSimples(const std::vector<std::vector<int>>& g) {
  const int n = static_cast<int>(g.size());
  // m reads g[l][c], or g[c][l] when colunas is set, so the same loops scan rows and then columns
  // and the first two rules count once per direction.
  auto m = [&](int l, int c, bool colunas) { return colunas ? g[c][l] : g[l][c]; };
  int p = 0, escuros = 0;
  for (const bool colunas : {false, true})
    for (int l = 0; l < n; ++l) {
      // Runs of equal modules: each run of five or more adds its length minus two, so a run of 7
      // adds 5 and a run of 4 adds nothing.
      for (int c = 0; c < n;) {
        int f = c;
        while (f < n && m(l, f, colunas) == m(l, c, colunas)) ++f;
        if (f - c >= 5) p += f - c - 2;
        c = f;
      }
      // Every 1011101 window, overlapping windows included, adds 40 when the four modules before
      // it or the four after it are all light. Positions past the edge count as light, so a window
      // touching the edge always scores.
      for (int c = 0; c + 7 <= n; ++c) {
        static const int kPadrao[] = {1, 0, 1, 1, 1, 0, 1};
        bool achou = true;
        for (int k = 0; k < 7; ++k) achou = achou && m(l, c + k, colunas) == kPadrao[k];
        if (!achou) continue;
        auto claros = [&](int de, int passo) {
          for (int k = 1; k <= 4; ++k) {
            const int x = de + passo * k;
            if (x >= 0 && x < n && m(l, x, colunas)) return false;
          }
          return true;
        };
        if (claros(c, -1) || claros(c + 6, 1)) p += 40;
      }
    }
  // Each 2x2 block of one colour adds 3, overlapping blocks counted separately; this rule sits
  // outside the two-direction loop and is counted once.
  for (int l = 0; l < n; ++l)
    for (int c = 0; c < n; ++c) {
      escuros += g[l][c];
      if (l + 1 < n && c + 1 < n && g[l][c] == g[l + 1][c] && g[l][c] == g[l][c + 1] &&
          g[l][c] == g[l + 1][c + 1])
        p += 3;
    }
  // Dark proportion: 10 points per whole 5% step away from half; 58% dark gives |58 - 50| / 5 =
  // 1.6, truncated to 1, adding 10.
  return p + 10 * static_cast<int>(std::fabs(100.0 * escuros / (n * n) - 50.0) / 5.0);
}

TEST(MascaraQr, PenaltyOnBitsIsThePenaltyOfTheRules) {
  std::mt19937 sorte(7);
  // Sides next to 64 and 128 put modules on both sides of the 64-bit words that rows and columns
  // are split into, as the /64 indexing below shows.
  for (const int lado : {21, 25, 63, 64, 65, 69, 128, 129, 177}) {
    for (const int densidade : {10, 50, 90}) {
      SCOPED_TRACE(std::to_string(lado) + " modules, " + std::to_string(densidade) + "% dark");
      std::vector<std::vector<int>> simples(lado, std::vector<int>(lado));
      TGradeQr grade(lado);
      for (int l = 0; l < lado; ++l)
        for (int c = 0; c < lado; ++c)
          if (static_cast<int>(sorte() % 100) < densidade) {
            simples[l][c] = 1;
            grade.Define(l, c);
          }
      // Finder-like patterns at the edges and in the middle, which the random grid rarely has.
      for (int k = 0; k < 7; ++k) {
        // v spells 1011101. It is written along the top row from the left corner and down the last
        // column from the top, so both patterns touch the edge.
        const int v = k == 1 || k == 5 ? 0 : 1;
        simples[0][k] = simples[k][lado - 1] = v;
        if (v) {
          grade.Define(0, k);
          grade.Define(k, lado - 1);
        } else {
          // Clearing a module updates both the row word and the column word, keeping the grid's
          // two copies in step with each other and with simples.
          grade.Linhas[0][static_cast<std::size_t>(k) / 64] &= ~(std::uint64_t{1} << (k % 64));
          grade.Colunas[static_cast<std::size_t>(k)][0] &= ~std::uint64_t{1};
          grade.Linhas[static_cast<std::size_t>(k)][static_cast<std::size_t>(lado - 1) / 64] &=
              ~(std::uint64_t{1} << ((lado - 1) % 64));
          grade.Colunas[static_cast<std::size_t>(lado - 1)][static_cast<std::size_t>(k) / 64] &=
              ~(std::uint64_t{1} << (k % 64));
        }
      }
      EXPECT_EQ(PenalidadeQr(grade), PenalidadeSimples(simples));
    }
  }
}

// The library's own symbol, masks weighed by itself.
std::vector<std::uint8_t> SimboloDaBiblioteca(const std::string& dados, int nivel) {
  std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> z(ZBarcode_Create(), ZBarcode_Delete);
  z->symbology = BARCODE_QRCODE;
  z->option_1 = nivel;
  EXPECT_LT(ZBarcode_Encode(z.get(), reinterpret_cast<const unsigned char*>(dados.data()),
                            static_cast<int>(dados.size())),
            ZINT_ERROR);
  std::vector<std::uint8_t> m;
  for (int l = 0; l < z->rows; ++l)
    for (int c = 0; c < z->width; ++c) m.push_back((z->encoded_data[l][c >> 3] >> (c & 7)) & 1);
  return m;
}

TEST(MascaraQr, RendererChoosesTheMaskTheLibraryChooses) {
  std::mt19937 sorte(11);
  static const char* const kNiveis[] = {"L", "M", "Q", "H"};
  for (int caso = 0; caso < 60; ++caso) {
    // Levels 1 to 4 stand for L, M, Q and H, the same numbers option_1 receives.
    const int nivel = caso % 4 + 1;
    std::string dados;
    // The first 40 cases stay under 120 characters and the rest go up to 900, reaching larger
    // symbols.
    const int tamanho = 1 + static_cast<int>(sorte() % (caso < 40 ? 120 : 900));
    for (int i = 0; i < tamanho; ++i) dados += static_cast<char>(' ' + sorte() % 95);
    SCOPED_TRACE(std::to_string(tamanho) + " characters at level " + kNiveis[nivel - 1]);
    const auto diretiva = DiretivaZint(std::string("#CODIGOBARRA#BCQRCODE ") + kNiveis[nivel - 1]);
    ASSERT_TRUE(diretiva);
    const TSimbolo s = CodificaSimbolo(*diretiva, dados);
    // Equal modules mean the renderer picked the same mask the library picked.
    EXPECT_EQ(s.Modulos, SimboloDaBiblioteca(dados, nivel));
  }
}

}  // namespace
}  // namespace quadrel
