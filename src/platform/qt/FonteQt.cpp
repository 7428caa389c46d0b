#include "platform/qt/FonteQt.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/pdf/FonteFt.h"
#include "platform/qt/Plataforma.h"

namespace quadrel {

namespace {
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
  // Layout text is measured and placed character by character, as GDI does: no kerning, no
  // ligatures (and Latin text skips the shaper, which is much faster).
  f.setKerning(false);
  f.setStyleStrategy(QFont::PreferNoShaping);
  qreal celula = 0;
  if (d.Altura > 0) {
    // Scale from a reference size: the cell of a face is a fixed multiple of its pixel size.
    f.setPixelSize(kPixelsReferenciaCelula);
    const QFontMetricsF m(f);
    celula = m.ascent() + m.descent();
  }
  f.setPixelSize(PixelsDaAltura(d.Altura, celula));
  if (d.LarguraMedia > 0) {
    qreal natural = QFontMetricsF(f).averageCharWidth();
    if (natural > 0)
      f.setStretch(
          std::clamp(static_cast<int>(std::lround(100.0 * d.LarguraMedia / natural)), 1, 4000));
  }
  return f;
}

namespace {
constexpr std::int16_t kDesconhecido = INT16_MIN;
}

namespace {
QFont ComFamilia(QFont fonte, const QString& familia) {
  fonte.setFamily(familia);
  return fonte;
}
}  // namespace

TFonteQt::TFonteQt(const QFont& fonte) : TFonteQt(fonte, QFontInfo(fonte).family()) {}

TFonteQt::TFonteQt(const QFont& fonte, const QString& familiaInstalada)
    : Fonte(fonte),
      FonteInstalada(ComFamilia(fonte, familiaInstalada)),
      EscalaSvg(fonte.stretch() > 0 ? fonte.stretch() / 100.0 : 1.0),
      Metricas(FonteInstalada),
      Ascendente(Metricas.ascent()),
      Altura(Metricas.ascent() + Metricas.descent()),
      FMetricasF(FonteInstalada) {
  FonteSvg = FonteInstalada;
  FonteSvg.setStretch(QFont::Unstretched);
  FEsquerda.fill(kDesconhecido);
  FDireita.fill(kDesconhecido);
  FAvancos.fill(kDesconhecido);
}

int TFonteQt::TintaAntes(std::string_view texto) {
  if (texto.empty()) return 0;
  auto c = static_cast<unsigned char>(texto.front());
  if (FEsquerda[c] == kDesconhecido)
    FEsquerda[c] = static_cast<std::int16_t>(
        std::min(0, Metricas.leftBearing(TextoQt(texto.substr(0, 1))[0])));
  return FEsquerda[c];
}

int TFonteQt::TintaDepois(std::string_view texto) {
  if (texto.empty()) return 0;
  auto c = static_cast<unsigned char>(texto.back());
  if (FDireita[c] == kDesconhecido)
    FDireita[c] = static_cast<std::int16_t>(
        std::max(0, -Metricas.rightBearing(TextoQt(texto.substr(texto.size() - 1))[0])));
  return FDireita[c];
}

namespace {
// The advance of a character measured in context (AvancoProprio is false for it).
constexpr std::int32_t kPorContexto = INT32_MIN + 1;
}  // namespace

std::int32_t TFonteQt::Avanco64(char ch) {
  std::int32_t& avanco = FAvancos[static_cast<unsigned char>(ch)];
  if (avanco == kDesconhecido) {
    const QChar q = TextoQt({&ch, 1})[0];
    avanco = AvancoProprio(q.unicode())
                 ? static_cast<std::int32_t>(std::lround(FMetricasF.horizontalAdvance(q) * 64))
                 : kPorContexto;
  }
  return avanco;
}

int TFonteQt::Largura(std::string_view texto) {
  // Text is laid out without kerning or shaping (see FonteQt), so a text is as wide as the sum
  // of its characters' advances, kept in 64ths of a pixel as Qt keeps them and rounded once as
  // QFontMetrics rounds a whole text: no layout of the text is needed.
  std::int64_t soma = 0;
  for (const char ch : texto) {
    const std::int32_t avanco = Avanco64(ch);
    if (avanco == kPorContexto) return LarguraMedida(texto);
    soma += avanco;
  }
  return static_cast<int>((soma + 32) >> 6);
}

void TFonteQt::PreparaGlifos() {
  if (FGlifosProntos) return;
  FGlifosProntos = true;
  FFace = QRawFont::fromFont(FonteInstalada);
  for (int c = 0; c < 256; ++c) {
    const char ch = static_cast<char>(c);
    const QChar q = TextoQt({&ch, 1})[0];
    quint32 glifo = 0;
    int n = 1;
    if (FFace.isValid() && AvancoProprio(q.unicode()) && FFace.supportsCharacter(q) &&
        FFace.glyphIndexesForChars(&q, 1, &glifo, &n) && n == 1 && glifo != 0)
      FGlifos[c] = glifo;
  }
}

bool TFonteQt::Glifos(std::string_view texto, QGlyphRun& glifos) {
  PreparaGlifos();
  // The face's own advances load every glyph: only glyph runs need them.
  if (!FAvancosGlifosProntos) {
    FAvancosGlifosProntos = true;
    for (int c = 0; c < 256; ++c) {
      if (FGlifos[c] == 0) continue;
      QPointF avanco;
      FFace.advancesForGlyphIndexes(&FGlifos[c], &avanco, 1);
      FAvancosGlifos[c] = avanco.x();
    }
  }
  QList<quint32> indices(static_cast<qsizetype>(texto.size()));
  QList<QPointF> posicoes(static_cast<qsizetype>(texto.size()));
  qreal x = 0;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const auto c = static_cast<unsigned char>(texto[i]);
    if (FGlifos[c] == 0) return false;
    indices[static_cast<qsizetype>(i)] = FGlifos[c];
    posicoes[static_cast<qsizetype>(i)] = QPointF(x, 0);
    x += FAvancosGlifos[c];
  }
  glifos.setRawFont(FFace);
  glifos.setGlyphIndexes(indices);
  glifos.setPositions(posicoes);
  return true;
}

