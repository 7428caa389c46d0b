#include "render/Superficie.h"

namespace quadrel {

TDescricaoFonte DescricaoDaFonte(const TFont& fonte) {
  TDescricaoFonte d;
  d.Altura = fonte.Height();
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
