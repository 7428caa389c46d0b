// Faces read with FreeType against the same faces in Qt: the own PDF writer lays a page out with
// them exactly as the Qt surface does, or leaves the font to Qt.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "platform/pdf/FonteFt.h"
#include "platform/qt/FonteQt.h"
#include "platform/qt/Plataforma.h"

namespace quadrel {
namespace {

struct TCasoFace {
  const char* Nome;
  const char* Face;
  int Peso;
  bool Italico;
};

class FonteFtComoQt : public ::testing::TestWithParam<TCasoFace> {};

// Every size and width a layout commonly asks for, and every byte of the code page: the metrics
// the page is laid out with, the glyphs it is drawn with.
TEST_P(FonteFtComoQt, SameMetricsAdvancesAndGlyphs) {
  const TCasoFace& caso = GetParam();
  TCacheFontes qt;
  TCacheFontesFt ft;
  std::string diferencas;
  for (const int altura : {-7, -8, -11, -13, -16, -27, -48, 9, 12, 20, 33})
    for (const int larguraMedia : {0, 4, 7, 13}) {
      TDescricaoFonte d;
      d.Face = caso.Face;
      d.Peso = caso.Peso;
      d.Italico = caso.Italico;
      d.Altura = altura;
      d.LarguraMedia = larguraMedia;
      TFonteQt& q = qt.Fonte(d);
      TFonteFt* f = ft.Fonte(d);
      const std::string onde =
          " at height " + std::to_string(altura) + " width " + std::to_string(larguraMedia);
      if (!f) {
        // Only a stretched face of a family with condensed faces is left to Qt here.
        if (larguraMedia == 0) diferencas += "no face" + onde + '\n';
        continue;
      }
      if (f->Face().Familia() != q.FonteInstalada.family().toStdString())
        diferencas += "family " + f->Face().Familia() + onde + '\n';
      if (f->Ascendente != q.Ascendente || f->Altura != q.Altura)
        diferencas += "ascent/height" + onde + '\n';
      if (std::lround(q.EscalaSvg * 100) != f->Estiramento()) diferencas += "stretch" + onde + '\n';
      const QFontMetricsF m(q.FonteInstalada);
      if (f->EspessuraLinha != m.lineWidth() || f->PosicaoSublinhado != m.underlinePos() ||
          f->PosicaoRiscado != m.strikeOutPos())
        diferencas += "line metrics" + onde + '\n';
      std::vector<std::uint32_t> gf;
      std::vector<std::int32_t> af;
      for (int c = 1; c < 256; ++c) {
        const std::string texto(1, static_cast<char>(c));
        int largura = 0;
        // Qt's glyph of the byte in the installed face (none for controls and characters from
        // another face), and its advance in 64ths of a pixel.
        QGlyphRun run;
        const bool temQt = q.Glifos(texto, run);
        const bool temFt = f->GlifosComAvancos(texto, gf, af);
        if (temFt != temQt ||
            (temFt && (gf[0] != run.glyphIndexes()[0] ||
                       af[0] != std::lround(m.horizontalAdvance(TextoQt(texto)[0]) * 64))))
          diferencas += "glyph of byte " + std::to_string(c) + onde + '\n';
        if (f->Largura(texto, largura) && largura != q.Largura(texto))
          diferencas += "width of byte " + std::to_string(c) + onde + '\n';
      }
      const std::string frase = "Cora\xE7\xE3o: R$ 1.234,56 \x80 \xABJ\xE1\xBB WAVE fi ffl";
      int largura = 0;
      if (!f->Largura(frase, largura) || largura != q.Largura(frase))
        diferencas += "width of a sentence" + onde + '\n';
    }
  EXPECT_EQ(diferencas, "");
}

INSTANTIATE_TEST_SUITE_P(
    Faces, FonteFtComoQt,
    ::testing::Values(TCasoFace{"substitute_sans", "MS Sans Serif", 400, false},
                      TCasoFace{"substitute_sans_bold_italic", "MS Sans Serif", 700, true},
                      TCasoFace{"substitute_with_condensed_faces", "Tahoma", 400, false},
                      TCasoFace{"substitute_oblique_bold", "Tahoma", 700, true},
                      TCasoFace{"substitute_mono_for_dot_matrix", "Courier New", 400, false},
                      TCasoFace{"installed_family_any_case", "liberation mono", 700, false},
                      TCasoFace{"fontconfig_alias", "Arial", 400, true},
                      TCasoFace{"fontconfig_alias_serif", "Times New Roman", 700, false},
                      TCasoFace{"unknown_name_takes_the_default", "Nao Existe", 400, false}),
    [](const auto& info) { return std::string(info.param.Nome); });

// What Qt would pick its own way is left to it, so the page goes to Qt whole.
TEST(FonteFt, LeavesToQtWhatItCannotPickAsQtDoes) {
  const struct {
    const char* Motivo;
    const char* Face;
    int Peso;
    TFontPitch Pitch;
    int LarguraMedia;
  } casos[] = {
      {"a weight between regular and bold", "MS Sans Serif", 600, fpDefault, 0},
      {"a fixed-pitch request for a missing family", "Consolas", 400, fpFixed, 0},
      {"a name beyond ASCII", "Fonte \xC1", 400, fpDefault, 0},
      {"no name at all", "", 400, fpDefault, 0},
  };
  TCacheFontesFt ft;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Motivo);
    TDescricaoFonte d;
    d.Face = c.Face;
    d.Peso = c.Peso;
    d.Pitch = c.Pitch;
    d.LarguraMedia = c.LarguraMedia;
    d.Altura = -11;
    EXPECT_EQ(ft.Fonte(d), nullptr);
  }
}

// Qt picks among a family's condensed and expanded faces by the stretch, its own way.
TEST(FonteFt, LeavesToQtAStretchOfAFamilyWithOtherWidths) {
  const QStringList estilos = QFontDatabase::styles(QStringLiteral("DejaVu Sans"));
  if (!std::any_of(estilos.begin(), estilos.end(),
                   [](const QString& e) { return e.contains(QStringLiteral("Condensed")); }))
    GTEST_SKIP() << "no condensed DejaVu Sans is installed here";
  TCacheFontesFt ft;
  TDescricaoFonte d;
  d.Face = "Tahoma";
  d.Altura = -11;
  EXPECT_NE(ft.Fonte(d), nullptr);
  d.LarguraMedia = 3;
  EXPECT_EQ(ft.Fonte(d), nullptr);
}

TEST(FonteFt, PixelSizeOfAHeight) {
  EXPECT_EQ(PixelsDaAltura(-11, 0), 11);
  EXPECT_EQ(PixelsDaAltura(0, 0), 12);
  EXPECT_EQ(PixelsDaAltura(20, 1117.0), 18);
  EXPECT_EQ(PixelsDaAltura(20, 0), 20);
  // Heights from a file can be anything: no overflow, never below one pixel.
  EXPECT_EQ(PixelsDaAltura(INT_MIN, 0), INT_MAX);
  EXPECT_EQ(PixelsDaAltura(INT_MAX, 0.5), INT_MAX);
  EXPECT_EQ(PixelsDaAltura(1, 5000.0), 1);
}

}  // namespace
}  // namespace quadrel
