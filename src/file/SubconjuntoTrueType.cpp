/*
 * Builds a TrueType file holding a subset of a face's glyphs. LeFace reads and bounds-checks the
 * head, hhea, maxp and loca tables. Then the glyphs asked for, glyph 0 and every component of
 * composite glyphs are gathered. The code writes new glyf and loca tables with long offsets that
 * run up to the last glyph used, trims hmtx to match, and patches head, hhea and maxp. Finally it
 * assembles a sorted table directory with checksums and the whole-file checksum adjustment.
 */
#include "file/SubconjuntoTrueType.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quadrel {

namespace {
// Big-endian read that yields 0 instead of reading past the end, so short data never faults here.
std::uint32_t U16(std::string_view t, std::size_t p) {
  return p + 2 <= t.size() ? (static_cast<std::uint32_t>(static_cast<unsigned char>(t[p])) << 8) |
                                 static_cast<unsigned char>(t[p + 1])
                           : 0;
}
int I16(std::string_view t, std::size_t p) {
  return static_cast<std::int16_t>(U16(t, p));
}
std::uint32_t U32(std::string_view t, std::size_t p) {
  return (U16(t, p) << 16) | U16(t, p + 2);
}
void PoeU16(std::string& s, std::uint32_t v) {
  s += static_cast<char>((v >> 8) & 0xFF);
  s += static_cast<char>(v & 0xFF);
}
void PoeU32(std::string& s, std::uint32_t v) {
  PoeU16(s, v >> 16);
  PoeU16(s, v & 0xFFFF);
}
void TrocaU32(std::string& s, std::size_t p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s[p + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
}

// TrueType table checksum: the sum of big-endian 32-bit words, with a last partial word padded
// with zero bytes and overflow wrapping.
std::uint32_t SomaTabela(std::string_view t) {
  std::uint32_t soma = 0;
  for (std::size_t p = 0; p < t.size(); p += 4) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
      v = (v << 8) | (p + i < t.size() ? static_cast<unsigned char>(t[p + i]) : 0u);
    soma += v;
  }
  return soma;
}

struct TFace {
  std::string Head, Hhea, Maxp, Loca, Glyf;
  TMetricasTrueType Metricas;
  bool LocaLonga = false;
};

// The outlines themselves (the largest table by far) only when they are to be cut.
std::optional<TFace> LeFace(const TLeTabela& tabela, bool comContornos) {
  TFace f;
  f.Head = tabela("head");
  f.Hhea = tabela("hhea");
  f.Maxp = tabela("maxp");
  f.Loca = tabela("loca");
  if (comContornos) f.Glyf = tabela("glyf");
  // The minimum sizes cover the last field read from each table: head up to offset 52, hhea up to
  // 36, maxp up to 6.
  if (f.Head.size() < 54 || f.Hhea.size() < 36 || f.Maxp.size() < 6 || f.Loca.empty() ||
      (comContornos && f.Glyf.empty()))
    return std::nullopt;
  TMetricasTrueType& m = f.Metricas;
  m.UnidadesPorEm = static_cast<int>(U16(f.Head, 18));
  m.XMin = I16(f.Head, 36);
  m.YMin = I16(f.Head, 38);
  m.XMax = I16(f.Head, 40);
  m.YMax = I16(f.Head, 42);
  m.Ascendente = I16(f.Hhea, 4);
  m.Descendente = I16(f.Hhea, 6);
  m.NumeroGlifos = static_cast<int>(U16(f.Maxp, 4));
  // indexToLocFormat: a nonzero value means 32-bit loca offsets; zero means 16-bit offsets stored
  // halved.
  f.LocaLonga = I16(f.Head, 50) != 0;
  const std::size_t entradas = static_cast<std::size_t>(m.NumeroGlifos) + 1;
  // loca needs numGlyphs + 1 entries, because each glyph's end is the next glyph's start.
  if (m.UnidadesPorEm <= 0 || m.NumeroGlifos <= 0 ||
      f.Loca.size() < entradas * (f.LocaLonga ? 4 : 2))
    return std::nullopt;
  return f;
}

// Where glyph g's outline lies in glyf; false when the table says something impossible.
bool Intervalo(const TFace& f, std::uint32_t g, std::size_t& inicio, std::size_t& fim) {
  // Short-format entries store offset / 2, hence the doubling.
  inicio = f.LocaLonga ? U32(f.Loca, g * 4) : U16(f.Loca, g * 2) * 2u;
  fim = f.LocaLonga ? U32(f.Loca, g * 4 + 4) : U16(f.Loca, g * 2 + 2) * 2u;
  return inicio <= fim && fim <= f.Glyf.size();
}

// The glyphs a composite outline is built from.
void Componentes(std::string_view contorno, std::vector<std::uint32_t>& pendentes) {
  // Only composite glyphs are scanned, which have a negative contour count; the 10 bytes skipped
  // are the glyph header. Truncated data simply stops the scan.
  if (contorno.size() < 10 || I16(contorno, 0) >= 0) return;
  constexpr std::uint32_t kPalavras = 0x0001, kEscala = 0x0008, kMais = 0x0020, kXY = 0x0040,
                          kDoisPorDois = 0x0080;
  std::size_t p = 10;
  for (;;) {
    if (p + 4 > contorno.size()) return;
    const std::uint32_t flags = U16(contorno, p);
    pendentes.push_back(U16(contorno, p + 2));
    // Each component has 4 bytes of flags and glyph index, then two arguments of 2 bytes each as
    // words or 1 byte each otherwise.
    p += 4 + ((flags & kPalavras) ? 4 : 2);
    if (flags & kEscala)
      p += 2;
    else if (flags & kXY)
      p += 4;
    else if (flags & kDoisPorDois)
      p += 8;
    if (!(flags & kMais)) return;
  }
}
}  // namespace