int TFonteQt::LarguraMedida(std::string_view texto) {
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
template <class K>
std::size_t HashFonte(const K& k) {
  std::size_t h = std::hash<std::string_view>()(k.Face);
  for (const int v : {k.Altura, k.LarguraMedia, k.Peso,
                      k.Italico + 2 * k.Sublinhado + 4 * k.Riscado + 8 * static_cast<int>(k.Pitch)})
    h = (h ^ static_cast<std::size_t>(v)) * 0x100000001b3ULL;
  return h;
}
}  // namespace

std::size_t TCacheFontes::TComparaChave::operator()(const TChave& k) const {
  return HashFonte(k);
}

std::size_t TCacheFontes::TComparaChave::operator()(const TDescricaoFonte& d) const {
  return HashFonte(d);
}

TFonteQt& TCacheFontes::Fonte(const TDescricaoFonte& d) {
  auto achada = FFontes.find(d);
  if (achada == FFontes.end())
    achada = FFontes
                 .emplace(TChave{d.Altura, d.LarguraMedia, d.Peso, d.Italico, d.Sublinhado,
                                 d.Riscado, d.Pitch, d.Face},
                          nullptr)
                 .first;
  auto& f = achada->second;
  if (!f) {
    const QFont fonte = FonteQt(d);
    const QString chave = fonte.family() + (fonte.fixedPitch() ? u'\x01' : u'\x00');
    auto familia = FFamilias.find(chave);
    if (familia == FFamilias.end())
      familia = FFamilias.emplace(chave, QFontInfo(fonte).family()).first;
    f = std::make_unique<TFonteQt>(fonte, familia->second);
  }
  return *f;
}

namespace {
TCacheFontes* gCacheProcesso = nullptr;

// Fonts must not outlive the application's font database.
void LiberaCacheProcesso() {
  delete gCacheProcesso;
  gCacheProcesso = nullptr;
}
}  // namespace

TCacheFontes& CacheFontesProcesso() {
  if (gCacheProcesso == nullptr) {
    gCacheProcesso = new TCacheFontes;
    qAddPostRoutine(LiberaCacheProcesso);
  }
  return *gCacheProcesso;
}

}  // namespace quadrel
