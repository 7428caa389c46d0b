/*
 * Turns a string of digits into the bar pattern of Code 128 (set C) or Interleaved 2 of 5 and
 * paints it into a bitmap. The directive picks the symbology, the text is trimmed and checked to
 * be only digits, and the element widths are built in modules. TPintorCodigoBarras::DefineTexto
 * then scales those widths to whole pixels, and Pinta fills the bars. In both symbologies the
 * elements alternate bar, space, bar, starting with a bar.
 */
#include "render/CodigoBarras.h"

#include <algorithm>
#include <array>

#include "util/Arredonda.h"
#include "util/Erro.h"
#include "util/Texto.h"

namespace quadrel {

namespace {

// Bar and space widths in modules of each Code 128 symbol value (103 data values, the three
// start codes, the stop code with its final bar).
constexpr std::array<const char*, 107> kCode128 = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212",
    "221213", "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221",
    "223211", "221132", "221231", "213212", "223112", "312131", "311222", "321122", "321221",
    "312212", "322112", "322211", "212123", "212321", "232121", "111323", "131123", "131321",
    "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331", "132131",
    "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131",
    "311123", "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111",
    "111224", "111422", "121124", "121421", "141122", "141221", "112214", "112412", "122114",
    "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111", "111242",
    "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};
// Symbol values used below: set B switch, start in set C, and stop.
constexpr int kCodigoB = 100;
constexpr int kInicioC = 105;
constexpr int kParada = 106;

// Interleaved 2 of 5: which of the five elements of a digit are wide.
constexpr std::array<const char*, 10> kI2de5 = {"nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw",
                                                "wnwnn", "nwwnn", "nnnww", "wnnwn", "nwnwn"};

// Space, every control character and DEL all count as blanks here.
bool EhBrancoOuControle(unsigned char c) {
  return c <= 32 || c == 127;
}

std::string_view SemBrancosNasPontas(std::string_view texto) {
  std::size_t i = 0, f = texto.size();
  while (i < f && EhBrancoOuControle(static_cast<unsigned char>(texto[i]))) ++i;
  while (f > i && EhBrancoOuControle(static_cast<unsigned char>(texto[f - 1]))) --f;
  return texto.substr(i, f - i);
}

bool SoDigitos(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void AcrescentaSimbolo128(std::vector<double>& elementos, int valor) {
  for (const char* p = kCode128[valor]; *p; ++p) elementos.push_back(*p - '0');
}

// Each pair of digits becomes one set C value. For example, "1234" gives the values 105, 12 and
// 34.
std::vector<double> Elementos128C(const std::string& digitos) {
  std::vector<int> valores{kInicioC};
  std::size_t pares = digitos.size() / 2 * 2;
  for (std::size_t i = 0; i < pares; i += 2)
    valores.push_back((digitos[i] - '0') * 10 + (digitos[i + 1] - '0'));
  // A last odd digit cannot be a pair: it goes through code set B, where digit d is value d + 16.
  if (pares < digitos.size()) {
    valores.push_back(kCodigoB);
    valores.push_back(digitos.back() - '0' + 16);
  }
  // Checksum: the start value plus each value times its position, modulo 103. For "1234" this is
  // 105 + 12·1 + 34·2 = 185, and 185 % 103 = 82.
  long soma = valores[0];
  for (std::size_t i = 1; i < valores.size(); ++i) soma += static_cast<long>(i) * valores[i] % 103;
  valores.push_back(static_cast<int>(soma % 103));
  valores.push_back(kParada);
  std::vector<double> elementos;
  // Six elements per symbol, plus the stop code's extra bar.
  elementos.reserve(valores.size() * 6 + 1);
  for (int v : valores) AcrescentaSimbolo128(elementos, v);
  return elementos;
}

std::vector<double> ElementosI2de5(std::string digitos, double razao) {
  // Digits are encoded in pairs; an odd count gets the customary leading zero.
  if (digitos.size() % 2 != 0) digitos.insert(digitos.begin(), '0');
  auto largura = [razao](char c) { return c == 'w' ? razao : 1.0; };
  // Start pattern: narrow bar, narrow space, narrow bar, narrow space. Each pair then interleaves
  // the first digit's five bars with the second digit's five spaces, which is why the loop steps
  // by two.
  std::vector<double> elementos{1, 1, 1, 1};
  elementos.reserve(digitos.size() * 5 + 7);
  for (std::size_t i = 0; i < digitos.size(); i += 2) {
    const char* barras = kI2de5[digitos[i] - '0'];
    const char* espacos = kI2de5[digitos[i + 1] - '0'];
    for (int k = 0; k < 5; ++k) {
      elementos.push_back(largura(barras[k]));
      elementos.push_back(largura(espacos[k]));
    }
  }
  // Stop pattern: wide bar, narrow space, narrow bar. The four start and three stop elements make
  // the 7 in the reserve above.
  elementos.insert(elementos.end(), {razao, 1, 1});
  return elementos;
}

}  // namespace

// Takes up to 50 characters from offset 13, trims them and upper-cases them. A string of 13
// characters or fewer gives an empty key.
std::string ChaveDiretivaCodigo(std::string_view imagem) {
  return MaiusculasAscii(
      AparaEspacos(imagem.size() > 13 ? imagem.substr(13, 50) : std::string_view{}));
}

// Any key other than this one, including an empty key, falls back to Interleaved 2 of 5.
TSimbologia SimbologiaDaDiretiva(std::string_view imagem) {
  return ChaveDiretivaCodigo(imagem) == "BCCODE128C" ? sbCode128C : sbInterleaved2de5;
}

// A string that is empty or blank after trimming passes the check and gives "". Any other
// non-digit throws.
std::string DigitosDoTexto(std::string_view texto) {
  std::string_view digitos = SemBrancosNasPontas(texto);
  if (!SoDigitos(digitos)) throw EErro(kMensagemCodigoNumerico);
  return std::string(digitos);
}

std::vector<double> ElementosCodigoBarras(TSimbologia simbologia, std::string_view texto,
                                          double razao) {
  std::string digitos = DigitosDoTexto(texto);
  // An empty text draws nothing, so no start or stop codes are added either.
  if (digitos.empty()) return {};
  return simbologia == sbCode128C ? Elementos128C(digitos) : ElementosI2de5(digitos, razao);
}

TPintorCodigoBarras::TPintorCodigoBarras(TSimbologia simbologia, int modulo, double razao,
                                         int alturaBarras)
    : FSimbologia(simbologia), FModulo(modulo), FRazao(razao), FAlturaBarras(alturaBarras) {}

bool EhTextoCodigoBarras(std::string_view texto) {
  std::string_view digitos = SemBrancosNasPontas(texto);
  return !digitos.empty() && SoDigitos(digitos);
}

void TPintorCodigoBarras::DefineTexto(std::string_view texto) {
  std::vector<double> elementos = ElementosCodigoBarras(FSimbologia, texto, FRazao);
  std::vector<int> larguras;
  larguras.reserve(elementos.size());
  // With a module of 2 and a ratio of 2.0, narrow elements become 2 pixels and wide ones 4. If the
  // text is rejected, the exception leaves the previous widths in place.
  for (double e : elementos) larguras.push_back(static_cast<int>(ArredondaPar(e * FModulo)));
  FLarguras = std::move(larguras);
}

int TPintorCodigoBarras::LarguraSimbolo() const {
  long total = 0;
  for (int l : FLarguras) total += l;
  return static_cast<int>(total);
}

// Needs Pixels to hold at least Largura·Altura entries. Only bars are written, so spaces keep
// whatever the bitmap already holds. A symbol wider than the bitmap is cut at its right edge.
void TPintorCodigoBarras::Pinta(TBitmap& bitmap) const {
  int altura = std::min(FAlturaBarras, bitmap.Altura);
  int x = 0;
  for (std::size_t i = 0; i < FLarguras.size() && x < bitmap.Largura; ++i) {
    int fim = std::min(x + FLarguras[i], bitmap.Largura);
    // Even indices are bars, because every pattern starts with a bar.
    if (i % 2 == 0)
      for (int y = 0; y < altura; ++y)
        std::fill_n(bitmap.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * bitmap.Largura + x,
                    fim - x, 0x00000000u);
    x = fim;
  }
}

// The bitmap is exactly as wide as the symbol, so nothing is cut. An empty text gives a bitmap of
// width zero.
TBitmap PintaCodigoBarras(TSimbologia simbologia, std::string_view texto, int alturaBarras) {
  TPintorCodigoBarras pintor(simbologia, 2, 2.0, alturaBarras);
  pintor.DefineTexto(texto);
  TBitmap bitmap(pintor.LarguraSimbolo(), alturaBarras);
  pintor.Pinta(bitmap);
  return bitmap;
}

}  // namespace quadrel
