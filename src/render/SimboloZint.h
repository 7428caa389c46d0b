#pragma once
// The barcodes beyond the published two, encoded by libzint. Only this pair of files knows the
// library: the renderer gets a module grid (Simbolo.h) or a message.
#include <cstdint>
#include <optional>
#include <string_view>

#include "render/Simbolo.h"

namespace quadrel {

enum TSimbologiaZint : std::uint8_t {
  szQrCode,
  szEan13,
  szEan8,
  szUpcA,
  szCode128,
  szCode39,
  szDataMatrix,
  szPdf417
};

// A keyword with its options: "BCQRCODE L|M|Q|H" (error correction, M by default),
// "BCDATAMATRIX RECT" (rectangular sizes allowed; square only by default), "BCPDF417 n" (n data
// columns, 1 to 30; the library chooses by default).
struct TDiretivaZint {
  TSimbologiaZint Simbologia = szQrCode;
  int NivelCorrecao = 2;  // QR Code: 1 L, 2 M, 3 Q, 4 H
  bool Retangular = false;
  int Colunas = 0;
};

// The keyword of a "#CODIGOBARRA#" directive (characters 14 to 63, trimmed of spaces, letter
// case ignored) when it names a symbology of the library; nothing for the published two and for
// unknown keywords, which the own painter draws as it always did. Fails with EErro on an option
// the keyword does not take.
std::optional<TDiretivaZint> DiretivaZint(std::string_view imagem);

// The symbol of a Windows-1252 text. EAN and UPC take digits (blanks and control characters at
// the ends ignored), with their check digit or without it (then it is added). Fails with EErro
// when the text cannot be encoded, saying why.
TSimbolo CodificaSimbolo(const TDiretivaZint& diretiva, std::string_view texto);

}  // namespace quadrel
