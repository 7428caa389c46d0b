#pragma once
// Fonts of the model and logical font descriptions as Qt fonts, made once and kept with their
// metrics: the renderer assigns and measures fonts for every item and line.
#include <QFont>
#include <QFontMetrics>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "render/Superficie.h"

namespace quadrel {

// The logical description Windows makes of a font object (no width, no escapement).
TDescricaoFonte DescricaoDaFonte(const TFont& fonte);

// Height: negative is the character height in pixels (the pixel size), positive the cell height
// (ascent + descent), 0 a default of 12 pixels. A positive average width stretches the face so
// its average character is that wide. Escapement and colour are not part of the font.
QFont FonteQt(const TDescricaoFonte& descricao);

struct TFonteQt {
  explicit TFonteQt(const QFont& fonte);
  QFont Fonte;
  QFontMetrics Metricas;
  int Altura;  // ascent + descent

  // Width of a Windows-1252 text; repeated measurements of one text are answered from memory.
  int Largura(std::string_view texto);

 private:
  std::unordered_map<std::string, int> FLarguras;
};

// Fonts by description. A cache may outlive one surface (the designer redraws often).
class TCacheFontes {
 public:
  TFonteQt& Fonte(const TDescricaoFonte& descricao);

 private:
  std::unordered_map<std::string, std::unique_ptr<TFonteQt>> FFontes;
};

}  // namespace quadrel
