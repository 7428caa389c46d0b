/*
 * Shared by the surfaces: integer rectangles widened to doubles on the same grid, and model fonts
 * turned into the logical descriptions a surface keeps as its current font.
 */
#include "render/Superficie.h"

namespace quadrel {

TRetanguloReal RetanguloReal(const TRetangulo& r) {
  return {static_cast<double>(r.Left), static_cast<double>(r.Top), static_cast<double>(r.Right),
          static_cast<double>(r.Bottom)};
}

TDescricaoFonte DescricaoDaFonte(const TFont& fonte) {
  TDescricaoFonte d;
  d.Altura = fonte.Height();
  // Bold gives weight 700 and any other style 400, never 0; escapement, orientation and average
  // width keep their zero defaults.
  d.Peso = TemEstilo(fonte.Style, fsBold) ? 700 : 400;
  d.Italico = TemEstilo(fonte.Style, fsItalic);
  d.Sublinhado = TemEstilo(fonte.Style, fsUnderline);
  d.Riscado = TemEstilo(fonte.Style, fsStrikeOut);
  d.Charset = fonte.Charset;
  d.Pitch = fonte.Pitch;
  d.Face = fonte.Name();
  d.Cor = fonte.Color;
  return d;
}

}  // namespace quadrel
