/*
 * Turns GDI drawing parameters into plain geometry and colours. Colour values become 0xRRGGBB. Pen
 * styles become widths, caps and dash patterns. Figure rectangles become the outlines GDI strokes.
 * Bitmaps become rectangles of one colour. Text becomes the box its ink may cover. The functions
 * keep no state: a surface calls them with each drawing call's arguments and writes the results
 * with its own operators.
 */
#include "platform/pdf/RegrasGdi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <numbers>

namespace quadrel {

namespace {
// GetSysColor defaults of current Windows versions, by system colour index.
constexpr std::array<std::uint32_t, 31> kCoresSistema = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xFFFFE1, 0x000000, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x0078D7, 0xF0F0F0};

// Above this many runs a bitmap is a picture rather than bars, and goes in as an image.
constexpr std::size_t kMaximoFaixas = 20000;
}  // namespace

std::uint32_t CorRgb(TColor cor) {
  const auto bits = static_cast<std::uint32_t>(cor);
  // A value whose top byte is 0xFF names a system colour by its low byte. An index past the table
  // gives black.
  if ((bits & 0xFF000000u) == 0xFF000000u) {
    const std::uint32_t indice = bits & 0xFFu;
    return indice < kCoresSistema.size() ? kCoresSistema[indice] : 0u;
  }
  // TColor is 0x00BBGGRR.
  return ((bits & 0xFFu) << 16) | (bits & 0xFF00u) | ((bits >> 16) & 0xFFu);
}

TCanetaGdi CanetaGdiDe(TPenStyle estilo, int largura, TColor cor) {
  TCanetaGdi p;
  p.Cor = CorRgb(cor);
  // A negative width becomes 0, the one-pixel pen.
  p.Largura = std::max(largura, 0);
  // Only pens wider than 1 get round ends and joins, and they lose their dash style, drawing
  // solid. Widths 0 and 1 keep their dashes.
  const bool larga = largura > 1;
  p.Redonda = larga;
  switch (estilo) {
    case psClear:
      p.Traco = TTracoGdi::Nenhum;
      break;
    case psDash:
      p.Traco = larga ? TTracoGdi::Cheio : TTracoGdi::Tracos;
      break;
    case psDot:
      p.Traco = larga ? TTracoGdi::Cheio : TTracoGdi::Pontos;
      break;
    case psDashDot:
      p.Traco = larga ? TTracoGdi::Cheio : TTracoGdi::TracoPonto;
      break;
    case psDashDotDot:
      p.Traco = larga ? TTracoGdi::Cheio : TTracoGdi::TracoPontoPonto;
      break;
    case psSolid:
    case psInsideFrame:
      p.Traco = TTracoGdi::Cheio;
      break;
  }
  // An inside-frame pen pulls the outline in by half its width, rounded down. A width-5 pen insets
  // 2 units on each side.
  p.Recuo = estilo == psInsideFrame && larga ? largura / 2 : 0;
  return p;
}

std::span<const double> TracejadoGdi(TTracoGdi traco) {
  static constexpr double kTracos[] = {4, 2}, kPontos[] = {1, 2}, kTracoPonto[] = {4, 2, 1, 2},
                          kTracoPontoPonto[] = {4, 2, 1, 2, 1, 2};
  switch (traco) {
    case TTracoGdi::Tracos:
      return kTracos;
    case TTracoGdi::Pontos:
      return kPontos;
    case TTracoGdi::TracoPonto:
      return kTracoPonto;
    case TTracoGdi::TracoPontoPonto:
      return kTracoPontoPonto;
    case TTracoGdi::Nenhum:
    case TTracoGdi::Cheio:
      break;
  }
  // Solid and no pen give an empty span, which a surface writes as an empty dash array.
  return {};
}

