#pragma once
// Barcode painter for the two symbologies layouts can name: Interleaved 2 of 5 and Code 128
// (code set C). Digits only; the symbol is painted black on white at the bitmap's top-left
// corner, without quiet zones or human-readable text.
#include <string>
#include <string_view>
#include <vector>

#include "render/Superficie.h"

namespace quadrel {

// Refusal of a text with anything but digits, by the symbologies that take digits only.
inline constexpr const char* kMensagemCodigoNumerico = "Barcode must be numeric";

enum TSimbologia : std::uint8_t { sbInterleaved2de5, sbCode128C };

// The keyword of a "#CODIGOBARRA#" directive: characters 14 to 63 of the picture field, trimmed
// and upper-cased.
std::string ChaveDiretivaCodigo(std::string_view imagem);

// The symbology a directive's keyword names; unknown or empty keywords mean Interleaved 2 of 5.
TSimbologia SimbologiaDaDiretiva(std::string_view imagem);

// The text without leading and trailing blanks and control characters; fails with "Barcode must
// be numeric" unless that is digits only.
std::string DigitosDoTexto(std::string_view texto);

// Widths in modules of the elements of the symbol, alternating bar and space and starting with
// a bar. In Interleaved 2 of 5 a wide element is `razao` modules (rounded to whole modules of
// the painted bitmap by the painter). Fails with "Barcode must be numeric" unless the text,
// without leading and trailing blanks and control characters, is digits only.
std::vector<double> ElementosCodigoBarras(TSimbologia simbologia, std::string_view texto,
                                          double razao = 2.0);

// True when the text, without leading and trailing blanks and control characters, is digits only
// and holds at least one digit.
bool EhTextoCodigoBarras(std::string_view texto);

class TPintorCodigoBarras {
 public:
  TPintorCodigoBarras(TSimbologia simbologia, int modulo, double razao, int alturaBarras);

  // Fails with "Barcode must be numeric" (EErro) before anything changes.
  void DefineTexto(std::string_view texto);
  // Width of the whole symbol in drawing units; 0 when the text has no digits.
  int LarguraSimbolo() const;
  int AlturaBarras() const { return FAlturaBarras; }
  // Paints the symbol at the top-left corner; the rest of the bitmap is left as it is.
  void Pinta(TBitmap& bitmap) const;

 private:
  TSimbologia FSimbologia;
  int FModulo;
  double FRazao;
  int FAlturaBarras;
  std::vector<int> FLarguras;  // element widths in drawing units
};

// Whole symbol of the fixed renderer settings (module 2, ratio 2.0, black on white) in a bitmap
// of the given bar height; an empty bitmap when the text has no digits.
TBitmap PintaCodigoBarras(TSimbologia simbologia, std::string_view texto, int alturaBarras);

}  // namespace quadrel