std::optional<TMetricasTrueType> MetricasTrueType(const TLeTabela& tabela) {
  auto f = LeFace(tabela, false);
  if (!f) return std::nullopt;
  return f->Metricas;
}

std::optional<TSubconjuntoTrueType> SubconjuntoTrueType(const TLeTabela& tabela,
                                                        const std::vector<std::uint32_t>& glifos) {
  auto lida = LeFace(tabela, true);
  if (!lida) return std::nullopt;
  const TFace& f = *lida;
  const auto n = static_cast<std::uint32_t>(f.Metricas.NumeroGlifos);

  // Glyph 0 (the missing-glyph box) always goes with the face.
  std::vector<bool> usado(n, false);
  std::vector<std::uint32_t> pendentes(glifos);
  pendentes.push_back(0);
  while (!pendentes.empty()) {
    const std::uint32_t g = pendentes.back();
    pendentes.pop_back();
    // Out-of-range component numbers are dropped. The usado check also stops glyphs that refer to
    // each other in a cycle.
    if (g >= n || usado[g]) continue;
    usado[g] = true;
    std::size_t a = 0, b = 0;
    // One impossible loca entry among the glyphs used fails the whole subset.
    if (!Intervalo(f, g, a, b)) return std::nullopt;
    Componentes(std::string_view(f.Glyf).substr(a, b - a), pendentes);
  }

  // The face ends at its last glyph in use: the per-glyph tables (loca, hmtx) of a large face
  // would otherwise outweigh the outlines of a page's few characters.
  std::uint32_t total = n;
  while (total > 1 && !usado[total - 1]) --total;
  std::string glyf, loca;
  // An unused glyph gets a loca entry equal to the next one, so it has an empty outline while
  // keeping its number.
  for (std::uint32_t g = 0; g < total; ++g) {
    PoeU32(loca, static_cast<std::uint32_t>(glyf.size()));
    if (!usado[g]) continue;
    std::size_t a = 0, b = 0;
    // The result is not checked, because every glyph marked used already passed Intervalo in the
    // gathering loop.
    Intervalo(f, g, a, b);
    glyf.append(f.Glyf, a, b - a);
    while (glyf.size() % 4) glyf += '\0';
  }
  PoeU32(loca, static_cast<std::uint32_t>(glyf.size()));
  std::string head = f.Head;
  // Sets indexToLocFormat to 1, because the new loca is written with PoeU32.
  head[50] = 0;
  head[51] = 1;  // long offsets in the new loca
  // checkSumAdjustment must be zero while checksums are computed; it is filled in at the end.
  TrocaU32(head, 8, 0);
  std::string maxp = f.Maxp, hhea = f.Hhea, hmtx = tabela("hmtx");
  // numberOfHMetrics cannot exceed the reduced glyph count.
  const std::uint32_t metricasLongas = std::min<std::uint32_t>(U16(f.Hhea, 34), total);
  maxp[4] = static_cast<char>(total >> 8);
  maxp[5] = static_cast<char>(total & 0xFF);
  hhea[34] = static_cast<char>(metricasLongas >> 8);
  hhea[35] = static_cast<char>(metricasLongas & 0xFF);
  // Full metrics for the first glyphs, left side bearings alone for the rest.
  const std::size_t tamanhoHmtx = 4 * metricasLongas + 2 * (total - metricasLongas);
  if (hmtx.size() < tamanhoHmtx) return std::nullopt;
  hmtx.resize(tamanhoHmtx);

  struct TTabela {
    std::array<char, 4> Tag;
    std::string Dados;
  };
  std::vector<TTabela> tabelas;
  // Absent optional tables (cvt, fpgm, prep) come back empty and get no directory entry.
  auto poe = [&](const char* tag, std::string dados) {
    if (!dados.empty()) tabelas.push_back({{tag[0], tag[1], tag[2], tag[3]}, std::move(dados)});
  };
  // In tag order, as the table directory must be.
  poe("cvt ", tabela("cvt "));
  poe("fpgm", tabela("fpgm"));
  poe("glyf", std::move(glyf));
  poe("head", std::move(head));
  poe("hhea", std::move(hhea));
  poe("hmtx", std::move(hmtx));
  poe("loca", std::move(loca));
  poe("maxp", std::move(maxp));
  poe("prep", tabela("prep"));

  const auto quantas = static_cast<std::uint32_t>(tabelas.size());
  // faixa is the largest power of two not above the table count. With 9 tables it is 8 and log2 is
  // 3, giving searchRange 128 and rangeShift 16.
  std::uint32_t faixa = 1, log2 = 0;
  while (faixa * 2 <= quantas) {
    faixa *= 2;
    ++log2;
  }
  std::string saida;
  PoeU32(saida, 0x00010000);
  PoeU16(saida, quantas);
  PoeU16(saida, faixa * 16);
  PoeU16(saida, log2);
  PoeU16(saida, quantas * 16 - faixa * 16);
  // Table data starts after the 12-byte header and one 16-byte record per table.
  std::size_t deslocamento = 12 + 16 * tabelas.size(), posicaoHead = 0;
  for (const TTabela& t : tabelas) {
    saida.append(t.Tag.data(), 4);
    PoeU32(saida, SomaTabela(t.Dados));
    PoeU32(saida, static_cast<std::uint32_t>(deslocamento));
    PoeU32(saida, static_cast<std::uint32_t>(t.Dados.size()));
    if (std::string_view(t.Tag.data(), 4) == "head") posicaoHead = deslocamento;
    // Each table starts on a 4-byte boundary, matching the padding written below.
    deslocamento += (t.Dados.size() + 3) / 4 * 4;
  }
  for (const TTabela& t : tabelas) {
    saida += t.Dados;
    saida.append((4 - t.Dados.size() % 4) % 4, '\0');
  }
  // The file's sum is taken with the adjustment still zero; the field then gets 0xB1B0AFBA minus
  // that sum.
  TrocaU32(saida, posicaoHead + 8, 0xB1B0AFBAu - SomaTabela(saida));
  // The metrics are those of the original face, so NumeroGlifos still counts every glyph rather
  // than total.
  return TSubconjuntoTrueType{std::move(saida), f.Metricas};
}

}  // namespace quadrel
