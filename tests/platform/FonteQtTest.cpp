/*
 * Checks the Qt side of font handling. FonteQt turns a TDescricaoFonte into a QFont, and TFonteQt
 * wraps it with its pixel height and text widths. TCacheFontes hands out one TFonteQt per face
 * description. DescricaoDaFonte maps a model TFont to a description. CorQt maps model colours to
 * Qt colours, and TextoQt and TextoWin1252 convert text between Windows-1252 bytes and QString.
 * Each test builds descriptions with Descricao and compares against what Qt itself resolves or
 * measures, so a mismatch means pages would be laid out differently from how Qt draws them.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <random>
#include <string>
#include <vector>

#include "platform/qt/FonteQt.h"
#include "platform/qt/Plataforma.h"

namespace quadrel {
namespace {

// Weight, italic, pitch and colour keep their TDescricaoFonte defaults; tests that need them set
// them on the result.
TDescricaoFonte Descricao(const char* face, int altura, int larguraMedia = 0) {
  TDescricaoFonte d;
  d.Face = face;
  d.Altura = altura;
  d.LarguraMedia = larguraMedia;
  return d;
}

// QFontInfo reports the family Qt actually resolved, not the one requested, so this proves each
// requested face lands on the named installed face.
TEST(FonteQt, WindowsFacesRenderWithTheirInstalledSubstitutes) {
  struct {
    const char* Face;
    const char* Instalada;
  } casos[] = {{"MS Sans Serif", "Liberation Sans"},
               {"Tahoma", "DejaVu Sans"},
               {"Courier New", "Liberation Mono"}};
  for (const auto& c : casos)
    EXPECT_EQ(QFontInfo(FonteQt(Descricao(c.Face, -11))).family().toStdString(), c.Instalada)
        << c.Face;
}

// A height of -11 must give an 11-pixel font. A height of 20 must give a TFonteQt whose Altura is
// 20, so the ascent plus descent fills the cell rather than the glyphs being 20 pixels tall.
TEST(FonteQt, NegativeHeightIsThePixelSizeAndPositiveTheCellHeight) {
  for (int altura : {8, 11, 16, 37}) {
    QFont f = FonteQt(Descricao("Tahoma", -altura));
    EXPECT_EQ(f.pixelSize(), altura);
  }
  for (int celula : {12, 20, 33}) {
    TFonteQt f(FonteQt(Descricao("MS Sans Serif", celula)));
    EXPECT_EQ(f.Altura, celula) << "cell " << celula;
  }
}

// Every character, wide or narrow, advances exactly the average width. For example, at width 7 the
// ten capitals measure 70 and three \xC7 bytes measure 21, so fixed-pitch grid rows line up
// whatever the text.
TEST(FonteQt, AverageWidthStretchesTheCharacterGridCells) {
  // The character-grid preview's cells: 20 units high, the pitch's width wide.
  for (int largura : {6, 7, 10, 11, 20, 24}) {
    TFonteQt f(FonteQt(Descricao("Courier New", 20, largura)));
    EXPECT_EQ(f.Altura, 20);
    EXPECT_EQ(f.Largura("ABCDEFGHIJ"), 10 * largura) << "width " << largura;
    EXPECT_EQ(f.Largura("\xC7\xC7\xC7"), 3 * largura);
  }
}

// Widths are summed from the characters' advances; they must be what Qt measures for the whole
// text, in every face, size, style and stretch a page uses.
TEST(FonteQt, WidthsAreThoseOfTheWholeTextAsQtMeasuresIt) {
  // Every printable byte from 0x20 to 0xFF in one string, so each Windows-1252 character's advance
  // is summed at least once.
  std::string todos;
  for (int c = 0x20; c < 0x100; ++c) todos += static_cast<char>(c);
  // A fixed seed keeps the 200 random texts the same on every run, so a failure can be reproduced.
  std::mt19937 gerador(12);
  std::vector<std::string> textos = {todos,  "Item de texto n\xBA 1234", "WWWiii...   ",
                                     "a\tb", "soft\xADhyphen",           "line\r\nbreak",
                                     ""};
  for (int i = 0; i < 200; ++i) {
    // Lengths run from 0 to 39 and bytes from 0x20 to 0xFF, so empty strings and high Windows-1252
    // bytes occur among them.
    std::string t(gerador() % 40, ' ');
    for (char& c : t) c = static_cast<char>(0x20 + gerador() % 0xE0);
    textos.push_back(t);
  }
  struct {
    const char* Face;
    int Altura, LarguraMedia, Peso;
    bool Italico;
  } fontes[] = {{"MS Sans Serif", -11, 0, 400, false}, {"Tahoma", -13, 0, 700, false},
                {"Courier New", -12, 0, 400, true},    {"Tahoma", 20, 0, 400, false},
                {"Courier New", 20, 7, 700, false},    {"Courier New", 20, 24, 400, false}};
  for (const auto& f : fontes) {
    TDescricaoFonte d = Descricao(f.Face, f.Altura, f.LarguraMedia);
    d.Peso = f.Peso;
    d.Italico = f.Italico;
    // The list covers pixel and cell heights, bold and italic, and grid widths 7 and 24. A Largura
    // summed per character that drifted from Qt's whole-text measure would show up in at least one
    // of them.
    TFonteQt fonte(FonteQt(d));
    for (const std::string& t : textos) {
      SCOPED_TRACE(std::string(f.Face) + " " + std::to_string(f.Altura) + ": " + t);
      // The reference is Qt measuring the converted whole string, so kerning, tabs, soft hyphens
      // and line breaks must all come out the same as the per-character sum.
      EXPECT_EQ(fonte.Largura(t), QFontMetrics(fonte.Fonte).horizontalAdvance(TextoQt(t)));
    }
  }
}

TEST(FonteQt, StylesOfTheModelFont) {
  TFont fonte;
  fonte.SetName("Tahoma");
  fonte.SetHeight(-14);
  fonte.Style =
      EstiloDe(fsBold) | EstiloDe(fsItalic) | EstiloDe(fsUnderline) | EstiloDe(fsStrikeOut);
  fonte.Color = 0x000000FF;
  // fsBold must become weight 700, and the height, face and colour must pass through unchanged.
  TDescricaoFonte d = DescricaoDaFonte(fonte);
  EXPECT_EQ(d.Altura, -14);
  EXPECT_EQ(d.Peso, 700);
  EXPECT_EQ(d.Face, "Tahoma");
  EXPECT_EQ(d.Cor, 0x000000FF);
  QFont q = FonteQt(d);
  EXPECT_EQ(q.weight(), QFont::Bold);
  EXPECT_TRUE(q.italic());
  EXPECT_TRUE(q.underline());
  EXPECT_TRUE(q.strikeOut());
  // QFontInfo checks the resolved face really is bold and italic, not just that the QFont asked
  // for it.
  EXPECT_TRUE(QFontInfo(q).bold());
  EXPECT_TRUE(QFontInfo(q).italic());

  // Clearing Style must drop every flag, so no style lingers from the earlier settings.
  fonte.Style = 0;
  QFont simples = FonteQt(DescricaoDaFonte(fonte));
  EXPECT_EQ(simples.weight(), QFont::Normal);
  EXPECT_FALSE(simples.italic() || simples.underline() || simples.strikeOut());
}

TEST(FonteQt, CacheGivesOneFontPerDescription) {
  TCacheFontes cache;
  TDescricaoFonte a = Descricao("Tahoma", -12);
  TDescricaoFonte girada = a;
  girada.Escapamento = 900;
  girada.Cor = 0x0000FF;
  // Addresses are compared, so the cache must return the very same object for descriptions that
  // differ only in escapement and colour. A different height must get its own entry.
  EXPECT_EQ(&cache.Fonte(a), &cache.Fonte(girada));  // rotation and colour are not the face
  EXPECT_NE(&cache.Fonte(a), &cache.Fonte(Descricao("Tahoma", -13)));
}

// Model colours are $00BBGGRR, so the bytes reverse: 0x00336699 becomes 0x996633. A high byte of
// 0xFF selects a system colour by its low byte, and an unknown index falls back to black.
TEST(CorQt, ModelColoursAndWindowsSystemColours) {
  struct {
    TColor Cor;
    QRgb Esperada;
  } casos[] = {
      {clBlack, 0x000000},
      {clWhite, 0xFFFFFF},
      {0x000000FF, 0xFF0000},  // $00BBGGRR: red
      {0x00FF0000, 0x0000FF},  // blue
      {0x00336699, 0x996633},
      {clWindowText, 0x000000},
      {static_cast<TColor>(0xFF000005u), 0xFFFFFF},  // clWindow
      {static_cast<TColor>(0xFF00000Fu), 0xF0F0F0},  // clBtnFace
      {static_cast<TColor>(0xFF000012u), 0x000000},  // clBtnText
      {static_cast<TColor>(0xFF0000FFu), 0x000000},  // no such system colour
  };
  for (const auto& c : casos)
    EXPECT_EQ(CorQt(c.Cor).rgb() & 0xFFFFFFu, c.Esperada) << std::hex << c.Cor;
}

TEST(TextoQt, Windows1252BytesBecomeTheirCharacters) {
  EXPECT_EQ(TextoQt("A\xC7\xE3o \x80\x96"), QString::fromUtf8("AÇão €–"));
  // A character with no Windows-1252 byte, such as the snowman, becomes '?'.
  EXPECT_EQ(TextoWin1252(QString::fromUtf8("AÇão €–☃")), "A\xC7\xE3o \x80\x96?");
  // A string_view with an embedded NUL keeps all three characters, so conversion does not stop at
  // the first zero byte.
  EXPECT_EQ(TextoQt(std::string_view("a\0b", 3)).size(), 3);
}

}  // namespace
}  // namespace quadrel
