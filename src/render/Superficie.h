#pragma once
// The drawing surface the renderer draws through. Coordinates are drawing units (3.78 a
// millimetre); text is Windows-1252. src/platform/qt implements it on QPainter; the recording
// surface (SuperficieGravacao.h) keeps a display list with fixed glyph metrics for tests.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Layout.h"

namespace quadrel {

struct TSimbolo;

struct TPonto {
  int X = 0, Y = 0;
  bool operator==(const TPonto&) const = default;
};

struct TRetangulo {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const TRetangulo&) const = default;
};

// A rectangle on a grid whose whole numbers are the output's pixels.
struct TRetanguloReal {
  double Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const TRetanguloReal&) const = default;
};

// A rectangle of whole drawing units on that grid.
TRetanguloReal RetanguloReal(const TRetangulo& r);

struct TTamanho {
  int Largura = 0, Altura = 0;
  bool operator==(const TTamanho&) const = default;
};

// A logical font description, as the character grid and rotated text need it.
struct TDescricaoFonte {
  int Altura = 0;        // negative: character height in pixels; positive: cell height
  int LarguraMedia = 0;  // average character width; 0 lets the face decide
  int Escapamento = 0;   // tenths of a degree, counter-clockwise
  int Orientacao = 0;
  int Peso = 0;  // 0 default, 400 normal, 700 bold
  bool Italico = false;
  bool Sublinhado = false;
  bool Riscado = false;
  TFontCharset Charset = DEFAULT_CHARSET;
  TFontPitch Pitch = fpDefault;
  std::string Face;           // Windows-1252
  TColor Cor = clWindowText;  // kept with the font, as the original font object does
  bool operator==(const TDescricaoFonte&) const = default;
};

// The logical description of a model font (weight 400 or 700, no escapement).
TDescricaoFonte DescricaoDaFonte(const TFont& fonte);

// A picture painted by the engine itself (barcodes): rows of $00RRGGBB pixels.
struct TBitmap {
  int Largura = 0, Altura = 0;
  std::vector<std::uint32_t> Pixels;  // Largura x Altura, row by row
  TBitmap() = default;
  TBitmap(int largura, int altura, std::uint32_t cor = 0x00FFFFFF)
      : Largura(largura),
        Altura(altura),
        Pixels(static_cast<std::size_t>(largura > 0 ? largura : 0) * (altura > 0 ? altura : 0),
               cor) {}
};

class ISuperficie {
 public:
  virtual ~ISuperficie() = default;

  // Brush with no fill: frames are not filled and text has no background.
  virtual void DefinePincelVazio() = 0;
  virtual void DefineCaneta(TPenStyle estilo, int largura, TColor cor) = 0;

  // Current font from a font of the model, or from a logical description.
  virtual void DefineFonte(const TFont& fonte) = 0;
  virtual void DefineFonte(const TDescricaoFonte& descricao) = 0;
  // The current font as a logical description (to make a rotated copy of it).
  virtual TDescricaoFonte FonteAtual() const = 0;

  // Width and height (ascent + descent) of the text in the current font, unrotated.
  virtual TTamanho MedeTexto(std::string_view texto) = 0;
  // Text with the top-left corner of its first character cell at (x, y), rotated by the
  // font's escapement about that point, clipped to the rectangle, no background.
  virtual void EscreveTexto(int x, int y, const TRetangulo& recorte, std::string_view texto) = 0;

  virtual void Linha(TPonto de, TPonto para) = 0;
  virtual void Retangulo(const TRetangulo& r) = 0;
  virtual void RetanguloArredondado(const TRetangulo& r, int larguraCanto, int alturaCanto) = 0;

  // A picture file stretched into the rectangle, drawn transparent. Fails with EErro when the
  // file's format cannot be read.
  virtual void DesenhaImagem(const TRetangulo& destino, const std::string& arquivo) = 0;
  // An engine-painted bitmap stretched into the rectangle.
  virtual void DesenhaBitmap(const TRetangulo& destino, const TBitmap& bitmap) = 0;
  // A barcode symbol placed inside the rectangle by ColocaSimbolo (Simbolo.h) on the surface's
  // pixel grid; by default the drawing units are that grid.
  virtual void DesenhaSimbolo(const TRetangulo& destino, const TSimbolo& simbolo);
};

}  // namespace quadrel
