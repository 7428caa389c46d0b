#include "render/MascaraQr.h"

#include <bit>
#include <cmath>

namespace quadrel {

namespace {
constexpr int kPalavras = 3;

TLinhaQr E(const TLinhaQr& a, const TLinhaQr& b) {
  return {a[0] & b[0], a[1] & b[1], a[2] & b[2]};
}
TLinhaQr Ou(const TLinhaQr& a, const TLinhaQr& b) {
  return {a[0] | b[0], a[1] | b[1], a[2] | b[2]};
}
TLinhaQr Xou(const TLinhaQr& a, const TLinhaQr& b) {
  return {a[0] ^ b[0], a[1] ^ b[1], a[2] ^ b[2]};
}
TLinhaQr Nao(const TLinhaQr& a) {
  return {~a[0], ~a[1], ~a[2]};
}
int Conta(const TLinhaQr& a) {
  return std::popcount(a[0]) + std::popcount(a[1]) + std::popcount(a[2]);
}

// Module i of the result is module i + k of `a` (past the end: 0).
TLinhaQr Adiante(const TLinhaQr& a, int k) {
  TLinhaQr r{};
  const int palavras = k / 64, bits = k % 64;
  for (int i = 0; i < kPalavras; ++i) {
    const int j = i + palavras;
    if (j >= kPalavras) break;
    r[i] = a[j] >> bits;
    if (bits != 0 && j + 1 < kPalavras) r[i] |= a[j + 1] << (64 - bits);
  }
  return r;
}

// Module i of the result is module i - k of `a`; before the start, `antes` (0 or 1).
TLinhaQr Atras(const TLinhaQr& a, int k, bool antes) {
  TLinhaQr r{};
  const int palavras = k / 64, bits = k % 64;
  for (int i = kPalavras - 1; i >= 0; --i) {
    const int j = i - palavras;
    if (j < 0) continue;
    r[i] = a[j] << bits;
    if (bits != 0 && j >= 1) r[i] |= a[j - 1] >> (64 - bits);
  }
  if (antes)
    for (int i = 0; i < k && i < 64 * kPalavras; ++i) r[i / 64] |= std::uint64_t{1} << (i % 64);
  return r;
}

TLinhaQr Mascara(int lado) {
  TLinhaQr m{};
  for (int i = 0; i < lado; ++i) m[i / 64] |= std::uint64_t{1} << (i % 64);
  return m;
}

// Runs of five or more alike, of one colour given as its set of modules.
int Corridas(const TLinhaQr& x) {
  const TLinhaQr janela = E(E(E(x, Adiante(x, 1)), E(Adiante(x, 2), Adiante(x, 3))), Adiante(x, 4));
  const TLinhaQr inicio = E(janela, Nao(Atras(x, 1, false)));
  return Conta(janela) + 2 * Conta(inicio);
}

// The rules that look along one line: runs and finder-like patterns.
int PenalidadeLinha(const TLinhaQr& escuro, const TLinhaQr& mascara) {
  int p = Corridas(escuro) + Corridas(E(Nao(escuro), mascara));
  const TLinhaQr claro = Nao(escuro);  // past the end counts as light
  const TLinhaQr padrao =
      E(E(E(escuro, Adiante(claro, 1)), E(Adiante(escuro, 2), Adiante(escuro, 3))),
        E(E(Adiante(escuro, 4), Adiante(claro, 5)), Adiante(escuro, 6)));
  const TLinhaQr antes = E(E(Atras(claro, 1, true), Atras(claro, 2, true)),
                           E(Atras(claro, 3, true), Atras(claro, 4, true)));
  const TLinhaQr depois =
      E(E(Adiante(claro, 7), Adiante(claro, 8)), E(Adiante(claro, 9), Adiante(claro, 10)));
  p += 40 * Conta(E(E(padrao, mascara), Ou(antes, depois)));
  return p;
}
}  // namespace

TGradeQr Inverte(const TGradeQr& a, const TGradeQr& b) {
  TGradeQr r(a.Lado);
  for (std::size_t i = 0; i < r.Linhas.size(); ++i) {
    r.Linhas[i] = Xou(a.Linhas[i], b.Linhas[i]);
    r.Colunas[i] = Xou(a.Colunas[i], b.Colunas[i]);
  }
  return r;
}

int PenalidadeQr(const TGradeQr& g) {
  const TLinhaQr mascara = Mascara(g.Lado);
  int p = 0, escuros = 0;
  for (int i = 0; i < g.Lado; ++i) {
    const TLinhaQr& linha = g.Linhas[static_cast<std::size_t>(i)];
    p += PenalidadeLinha(linha, mascara) +
         PenalidadeLinha(g.Colunas[static_cast<std::size_t>(i)], mascara);
    escuros += Conta(linha);
    if (i + 1 < g.Lado) {
      // 2 x 2 blocks alike: equal down at i and i + 1, and equal across.
      const TLinhaQr& baixo = g.Linhas[static_cast<std::size_t>(i) + 1];
      const TLinhaQr abaixo = E(Nao(Xou(linha, baixo)), mascara);
      const TLinhaQr aoLado = Nao(Xou(linha, Adiante(linha, 1)));
      p += 3 * Conta(E(E(abaixo, Adiante(abaixo, 1)), aoLado));
    }
  }
  const double percentagem = 100.0 * escuros / (g.Lado * g.Lado);
  p += 10 * static_cast<int>(std::fabs(percentagem - 50.0) / 5.0);
  return p;
}

}  // namespace quadrel
