#pragma once
// Paper sizes: the upright size of each paper kind in inches, its millimetre size for an
// orientation, and the drawing scale.
#include "model/Tipos.h"

namespace quadrel {

// Upright width and height in inches; 0 for Custom and for values outside the table.
double LarguraPapel(TXaTipoPapel papel);
double AlturaPapel(TXaTipoPapel papel);

// Inches to millimetres: the product is formed with extended precision, then kept as a double.
double PolegadasParaMM(double polegadas);

// The page size in millimetres for a paper kind and orientation (landscape exchanges the two);
// 0 x 0 for Custom.
void TamanhoPapelMM(TXaTipoPapel papel, TXaOrientacao orientacao, double& alturaMM,
                    double& larguraMM);

// Drawing units (pixels of the page picture) per millimetre, the same for every report kind:
// a 96-dpi screen pixel, rounded as the page picture has always been sized.
constexpr long double kUnidadesPorMM = 3.78L;
// Millimetres in an inch: paper sizes, character pitches and line spacings are given in inches.
constexpr long double kMMPorPolegada = 25.4L;

// kUnidadesPorMM for every report kind, 0 for a value outside the enumeration.
double UnidadesPorMM(TloTipoRelatorio tipo);

}  // namespace quadrel
