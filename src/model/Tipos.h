#pragma once
// Value types and enumerations of the layout model. An enumeration is one byte and a member's
// value is its position; a set is a bit mask, bit n for member n.
#include <cstdint>

namespace quadrel {

enum TloTipoRelatorio : std::uint8_t { trGrafico, trMatricial, trMatricialFita };
enum TXaOrientacao : std::uint8_t { poRetrato, poPaisagem };
enum TloAlinhamentoVertical : std::uint8_t { avCentro, avSuperior, avInferior };
enum TloTamanhoFonteRAW : std::uint8_t {
  tf10cpi,
  tf12cpi,
  tf16cpi,
  tf17cpi,
  tf20cpi,
  tf5cpi,
  tf6cpi
};
enum TloTipoSaltoLinha : std::uint8_t { tsLinha, tsPolegada };
enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TPenStyle : std::uint8_t {
  psSolid,
  psDash,
  psDot,
  psDashDot,
  psDashDotDot,
  psClear,
  psInsideFrame
};
enum TFontStyle : std::uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
enum TFontPitch : std::uint8_t { fpDefault, fpVariable, fpFixed };

// Paper kinds, numbered in the order of the paper table; scoped because the member names are
// plain words.
// clang-format off
enum class TXaTipoPapel : std::uint8_t {
  A3, A4, A4Small, A5, B4, B5, CSheet, Custom, DSheet, Env10, Env11, Env12, Env14, EnvB4, EnvB5,
  EnvB6, EnvC3, EnvC4, EnvC5, EnvC6, EnvC65, EnvDL, EnvItaly, EnvMonarch, EnvPersonal, ESheet,
  Executive, FanfoldStdGerman, FanfoldUS, Folio, ISOB4, Ledger, Legal, Letter, LetterSmall, Note,
  ps10X14, ps11X17, Quarto, Statement, Tabloid
};
// clang-format on
constexpr int kQuantidadePapeis = 41;

using TFontStyles = std::uint8_t;  // set of TFontStyle
constexpr TFontStyles EstiloDe(TFontStyle s) {
  return static_cast<TFontStyles>(1u << s);
}
constexpr bool TemEstilo(TFontStyles set, TFontStyle s) {
  return (set & EstiloDe(s)) != 0;
}

// $00BBGGRR, or $FF0000nn for system colour nn.
using TColor = std::int32_t;
constexpr TColor clBlack = 0x00000000;
constexpr TColor clWhite = 0x00FFFFFF;
constexpr TColor clWindowText = static_cast<TColor>(0xFF000008u);

using TFontCharset = std::uint8_t;
constexpr TFontCharset DEFAULT_CHARSET = 1;

}  // namespace quadrel
