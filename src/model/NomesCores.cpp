/*
 * Maps colour and character-set values to their names and back, using two constant tables of
 * name/value pairs that three shared templates search linearly. Name-to-value lookups match names
 * through MesmoNomeAscii. Value-to-name lookups need an exact value and give null when no row
 * matches. The list functions return names in table order, so the order of each table is the order
 * users see.
 */
#include "model/NomesCores.h"

#include <cstdint>
#include <string>

#include "util/Texto.h"

namespace quadrel {

namespace {
// One table row; Nome points at a string literal with static storage, so callers may keep the
// returned names for the life of the program.
struct TNomeValor {
  const char* Nome;
  std::uint32_t Valor;
};

constexpr TNomeValor kCores[] = {
    {"clBlack", 0x00000000},
    {"clMaroon", 0x00000080},
    {"clGreen", 0x00008000},
    {"clOlive", 0x00008080},
    {"clNavy", 0x00800000},
    {"clPurple", 0x00800080},
    {"clTeal", 0x00808000},
    {"clGray", 0x00808080},
    {"clSilver", 0x00C0C0C0},
    {"clRed", 0x000000FF},
    {"clLime", 0x0000FF00},
    {"clYellow", 0x0000FFFF},
    {"clBlue", 0x00FF0000},
    {"clFuchsia", 0x00FF00FF},
    {"clAqua", 0x00FFFF00},
    {"clWhite", 0x00FFFFFF},
    {"clMoneyGreen", 0x00C0DCC0},
    {"clSkyBlue", 0x00F0CAA6},
    {"clCream", 0x00F0FBFF},
    {"clMedGray", 0x00A4A0A0},
    {"clActiveBorder", 0xFF00000A},
    {"clActiveCaption", 0xFF000002},
    {"clAppWorkSpace", 0xFF00000C},
    {"clBackground", 0xFF000001},
    {"clBtnFace", 0xFF00000F},
    {"clBtnHighlight", 0xFF000014},
    {"clBtnShadow", 0xFF000010},
    {"clBtnText", 0xFF000012},
    {"clCaptionText", 0xFF000009},
    {"clDefault", 0x20000000},
    {"clGradientActiveCaption", 0xFF00001B},
    {"clGradientInactiveCaption", 0xFF00001C},
    {"clGrayText", 0xFF000011},
    {"clHighlight", 0xFF00000D},
    {"clHighlightText", 0xFF00000E},
    {"clHotLight", 0xFF00001A},
    {"clInactiveBorder", 0xFF00000B},
    {"clInactiveCaption", 0xFF000003},
    {"clInactiveCaptionText", 0xFF000013},
    {"clInfoBk", 0xFF000018},
    {"clInfoText", 0xFF000017},
    {"clMenu", 0xFF000004},
    {"clMenuBar", 0xFF00001E},
    {"clMenuHighlight", 0xFF00001D},
    {"clMenuText", 0xFF000007},
    {"clNone", 0x1FFFFFFF},
    {"clScrollBar", 0xFF000000},
    {"cl3DDkShadow", 0xFF000015},
    {"cl3DLight", 0xFF000016},
    {"clWindow", 0xFF000005},
    {"clWindowFrame", 0xFF000006},
    {"clWindowText", 0xFF000008},
};

constexpr TNomeValor kCharsets[] = {
    {"ANSI_CHARSET", 0},     {"DEFAULT_CHARSET", 1},      {"SYMBOL_CHARSET", 2},
    {"MAC_CHARSET", 77},     {"SHIFTJIS_CHARSET", 128},   {"HANGEUL_CHARSET", 129},
    {"JOHAB_CHARSET", 130},  {"GB2312_CHARSET", 134},     {"CHINESEBIG5_CHARSET", 136},
    {"GREEK_CHARSET", 161},  {"TURKISH_CHARSET", 162},    {"HEBREW_CHARSET", 177},
    {"ARABIC_CHARSET", 178}, {"BALTIC_CHARSET", 186},     {"RUSSIAN_CHARSET", 204},
    {"THAI_CHARSET", 222},   {"EASTEUROPE_CHARSET", 238}, {"OEM_CHARSET", 255},
};

template <std::size_t N>
std::vector<const char*> Nomes(const TNomeValor (&tabela)[N]) {
  std::vector<const char*> nomes;
  // Yields one name per row, in table order; the vector holds pointers to the literals, not copies
  // of the text.
  for (const auto& c : tabela) nomes.push_back(c.Nome);
  return nomes;
}

// Scans in table order and returns the first row with an equal value, so if two rows shared a
// value only the earlier name would come back; no match gives nullptr, which NomeCor and
// NomeCharset pass on unchanged.
template <std::size_t N>
const char* NomeDe(const TNomeValor (&tabela)[N], std::uint32_t valor) {
  for (const auto& c : tabela)
    if (c.Valor == valor) return c.Nome;
  return nullptr;
}

// The first row whose name matches wins; an unknown name gives nullopt, which both callers pass
// on.
template <std::size_t N>
std::optional<std::uint32_t> ValorDe(const TNomeValor (&tabela)[N], std::string_view nome) {
  for (const auto& c : tabela)
    if (MesmoNomeAscii(c.Nome, nome)) return c.Valor;
  return std::nullopt;
}
}  // namespace

const char* NomeCor(TColor cor) {
  return NomeDe(kCores, static_cast<std::uint32_t>(cor));
}

std::optional<TColor> CorDoNome(std::string_view nome) {
  auto v = ValorDe(kCores, nome);
  if (!v) return std::nullopt;
  return static_cast<TColor>(*v);
}

const char* NomeCharset(int charset) {
  // The range check runs before the cast, because a negative int such as -1 would otherwise become
  // 0xFFFFFFFF and be searched; here it simply has no name.
  if (charset < 0 || charset > 255) return nullptr;
  return NomeDe(kCharsets, static_cast<std::uint32_t>(charset));
}

std::optional<TFontCharset> CharsetDoNome(std::string_view nome) {
  auto v = ValorDe(kCharsets, nome);
  if (!v) return std::nullopt;
  return static_cast<TFontCharset>(*v);
}

std::vector<const char*> NomesDasCores() {
  return Nomes(kCores);
}

std::vector<const char*> NomesDosCharsets() {
  return Nomes(kCharsets);
}

}  // namespace quadrel
