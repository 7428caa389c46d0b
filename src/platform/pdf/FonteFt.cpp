/*
 * Looks fonts up through fontconfig and opens them with FreeType. The cache keeps one TFaceFt per
 * family, weight and slant, and one TFonteFt per face, pixel size and stretch.
 * TCacheFontesFt::Fonte runs a description through FamiliaInstalada, Face and the size arithmetic,
 * and remembers the answer, nullptr included, so a refused description goes straight to Qt next
 * time. A TFonteFt fills its per-byte glyph, advance and ink tables on the first text that uses
 * each byte. Fonts of one face share its FT_Face, whose size TFaceFt::Tamanho sets again before
 * each use.
 */
#include "platform/pdf/FonteFt.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <climits>
#include <cmath>

#include "util/Texto.h"
#include "util/Win1252.h"

namespace quadrel {

namespace {
constexpr int kAlturaPadrao = 12;
constexpr int kReferencia = kPixelsReferenciaCelula;
// Beyond this the face is left to Qt, which copes with sizes FreeType refuses.
constexpr int kMaiorTamanho = 10000;
// Sentinel in FAvancos for a byte measured in context; Largura and GlifosComAvancos return false
// on meeting it.
constexpr std::int32_t kPorContexto = INT32_MIN + 1;
// QFont's stretch runs from 1 to 4000 percent.
constexpr long kMaiorEstiramento = 4000;

FT_Face Ft(void* face) {
  return static_cast<FT_Face>(face);
}

std::string TextoFc(FcPattern* p, const char* objeto) {
  FcChar8* v = nullptr;
  return FcPatternGetString(p, objeto, 0, &v) == FcResultMatch && v
             ? std::string(reinterpret_cast<const char*>(v))
             : std::string();
}
}  // namespace

bool AvancoProprio(char32_t u) {
  // Codes below space, DEL and the C1 range 0x7F to 0x9F, and the soft hyphen U+00AD are measured
  // in context.
  return u >= 0x20 && !(u >= 0x7F && u < 0xA0) && u != 0xAD;
}

int PixelsDaAltura(int altura, double celulaMilPixels) {
  // A negative height is the pixel size itself; INT_MIN maps to INT_MAX because its negation would
  // overflow, and the caller's size limit then rejects it.
  if (altura < 0) return altura == INT_MIN ? INT_MAX : -altura;
  if (altura == 0) return kAlturaPadrao;
  // A positive height is scaled by the cell at 1000 pixels: height 20 with a cell of 1150 gives
  // round(20000 / 1150) = 17. Without a cell the height is taken as pixels; the result is kept
  // between 1 and INT_MAX.
  const double px = celulaMilPixels > 0
                        ? std::round(altura * static_cast<double>(kReferencia) / celulaMilPixels)
                        : altura;
  return static_cast<int>(std::clamp(px, 1.0, static_cast<double>(INT_MAX)));
}

// ---- TFaceFt

TFaceFt::~TFaceFt() {
  if (FFace) FT_Done_Face(Ft(FFace));
}

bool TFaceFt::Tamanho(int pixels, int estiramento) {
  // The FT_Face holds one size at a time for every font made from it, so callers set it before
  // each use; the call is skipped when that size is already set.
  if (FTamanhoAtual == pixels && FEstiramentoAtual == estiramento) return true;
  const FT_F26Dot6 altura = static_cast<FT_F26Dot6>(pixels) * 64;
  // Cleared first, so a size FreeType refuses is not remembered as set.
  FTamanhoAtual = FEstiramentoAtual = 0;
  // The 26.6 width is the height scaled by the stretch: 12 pixels at 150 percent is 768 * 150 /
  // 100 = 1152, an 18-pixel width.
  if (FT_Set_Char_Size(Ft(FFace), altura * estiramento / 100, altura, 0, 0) != 0) return false;
  FTamanhoAtual = pixels;
  FEstiramentoAtual = estiramento;
  return true;
}

std::string TFaceFt::Tabela(const char* tag) const {
  const FT_ULong t = FT_MAKE_TAG(tag[0], tag[1], tag[2], tag[3]);
  FT_ULong tamanho = 0;
  // The first call asks only for the length; a face without the table gives an empty string.
  if (FT_Load_Sfnt_Table(Ft(FFace), t, 0, nullptr, &tamanho) != 0 || tamanho == 0) return {};
  std::string dados(tamanho, '\0');
  if (FT_Load_Sfnt_Table(Ft(FFace), t, 0, reinterpret_cast<FT_Byte*>(dados.data()), &tamanho) != 0)
    return {};
  return dados;
}

// ---- TFonteFt

TFonteFt::TFonteFt(TFaceFt& face, int tamanhoPixels, int estiramento)
    : FFace(&face), FTamanho(tamanhoPixels), FEstiramento(estiramento) {
  face.Tamanho(tamanhoPixels, estiramento);
  const FT_Face f = Ft(face.FFace);
  const FT_Fixed escala = f->size->metrics.y_scale;
  // Qt's FreeType engine keeps these in 64ths of a pixel, unrounded, and rounds them when
  // asked for whole pixels.
  const FT_Long asc = FT_MulFix(f->ascender, escala), desc = FT_MulFix(-f->descender, escala);
  // Rounded to the nearest pixel: an ascent of 700/64 pixels gives (700 + 32) >> 6 = 11. Altura
  // adds the descent rounded on its own.
  Ascendente = static_cast<int>((asc + 32) >> 6);
  Altura = Ascendente + static_cast<int>((desc + 32) >> 6);
  const FT_Long espessura = FT_MulFix(f->underline_thickness, escala);
  const FT_Long centro = -FT_MulFix(f->underline_position, escala);
  // The underline's top edge is its centre below the baseline less half its thickness; the line is
  // at least one pixel thick.
  PosicaoSublinhado = static_cast<double>(centro - espessura / 2) / 64;
  EspessuraLinha = static_cast<double>(std::max<FT_Long>(espessura, 64)) / 64;
  PosicaoRiscado = static_cast<double>(asc) / 64 / 3;
}

void TFonteFt::PreparaCaractere(unsigned char c) {
  // Marked first, so each early return below still leaves the byte prepared, with the sentinel.
  FPronto[c] = true;
  const char32_t u = Win1252ParaUnicode(c);
  if (!AvancoProprio(u)) {
    FAvancos[c] = kPorContexto;
    return;
  }
  const FT_Face f = Ft(FFace->FFace);
  if (!FFace->Tamanho(FTamanho, FEstiramento)) {
    FAvancos[c] = kPorContexto;
    return;
  }
  const FT_UInt glifo = FT_Get_Char_Index(f, u);
  if (glifo == 0) {
    // Qt would measure and draw it with another face.
    FAvancos[c] = kPorContexto;
    return;
  }
  FT_Fixed avanco = 0;
  if (FT_Get_Advance(f, glifo, FT_LOAD_NO_HINTING, &avanco) != 0) {
    FAvancos[c] = kPorContexto;
    return;
  }
  FGlifos[c] = glifo;
  // FT_Get_Advance gives 16.16 fixed point; shifting by 10 yields 26.6: 10.5 pixels, 0xA8000,
  // becomes 672.
  FAvancos[c] = static_cast<std::int32_t>(avanco >> 10);
}

void TFonteFt::PreparaTinta(unsigned char c) {
  FTintaPronta[c] = true;
  // The right overhang is measured from the advance, so the byte is prepared first.
  if (!FPronto[c]) PreparaCaractere(c);
  // The ink of the outline as the PDF draws it: unhinted, whole units outward. Only the ends of
  // a drawn text need it, so outlines are loaded for those alone.
  FT_BBox caixa{};
  const FT_Face f = Ft(FFace->FFace);
  if (FGlifos[c] != 0 && FFace->Tamanho(FTamanho, FEstiramento) &&
      FT_Load_Glyph(f, FGlifos[c], FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0 &&
      f->glyph->format == FT_GLYPH_FORMAT_OUTLINE)
    FT_Outline_Get_CBox(&f->glyph->outline, &caixa);
  // Left overhang in whole pixels, floored and never positive: xMin -70 gives -2, and a byte with
  // no outline gives 0. Right overhang is how far xMax passes the advance, rounded up: xMax 700
  // over an advance of 672 gives 1.
  FEsquerda[c] = static_cast<std::int16_t>(
      std::clamp<FT_Pos>(std::min<FT_Pos>(0, caixa.xMin >> 6), INT16_MIN, 0));
  FDireita[c] = static_cast<std::int16_t>(
      std::clamp<FT_Pos>(std::max<FT_Pos>(0, (caixa.xMax - FAvancos[c] + 63) >> 6), 0, INT16_MAX));
}

bool TFonteFt::Largura(std::string_view texto, int& largura) {
  // Summed in 64 bits and rounded once at the end: 672 + 672 = 1344 gives 21 pixels.
  std::int64_t soma = 0;
  for (const char ch : texto) {
    const auto c = static_cast<unsigned char>(ch);
    if (!FPronto[c]) PreparaCaractere(c);
    // One context-measured byte fails the whole text and leaves largura unchanged.
    if (FAvancos[c] == kPorContexto) return false;
    soma += FAvancos[c];
  }
  largura = static_cast<int>((soma + 32) >> 6);
  return true;
}

int TFonteFt::TintaAntes(std::string_view texto) {
  if (texto.empty()) return 0;
  const auto c = static_cast<unsigned char>(texto.front());
  if (!FTintaPronta[c]) PreparaTinta(c);
  return FEsquerda[c];
}

int TFonteFt::TintaDepois(std::string_view texto) {
  if (texto.empty()) return 0;
  const auto c = static_cast<unsigned char>(texto.back());
  if (!FTintaPronta[c]) PreparaTinta(c);
  return FDireita[c];
}

bool TFonteFt::GlifosComAvancos(std::string_view texto, std::vector<std::uint32_t>& glifos,
                                std::vector<std::int32_t>& avancos) {
  // On false the vectors hold only the bytes before the failing one.
  glifos.clear();
  avancos.clear();
  for (const char ch : texto) {
    const auto c = static_cast<unsigned char>(ch);
    if (!FPronto[c]) PreparaCaractere(c);
    if (FAvancos[c] == kPorContexto) return false;
    glifos.push_back(FGlifos[c]);
    avancos.push_back(FAvancos[c]);
  }
  return true;
}

// ---- TCacheFontesFt

TCacheFontesFt::TCacheFontesFt() {
  FT_Library biblioteca = nullptr;
  // If FreeType cannot start, FBiblioteca stays null and each Face lookup returns nullptr.
  if (FT_Init_FreeType(&biblioteca) == 0) FBiblioteca = biblioteca;
}

TCacheFontesFt::~TCacheFontesFt() {
  // Fonts point at faces and faces need the library, so they are released in that order before
  // FT_Done_FreeType.
  FFontes.clear();
  FFaces.clear();
  if (FBiblioteca) FT_Done_FreeType(static_cast<FT_Library>(FBiblioteca));
}

std::string TCacheFontesFt::FamiliaInstalada(const std::string& face, bool fixa) {
  // The installed family names are read once, in ASCII capitals and sorted, so later lookups are a
  // case-insensitive binary search.
  if (!FFamiliasLidas) {
    FFamiliasLidas = true;
    FcPattern* todos = FcPatternCreate();
    FcObjectSet* objetos = FcObjectSetBuild(FC_FAMILY, nullptr);
    if (FcFontSet* lista = FcFontList(nullptr, todos, objetos)) {
      for (int i = 0; i < lista->nfont; ++i) {
        FcChar8* v = nullptr;
        for (int k = 0; FcPatternGetString(lista->fonts[i], FC_FAMILY, k, &v) == FcResultMatch; ++k)
          FFamilias.push_back(MaiusculasAscii(reinterpret_cast<const char*>(v)));
      }
      FcFontSetDestroy(lista);
    }
    FcObjectSetDestroy(objetos);
    FcPatternDestroy(todos);
    std::sort(FFamilias.begin(), FFamilias.end());
  }
  auto instalada = [&](std::string_view nome) {
    return std::binary_search(FFamilias.begin(), FFamilias.end(),
                              MaiusculasAscii(std::string(nome)));
  };
  // Names beyond ASCII are left to Qt, whose matching folds their case its own way.
  if (face.empty() || std::any_of(face.begin(), face.end(),
                                  [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
    return {};
  // An installed name wins. A name in kSubstitutosFonte gives its substitute only if that is
  // installed, and no fontconfig match is tried for it.
  if (instalada(face)) return face;
  for (const auto& s : kSubstitutosFonte)
    if (MesmoNomeAscii(face, s.Face)) return instalada(s.Familia) ? s.Familia : std::string();
  // A fixed-pitch request makes Qt weigh other candidates than fontconfig's first.
  if (fixa) return {};
  // Fontconfig's configured and default substitutions are applied before matching, and the match
  // counts only when its family is itself installed.
  FcPattern* padrao = FcPatternCreate();
  FcPatternAddString(padrao, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
  FcConfigSubstitute(nullptr, padrao, FcMatchPattern);
  FcDefaultSubstitute(padrao);
  FcResult resultado = FcResultNoMatch;
  FcPattern* achado = FcFontMatch(nullptr, padrao, &resultado);
  std::string familia = achado ? TextoFc(achado, FC_FAMILY) : std::string();
  if (achado) FcPatternDestroy(achado);
  FcPatternDestroy(padrao);
  return !familia.empty() && instalada(familia) ? familia : std::string();
}

TFaceFt* TCacheFontesFt::Face(const std::string& familia, bool negrito, bool italico) {
  // Key: family in capitals, then bold or regular, then italic or upright. The literals are split
  // because a hex escape takes every hex digit that follows, so "\x01b" would be one character.
  const std::string chave = MaiusculasAscii(familia) +
                            (negrito ? "\x01"
                                       "b"
                                     : "\x01"
                                       "r") +
                            (italico ? "i" : "u");
  // The entry is made empty here. A failed lookup leaves it null, which is not a hit, so the
  // search runs again next time.
  auto& face = FFaces[chave];
  if (face) return face.get();
  if (!FBiblioteca) return nullptr;
  // The family's one file in that weight and slant; with none or several, Qt picks its own.
  FcPattern* padrao = FcPatternCreate();
  FcPatternAddString(padrao, FC_FAMILY, reinterpret_cast<const FcChar8*>(familia.c_str()));
  FcObjectSet* objetos = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, FC_WIDTH,
                                          FC_FAMILY, FC_STYLE, nullptr);
  FcFontSet* lista = FcFontList(nullptr, padrao, objetos);
  // Qt prefers a true italic to an oblique one when a family has both.
  std::vector<FcPattern*> candidatos;
  bool temItalico = false, outrasLarguras = false;
  for (int i = 0; lista && i < lista->nfont; ++i) {
    FcPattern* p = lista->fonts[i];
    int peso = 0, inclinacao = 0;
    if (FcPatternGetInteger(p, FC_WEIGHT, 0, &peso) != FcResultMatch ||
        FcPatternGetInteger(p, FC_SLANT, 0, &inclinacao) != FcResultMatch)
      continue;
    // Condensed and expanded faces share the family name; Qt takes the normal width.
    int largura = FC_WIDTH_NORMAL;
    FcPatternGetInteger(p, FC_WIDTH, 0, &largura);
    if (largura != FC_WIDTH_NORMAL) {
      outrasLarguras = true;
      continue;
    }
    // Bold is exactly FC_WEIGHT_BOLD, and regular is the book-to-regular range; any other weight
    // matches neither request.
    const bool ehNegrito = peso == FC_WEIGHT_BOLD;
    const bool ehNormal = peso >= FC_WEIGHT_BOOK && peso <= FC_WEIGHT_REGULAR;
    const bool ehItalico = inclinacao == FC_SLANT_ITALIC || inclinacao == FC_SLANT_OBLIQUE;
    if ((negrito ? !ehNegrito : !ehNormal) || italico != ehItalico) continue;
    temItalico = temItalico || inclinacao == FC_SLANT_ITALIC;
    candidatos.push_back(p);
  }
  if (temItalico)
    std::erase_if(candidatos, [](FcPattern* p) {
      int s = 0;
      return FcPatternGetInteger(p, FC_SLANT, 0, &s) != FcResultMatch || s != FC_SLANT_ITALIC;
    });
  std::string arquivo, familiaFc, estiloFc;
  int indice = 0;
  // Only a single matching file is used; none or several leave arquivo empty and return nullptr.
  if (candidatos.size() == 1) {
    arquivo = TextoFc(candidatos[0], FC_FILE);
    familiaFc = TextoFc(candidatos[0], FC_FAMILY);
    estiloFc = TextoFc(candidatos[0], FC_STYLE);
    FcPatternGetInteger(candidatos[0], FC_INDEX, 0, &indice);
  }
  if (lista) FcFontSetDestroy(lista);
  FcObjectSetDestroy(objetos);
  FcPatternDestroy(padrao);
  if (arquivo.empty()) return nullptr;

  FT_Face f = nullptr;
  if (FT_New_Face(static_cast<FT_Library>(FBiblioteca), arquivo.c_str(), indice, &f) != 0)
    return nullptr;
  auto nova = std::unique_ptr<TFaceFt>(new TFaceFt);
  nova->FFace = f;
  nova->FFamilia = familiaFc;
  nova->FEstilo = estiloFc;
  nova->FOutrasLarguras = outrasLarguras;
  // Only scalable TrueType outlines are embedded by the writer.
  if (!FT_IS_SFNT(f) || !FT_IS_SCALABLE(f) || FT_Select_Charmap(f, FT_ENCODING_UNICODE) != 0 ||
      nova->Tabela("glyf").empty() || f->units_per_EM == 0)
    return nullptr;
  face = std::move(nova);
  return face.get();
}

TFonteFt* TCacheFontesFt::Fonte(const TDescricaoFonte& d) {
  // The key is the face name followed by each field that changes the result, each after a 0x01
  // byte.
  std::string chave = d.Face;
  for (const int v :
       {d.Altura, d.LarguraMedia, d.Peso, static_cast<int>(d.Italico), static_cast<int>(d.Pitch)}) {
    chave += '\x01';
    chave += std::to_string(v);
  }
  auto achada = FPorDescricao.find(chave);
  if (achada != FPorDescricao.end()) return achada->second;
  // This is a reference into the map, created as nullptr, so each early return below leaves that
  // null remembered. References into an unordered_map survive later insertions.
  TFonteFt*& resultado = FPorDescricao[chave];
  // Weights between the two a family has are drawn by Qt, which picks them its own way.
  if (!(d.Peso <= 0 || d.Peso == 400 || d.Peso == 700)) return nullptr;
  const std::string familia = FamiliaInstalada(d.Face, d.Pitch == fpFixed);
  if (familia.empty()) return nullptr;
  // A weight of 0 or less asks for the regular face.
  TFaceFt* face = Face(familia, d.Peso == 700, d.Italico);
  if (!face) return nullptr;
  double celula = 0;
  // For a positive height, the face's ascent plus descent at 1000 pixels is measured for
  // PixelsDaAltura to scale.
  if (d.Altura > 0) {
    if (!face->Tamanho(kReferencia)) return nullptr;
    const FT_Face f = Ft(face->FFace);
    const FT_Fixed escala = f->size->metrics.y_scale;
    celula = static_cast<double>(FT_MulFix(f->ascender, escala)) / 64 +
             static_cast<double>(FT_MulFix(-f->descender, escala)) / 64;
  }
  const int pixels = PixelsDaAltura(d.Altura, celula);
  if (pixels < 1 || pixels > kMaiorTamanho) return nullptr;
  int estiramento = 100;
  if (d.LarguraMedia > 0) {
    // Stretched so the average character is that wide, from the face's own average width;
    // a family with condensed or expanded faces is left to Qt, which picks among them.
    if (face->FOutrasLarguras || !face->Tamanho(pixels)) return nullptr;
    const FT_Face f = Ft(face->FFace);
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2));
    if (!os2 || os2->xAvgCharWidth <= 0) return nullptr;
    const double natural =
        static_cast<double>(FT_MulFix(os2->xAvgCharWidth, f->size->metrics.x_scale)) / 64;
    if (natural <= 0) return nullptr;
    // Stretch is the requested average width over the face's own at that size, in percent: 6
    // pixels against a natural 7.5 gives 80.
    estiramento = static_cast<int>(
        std::clamp(std::lround(100.0 * d.LarguraMedia / natural), 1L, kMaiorEstiramento));
  }
  // Descriptions that land on the same family, style, size and stretch share one TFonteFt.
  auto& fonte = FFontes[MaiusculasAscii(familia) + '\x01' + face->FEstilo + '\x01' +
                        std::to_string(pixels) + '\x01' + std::to_string(estiramento)];
  if (!fonte) {
    // The constructor does not check the size, so it is checked here first.
    if (!face->Tamanho(pixels, estiramento)) return nullptr;
    fonte = std::make_unique<TFonteFt>(*face, pixels, estiramento);
  }
  resultado = fonte.get();
  return resultado;
}

TCacheFontesFt& CacheFontesFtProcesso() {
  static TCacheFontesFt cache;
  return cache;
}

}  // namespace quadrel
