#pragma once
// A TrueType face cut down to the glyphs a page uses, for embedding in a PDF: glyph numbers stay
// as they are (the PDF addresses glyphs by number), the outlines of the other glyphs are left out.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quadrel {

// A table of the face by its four-letter tag ("glyf"); empty when the face has none.
using TLeTabela = std::function<std::string(const char* tag)>;

struct TMetricasTrueType {
  int UnidadesPorEm = 1000;
  int XMin = 0, YMin = 0, XMax = 0, YMax = 0;  // font units
  int Ascendente = 0, Descendente = 0;         // hhea, font units
  int NumeroGlifos = 0;
};

// Reads what a PDF font descriptor needs; nullopt when the face is not a TrueType-outline face
// (no loca, or tables too short to be sound).
std::optional<TMetricasTrueType> MetricasTrueType(const TLeTabela& tabela);

struct TSubconjuntoTrueType {
  std::string Arquivo;
  TMetricasTrueType Metricas;
};

// The face with the outlines of `glifos` (and of the glyphs composite ones are made of) and
// every other glyph empty; the hinting programs stay, as the outlines call them. nullopt for the
// faces MetricasTrueType refuses, without outlines, or whose outline tables point outside
// themselves.
std::optional<TSubconjuntoTrueType> SubconjuntoTrueType(const TLeTabela& tabela,
                                                        const std::vector<std::uint32_t>& glifos);

}  // namespace quadrel