// Orders the corners, drops the right and bottom edges by one unit, then insets by `recuo` without
// letting the sides cross. (0,0,10,6) with `recuo` 0 gives (0,0,9,5). With `recuo` 4 it gives
// (4,4,5,4), since the bottom is max(4, 1).
TRetanguloReal ContornoFiguraGdi(const TRetangulo& r, int recuo) {
  const int l = std::min(r.Left, r.Right), t = std::min(r.Top, r.Bottom);
  const int d = std::max(r.Left, r.Right) - 1, b = std::max(r.Top, r.Bottom) - 1;
  const int k = recuo;
  return {static_cast<double>(l + k), static_cast<double>(t + k),
          static_cast<double>(std::max(l + k, d - k)), static_cast<double>(std::max(t + k, b - k))};
}

bool FaixasDoBitmap(const TBitmap& b, std::vector<TFaixa>& faixas) {
  const auto largura = static_cast<std::size_t>(b.Largura);
  int y0 = 0;
  // y0 is the first row of the current group of identical rows. y advances until a row differs or
  // the end is passed, and then the group's row is split into runs spanning rows y0 to y.
  for (int y = 1; y <= b.Altura; ++y) {
    const std::uint32_t* linha = b.Pixels.data() + static_cast<std::size_t>(y0) * largura;
    // Compares row y with row y0 byte for byte. y == Altura always closes the last group.
    if (y < b.Altura && std::memcmp(linha, linha + (y - y0) * largura, largura * 4) == 0) continue;
    for (int x0 = 0; x0 < b.Largura;) {
      int x1 = x0 + 1;
      while (x1 < b.Largura && linha[x1] == linha[x0]) ++x1;
      // Each run covers columns [x0, x1) and rows [y0, y). Three identical rows reading AABBB give
      // two runs: (0,2,0,3,A) and (2,5,0,3,B).
      faixas.push_back({x0, x1, y0, y, linha[x0]});
      // Stops once the count passes kMaximoFaixas. The runs pushed so far stay in `faixas`.
      if (faixas.size() > kMaximoFaixas) return false;
      x0 = x1;
    }
    y0 = y;
  }
  return true;
}

std::string_view SemControles(std::string_view texto, std::string& guarda) {
  auto controle = [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; };
  // With no control characters, the input view itself is returned and nothing is copied.
  if (std::none_of(texto.begin(), texto.end(), controle)) return texto;
  guarda.clear();
  std::remove_copy_if(texto.begin(), texto.end(), std::back_inserter(guarda), controle);
  return guarda;
}

TRetangulo CaixaTinta(int antes, int largura, int depois, int altura, int x, int y,
                      int escapamento) {
  const TRetangulo celula{x + antes, y, x + largura + depois, y + altura};
  // An escapement that is a whole number of turns (a multiple of 3600 tenths) leaves the cell
  // unrotated.
  if (escapamento % 3600 == 0) return celula;
  // Counter-clockwise on the page, whose y runs down; corners a hair inside whole units stay.
  const double a = escapamento / 10.0 * std::numbers::pi / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  double l = INFINITY, t = INFINITY, r = -INFINITY, b = -INFINITY;
  for (const double px : {static_cast<double>(antes), static_cast<double>(largura + depois)})
    for (const double py : {0.0, static_cast<double>(altura)}) {
      // Each corner of the cell, relative to (x, y), turned by the angle with y running down.
      const double qx = x + px * c + py * s, qy = y - px * s + py * c;
      l = std::min(l, qx);
      r = std::max(r, qx);
      t = std::min(t, qy);
      b = std::max(b, qy);
    }
  constexpr double kFolga = 1e-9;
  // kFolga keeps a value that is whole up to rounding from growing by a unit. A left edge computed
  // as 9.9999999999 floors to 10, not 9.
  return {static_cast<int>(std::floor(l + kFolga)), static_cast<int>(std::floor(t + kFolga)),
          static_cast<int>(std::ceil(r - kFolga)), static_cast<int>(std::ceil(b - kFolga))};
}

bool Contem(const TRetangulo& recorte, const TRetangulo& caixa) {
  return caixa.Left >= recorte.Left && caixa.Top >= recorte.Top && caixa.Right <= recorte.Right &&
         caixa.Bottom <= recorte.Bottom;
}

}  // namespace quadrel
