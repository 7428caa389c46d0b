#include "platform/qt/FonteQt.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "platform/qt/Plataforma.h"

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

namespace {
constexpr int kAlturaPadrao = 12;

QFont::Weight PesoQt(int peso) {
  if (peso <= 0) return QFont::Normal;
  return static_cast<QFont::Weight>(std::clamp(peso, 100, 900));
}
}  // namespace

QFont FonteQt(const TDescricaoFonte& d) {
  QFont f;
  if (!d.Face.empty()) f.setFamily(TextoQt(d.Face));
  if (d.Pitch == fpFixed) f.setFixedPitch(true);
  f.setWeight(PesoQt(d.Peso));
  f.setItalic(d.Italico);
  f.setUnderline(d.Sublinhado);
  f.setStrikeOut(d.Riscado);
  // Layout text is placed by whole drawing units; kerning would make a line's width depend on
  // its neighbours.
  f.setKerning(false);
  f.setPixelSize(kAlturaPadrao);
  if (d.Altura < 0) {
    f.setPixelSize(-d.Altura);
  } else if (d.Altura > 0) {
    // Scale from a reference size: the cell of a face is a fixed multiple of its pixel size.
    constexpr int kReferencia = 1000;
    f.setPixelSize(kReferencia);
    QFontMetricsF m(f);
    qreal celula = m.ascent() + m.descent();
    int px = celula > 0 ? static_cast<int>(std::lround(d.Altura * kReferencia / celula)) : d.Altura;
    f.setPixelSize(std::max(1, px));
  }
  if (d.LarguraMedia > 0) {
    qreal natural = QFontMetricsF(f).averageCharWidth();
    if (natural > 0)
      f.setStretch(
          std::clamp(static_cast<int>(std::lround(100.0 * d.LarguraMedia / natural)), 1, 4000));
  }
  return f;
}

TFonteQt::TFonteQt(const QFont& fonte)
    : Fonte(fonte), Metricas(fonte), Altura(Metricas.ascent() + Metricas.descent()) {}

int TFonteQt::Largura(std::string_view texto) {
  // Wrapping measures the same words over and over; a page's distinct texts are few.
  constexpr std::size_t kMaximo = 8192;
  auto it = FLarguras.find(std::string(texto));
  if (it != FLarguras.end()) return it->second;
  int w = Metricas.horizontalAdvance(TextoQt(texto));
  if (FLarguras.size() >= kMaximo) FLarguras.clear();
  FLarguras.emplace(texto, w);
  return w;
}

namespace {
std::string ChaveFonte(const TDescricaoFonte& d) {
  std::string k = std::to_string(d.Altura) + ',' + std::to_string(d.LarguraMedia) + ',' +
                  std::to_string(d.Peso) + ',' + char('0' + d.Italico) + char('0' + d.Sublinhado) +
                  char('0' + d.Riscado) + char('0' + d.Pitch) + ',';
  k += d.Face;
  return k;
}
}  // namespace

TFonteQt& TCacheFontes::Fonte(const TDescricaoFonte& d) {
  auto& f = FFontes[ChaveFonte(d)];
  if (!f) f = std::make_unique<TFonteQt>(FonteQt(d));
  return *f;
}

}  // namespace quadrel
