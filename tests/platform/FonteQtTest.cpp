#include <gtest/gtest.h>

#include <QFontInfo>

#include "platform/qt/FonteQt.h"
#include "platform/qt/Plataforma.h"

namespace quadrel {
namespace {

TDescricaoFonte Descricao(const char* face, int altura, int larguraMedia = 0) {
  TDescricaoFonte d;
  d.Face = face;
  d.Altura = altura;
  d.LarguraMedia = larguraMedia;
  return d;
}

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

TEST(FonteQt, AverageWidthStretchesTheCharacterGridCells) {
  // The character-grid preview's cells: 20 units high, the pitch's width wide.
  for (int largura : {6, 7, 10, 11, 20, 24}) {
    TFonteQt f(FonteQt(Descricao("Courier New", 20, largura)));
    EXPECT_EQ(f.Altura, 20);
    EXPECT_EQ(f.Largura("ABCDEFGHIJ"), 10 * largura) << "width " << largura;
    EXPECT_EQ(f.Largura("\xC7\xC7\xC7"), 3 * largura);
  }
}

TEST(FonteQt, StylesOfTheModelFont) {
  TFont fonte;
  fonte.SetName("Tahoma");
  fonte.SetHeight(-14);
  fonte.Style =
      EstiloDe(fsBold) | EstiloDe(fsItalic) | EstiloDe(fsUnderline) | EstiloDe(fsStrikeOut);
  fonte.Color = 0x000000FF;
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
  EXPECT_TRUE(QFontInfo(q).bold());
  EXPECT_TRUE(QFontInfo(q).italic());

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
  EXPECT_EQ(&cache.Fonte(a), &cache.Fonte(girada));  // rotation and colour are not the face
  EXPECT_NE(&cache.Fonte(a), &cache.Fonte(Descricao("Tahoma", -13)));
}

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
  EXPECT_EQ(TextoWin1252(QString::fromUtf8("AÇão €–☃")), "A\xC7\xE3o \x80\x96?");
  EXPECT_EQ(TextoQt(std::string_view("a\0b", 3)).size(), 3);
}

}  // namespace
}  // namespace quadrel
