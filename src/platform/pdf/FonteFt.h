#pragma once
// The model's fonts read with FreeType and found with fontconfig, without Qt: the page's own PDF
// writer measures and places text with them. A face is taken only where Qt would take that very
// face (an installed family, or one the platform substitutes, in a style it has), and its metrics
// are the ones Qt's FreeType engine gives (unhinted design metrics): a page laid out here is laid
// out as the Qt surface lays it out. Anything else is left to Qt.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "render/Superficie.h"

namespace quadrel {

// The faces the platform draws in place of the Windows ones layouts name, when those are not
// installed: Qt is told of them at start, and the own writer looks them up the same way.
struct TSubstitutoFonte {
  const char* Face;
  const char* Familia;
};
inline constexpr std::array<TSubstitutoFonte, 3> kSubstitutosFonte{{
    {"MS Sans Serif", "Liberation Sans"},
    {"Tahoma", "DejaVu Sans"},
    {"Courier New", "Liberation Mono"},
}};

inline constexpr int kPixelsReferenciaCelula = 1000;

// Controls (tabs, line breaks, the C1 codes of unassigned bytes) and format characters such as
// the soft hyphen take a width that depends on where they stand: such text is laid out by Qt.
bool AvancoProprio(char32_t u);

// The pixel size of a description's height: negative is the character height in pixels (the
// pixel size), positive the cell height (ascent + descent) scaled from the cell at 1000 pixels,
// 0 a default of 12 pixels.
int PixelsDaAltura(int altura, double celulaMilPixels);

class TFaceFt;

class TFonteFt {
 public:
  // `estiramento`: the width in percent of the face's own, as QFont::setStretch takes it.
  TFonteFt(TFaceFt& face, int tamanhoPixels, int estiramento = 100);

  // As QFontMetrics gives them: ascent, and ascent + descent, each rounded.
  int Ascendente = 0;
  int Altura = 0;
  // QFontMetricsF's line width, underline position (below the baseline) and strike-out position
  // (above it), in pixels.
  double EspessuraLinha = 0, PosicaoSublinhado = 0, PosicaoRiscado = 0;

  TFaceFt& Face() const { return *FFace; }
  int TamanhoPixels() const { return FTamanho; }
  int Estiramento() const { return FEstiramento; }

  // Width of a Windows-1252 text, as QFontMetrics measures it; false for a character whose width
  // depends on its neighbours (controls, format characters), which needs Qt's layout.
  bool Largura(std::string_view texto, int& largura);
  // How far the ink of a text may reach left of its start (<= 0) and right of its advance
  // (>= 0), from the outlines of its first and last characters.
  int TintaAntes(std::string_view texto);
  int TintaDepois(std::string_view texto);
  // The face's glyph of each byte and its advance in 64ths of a pixel, as Largura sums them;
  // false when a character has no glyph of its own in the face or is measured in context.
  bool GlifosComAvancos(std::string_view texto, std::vector<std::uint32_t>& glifos,
                        std::vector<std::int32_t>& avancos);

 private:
  void PreparaCaractere(unsigned char c);
  void PreparaTinta(unsigned char c);

  TFaceFt* FFace;
  int FTamanho, FEstiramento;
  std::array<bool, 256> FPronto{};
  std::array<std::uint32_t, 256> FGlifos{};  // 0: none of its own
  std::array<std::int32_t, 256> FAvancos{};  // 64ths of a pixel; kPorContexto
  std::array<bool, 256> FTintaPronta{};
  std::array<std::int16_t, 256> FEsquerda{}, FDireita{};
};

// A font file opened once, whatever sizes the page uses it at.
class TFaceFt {
 public:
  ~TFaceFt();
  TFaceFt(const TFaceFt&) = delete;
  TFaceFt& operator=(const TFaceFt&) = delete;

  const std::string& Familia() const { return FFamilia; }
  const std::string& Estilo() const { return FEstilo; }
  // A table of the font file by its tag ("glyf"); empty when the face has none.
  std::string Tabela(const char* tag) const;

 private:
  friend class TCacheFontesFt;
  friend class TFonteFt;
  TFaceFt() = default;
  // Sets the face to a pixel size and stretch for the calls that follow, as Qt's engine sets it;
  // false when FreeType refuses the size.
  bool Tamanho(int pixels, int estiramento = 100);

  void* FFace = nullptr;  // FT_Face
  int FTamanhoAtual = 0, FEstiramentoAtual = 0;
  // The family also has condensed or expanded faces, among which Qt picks by the stretch.
  bool FOutrasLarguras = false;
  std::string FFamilia, FEstilo;
};

// Fonts by description; nullptr for a description this cache leaves to Qt. Faces and fonts stay
// for the cache's life.
class TCacheFontesFt {
 public:
  TCacheFontesFt();
  ~TCacheFontesFt();
  TCacheFontesFt(const TCacheFontesFt&) = delete;
  TCacheFontesFt& operator=(const TCacheFontesFt&) = delete;

  TFonteFt* Fonte(const TDescricaoFonte& descricao);

 private:
  TFaceFt* Face(const std::string& familia, bool negrito, bool italico);
  // The family Qt would draw a face name with: the name when installed, else the platform's
  // substitute for it, else (for a face not asked to be fixed-pitch) the family fontconfig
  // matches to it, as Qt's fallback does; empty when unsure.
  std::string FamiliaInstalada(const std::string& face, bool fixa);

  void* FBiblioteca = nullptr;  // FT_Library
  std::unordered_map<std::string, std::unique_ptr<TFaceFt>> FFaces;
  std::unordered_map<std::string, std::unique_ptr<TFonteFt>> FFontes;
  std::unordered_map<std::string, TFonteFt*> FPorDescricao;
  std::vector<std::string> FFamilias;  // installed, in ASCII capitals; filled on first use
  bool FFamiliasLidas = false;
};

// The cache the own PDF writer uses unless given its own.
TCacheFontesFt& CacheFontesFtProcesso();

}  // namespace quadrel
