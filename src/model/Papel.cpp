#include "model/Papel.h"

#include "model/Layout.h"

namespace quadrel {

namespace {

struct TTamanhoPolegadas {
  double Largura;
  double Altura;
};

// Upright sizes in inches, in the order of TXaTipoPapel. The odd entries (A3 a little over
// 297 x 420 mm, ps11X17 10 inches wide, Ledger, FanfoldUS and EnvB6 wider than high) are what
// stored layouts were designed against.
constexpr TTamanhoPolegadas kPapeis[kQuantidadePapeis] = {
    {11.8075, 16.695},  // A3
    {8.2677, 11.6929},  // A4
    {8.3475, 11},       // A4Small
    {5.883, 8.3475},    // A5
    {9.9375, 14.0715},  // B4
    {7.2345, 10.2157},  // B5
    {17, 22},           // CSheet
    {0, 0},             // Custom
    {22, 34},           // DSheet
    {3.875, 8.875},     // Env10
    {4.125, 9.5},       // Env11
    {3.75, 11},         // Env12
    {5, 11.5},          // Env14
    {9.9375, 14.0317},  // EnvB4
    {6.996, 9.9375},    // EnvB5
    {6.996, 4.9687},    // EnvB6
    {12.879, 18.2055},  // EnvC3
    {9.1027, 12.879},   // EnvC4
    {6.4395, 9.1027},   // EnvC5
    {4.5315, 6.4395},   // EnvC6
    {4.5315, 9.1027},   // EnvC65
    {4.3725, 8.745},    // EnvDL
    {4.3725, 9.1425},   // EnvItaly
    {3.875, 7.5},       // EnvMonarch
    {3.625, 6.5},       // EnvPersonal
    {34, 44},           // ESheet
    {7.25, 10.5},       // Executive
    {8.5, 13},          // FanfoldStdGerman
    {14.875, 11},       // FanfoldUS
    {8.5, 13},          // Folio
    {9.9375, 14.0317},  // ISOB4
    {17, 11},           // Ledger
    {8.5, 14},          // Legal
    {8.5, 11},          // Letter
    {8.5, 11},          // LetterSmall
    {8.5, 11},          // Note
    {10, 14},           // ps10X14
    {10, 17},           // ps11X17
    {8.5462, 10.9312},  // Quarto
    {5.5, 8.5},         // Statement
    {11, 17},           // Tabloid
};

TTamanhoPolegadas TamanhoPolegadas(TXaTipoPapel papel) {
  const auto i = static_cast<unsigned>(papel);
  return i < kQuantidadePapeis ? kPapeis[i] : TTamanhoPolegadas{0, 0};
}

}  // namespace

double LarguraPapel(TXaTipoPapel papel) {
  return TamanhoPolegadas(papel).Largura;
}

double AlturaPapel(TXaTipoPapel papel) {
  return TamanhoPolegadas(papel).Altura;
}

double PolegadasParaMM(double polegadas) {
  return static_cast<double>(static_cast<long double>(polegadas) * kMMPorPolegada);
}

void TamanhoPapelMM(TXaTipoPapel papel, TXaOrientacao orientacao, double& alturaMM,
                    double& larguraMM) {
  const TTamanhoPolegadas t = TamanhoPolegadas(papel);
  const bool paisagem = orientacao == poPaisagem;
  alturaMM = PolegadasParaMM(paisagem ? t.Largura : t.Altura);
  larguraMM = PolegadasParaMM(paisagem ? t.Altura : t.Largura);
}

double UnidadesPorMM(TloTipoRelatorio tipo) {
  switch (tipo) {
    case trGrafico:
    case trMatricial:
    case trMatricialFita:
      return static_cast<double>(kUnidadesPorMM);
  }
  return 0;
}

// A layout recomputes its sizes only when the kind or orientation really changes, so sizes read
// from a file survive a replay of the same values; on Custom paper the sizes restart at 0.
void TloLayout::SetPapel(TXaTipoPapel v) {
  if (v == FPapel) return;
  FPapel = v;
  TamanhoPapelMM(FPapel, FOrientacao, FPagAlturaMM, FPagLarguraMM);
}

void TloLayout::SetOrientacao(TXaOrientacao v) {
  if (v == FOrientacao) return;
  FOrientacao = v;
  TamanhoPapelMM(FPapel, FOrientacao, FPagAlturaMM, FPagLarguraMM);
}

void TloLayout::SetPagAlturaMM(double v) {
  if (FPapel == TXaTipoPapel::Custom) FPagAlturaMM = v;
}

void TloLayout::SetPagLarguraMM(double v) {
  if (FPapel == TXaTipoPapel::Custom) FPagLarguraMM = v;
}

}  // namespace quadrel
