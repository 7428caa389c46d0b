#pragma once
// Fonts of the model and logical font descriptions as Qt fonts, made once and kept with their
// metrics: the renderer assigns and measures fonts for every item and line.
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "render/Superficie.h"

namespace quadrel {

// Height: negative is the character height in pixels (the pixel size), positive the cell height
// (ascent + descent), 0 a default of 12 pixels. A positive average width stretches the face so
// its average character is that wide. Escapement and colour are not part of the font.
QFont FonteQt(const TDescricaoFonte& descricao);

struct TFonteQt {
  explicit TFonteQt(const QFont& fonte);
  // With the family installed in place of the font's, already known.
  TFonteQt(const QFont& fonte, const QString& familiaInstalada);
  QFont Fonte;
  // The same font under the name of the face installed in its place: files read elsewhere (SVG)
  // then draw the text with the metrics it was laid out with.
  // Metrics come from it too, so measuring and drawing share one font engine.
  QFont FonteInstalada;
  // SVG keeps no font width: its text is drawn by the unstretched face scaled by this much.
  QFont FonteSvg;
  qreal EscalaSvg;
  QFontMetrics Metricas;
  int Ascendente;
  int Altura;  // ascent + descent

  // Width of a Windows-1252 text, exactly as QFontMetrics measures it whole.
  int Largura(std::string_view texto);
  // How far the ink of a text may reach left of its start (<= 0) and right of its advance
  // (>= 0), from the bearings of its first and last characters.
  int TintaAntes(std::string_view texto);
  int TintaDepois(std::string_view texto);
  // The text as glyphs of the installed face placed one after another from the origin on the
  // baseline, as Qt places text it does not shape; false when a character has no glyph of its
  // own there (controls, characters from a fallback face), which then needs Qt's layout.
  bool Glifos(std::string_view texto, QGlyphRun& glifos);

 private:
  // Texts with characters whose width depends on their neighbours, measured whole.
  int LarguraMedida(std::string_view texto);
  std::int32_t Avanco64(char ch);
  void PreparaGlifos();

  QFontMetricsF FMetricasF;
  std::unordered_map<std::string, int> FLarguras;
  std::array<std::int16_t, 256> FEsquerda, FDireita;  // per byte; kDesconhecido until asked
  std::array<std::int32_t, 256> FAvancos;  // per byte, in 64ths of a pixel; kDesconhecido too
  // Filled at the first Glifos: the face's glyph per byte (0: none usable) and its advance.
  QRawFont FFace;
  std::array<quint32, 256> FGlifos{};
  std::array<qreal, 256> FAvancosGlifos{};
  bool FGlifosProntos = false;
  bool FAvancosGlifosProntos = false;
};

// Fonts by description. Fonts stay for the cache's life: surfaces hold on to them.
class TCacheFontes {
 public:
  TFonteQt& Fonte(const TDescricaoFonte& descricao);

 private:
  // What makes a Qt font of a description (escapement and colour do not); looked up by the
  // description itself, as a page switches fonts from item to item.
  struct TChave {
    int Altura, LarguraMedia, Peso;
    bool Italico, Sublinhado, Riscado;
    TFontPitch Pitch;
    std::string Face;
  };
  struct TComparaChave {
    using is_transparent = void;
    std::size_t operator()(const TChave& k) const;
    std::size_t operator()(const TDescricaoFonte& d) const;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return a.Altura == b.Altura && a.LarguraMedia == b.LarguraMedia && a.Peso == b.Peso &&
             a.Italico == b.Italico && a.Sublinhado == b.Sublinhado && a.Riscado == b.Riscado &&
             a.Pitch == b.Pitch && a.Face == b.Face;
    }
  };
  std::unordered_map<TChave, std::unique_ptr<TFonteQt>, TComparaChave, TComparaChave> FFontes;
  // The installed family by requested family and pitch: finding it loads a font engine, which
  // the fonts of other sizes and styles need not repeat.
  std::unordered_map<QString, QString> FFamilias;
};

// The cache surfaces share unless given their own: the designer redraws the page on every
// edit with the same few fonts. GUI thread only; emptied when the QGuiApplication goes.
TCacheFontes& CacheFontesProcesso();

}  // namespace quadrel
