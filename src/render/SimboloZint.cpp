#include "render/SimboloZint.h"

#include <zint.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "render/CodigoBarras.h"
#include "render/MascaraQr.h"
#include "util/Erro.h"
#include "util/Texto.h"
#include "util/Win1252.h"

namespace quadrel {

namespace {

struct TSimbologiaTabela {
  const char* Palavra;
  const char* Nome;  // as messages name it
  int Zint;
  bool Linear;
  int MargemEsquerda, MargemDireita, MargemVertical;  // quiet zones the standards ask, in modules
  int Digitos;  // EAN and UPC: digits without the check digit; 0 for the others
};

// In TSimbologiaZint order.
constexpr std::array<TSimbologiaTabela, 8> kSimbologias = {{
    {"BCQRCODE", "QR Code", BARCODE_QRCODE, false, 4, 4, 4, 0},
    {"BCEAN13", "EAN-13", BARCODE_EANX, true, 11, 7, 0, 12},
    {"BCEAN8", "EAN-8", BARCODE_EANX, true, 7, 7, 0, 7},
    {"BCUPCA", "UPC-A", BARCODE_UPCA, true, 9, 9, 0, 11},
    {"BCCODE128", "Code 128", BARCODE_CODE128, true, 10, 10, 0, 0},
    {"BCCODE39", "Code 39", BARCODE_CODE39, true, 10, 10, 0, 0},
    {"BCDATAMATRIX", "DataMatrix", BARCODE_DATAMATRIX, false, 1, 1, 1, 0},
    {"BCPDF417", "PDF417", BARCODE_PDF417, false, 2, 2, 2, 0},
}};

const TSimbologiaTabela& Tabela(TSimbologiaZint s) {
  return kSimbologias[s];
}

[[noreturn]] void FalhaOpcao(std::string_view opcao, const char* palavra) {
  throw EErro("Unknown option \"" + std::string(opcao) + "\" for barcode " + palavra);
}

[[noreturn]] void FalhaCodificacao(const TSimbologiaTabela& t, std::string_view motivo) {
  throw EErro("Barcode cannot be encoded as " + std::string(t.Nome) + ": " + std::string(motivo));
}

// Options are words after the keyword; the last of a kind wins.
void LeOpcao(TDiretivaZint& d, std::string_view opcao) {
  const TSimbologiaTabela& t = Tabela(d.Simbologia);
  switch (d.Simbologia) {
    case szQrCode: {
      static constexpr std::string_view kNiveis = "LMQH";
      const std::size_t nivel = opcao.size() == 1 ? kNiveis.find(opcao[0]) : std::string_view::npos;
      if (nivel == std::string_view::npos) FalhaOpcao(opcao, t.Palavra);
      d.NivelCorrecao = static_cast<int>(nivel) + 1;
      return;
    }
    case szDataMatrix:
      if (opcao != "RECT") FalhaOpcao(opcao, t.Palavra);
      d.Retangular = true;
      return;
    case szPdf417: {
      int colunas = 0;
      for (char c : opcao) {
        if (c < '0' || c > '9' || colunas > 30) FalhaOpcao(opcao, t.Palavra);
        colunas = colunas * 10 + (c - '0');
      }
      if (opcao.empty() || colunas < 1 || colunas > 30) FalhaOpcao(opcao, t.Palavra);
      d.Colunas = colunas;
      return;
    }
    default:
      FalhaOpcao(opcao, t.Palavra);
  }
}

// EAN and UPC: the digits, with the check digit or without it.
std::string DigitosEanUpc(const TSimbologiaTabela& t, std::string_view texto) {
  std::string digitos = DigitosDoTexto(texto);
  const auto n = static_cast<int>(digitos.size());
  if (n != t.Digitos && n != t.Digitos + 1)
    throw EErro(std::string(t.Palavra) + " needs " + std::to_string(t.Digitos) + " digits, or " +
                std::to_string(t.Digitos + 1) + " ending in the check digit");
  return digitos;
}

struct TApagaZint {
  void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

// The library's message without its "Error 123: " prefix.
std::string_view MotivoZint(const zint_symbol& s) {
  std::string_view motivo(s.errtxt);
  const std::size_t dois = motivo.find(": ");
  return dois == std::string_view::npos ? motivo : motivo.substr(dois + 2);
}

bool Modulo(const zint_symbol& s, int linha, int coluna) {
  return (s.encoded_data[linha][coluna >> 3] >> (coluna & 7)) & 1;
}

// Rows the library leaves at 0 share what its symbol height leaves over (PDF417's rows).
std::vector<int> AlturasLinhas(const zint_symbol& s) {
  float fixas = 0;
  int livres = 0;
  for (int l = 0; l < s.rows; ++l) {
    fixas += s.row_height[l];
    livres += s.row_height[l] <= 0;
  }
  const float livre = livres > 0 ? (s.height - fixas) / livres : 0;
  std::vector<int> alturas;
  alturas.reserve(static_cast<std::size_t>(s.rows));
  for (int l = 0; l < s.rows; ++l) {
    const float a = s.row_height[l] > 0 ? s.row_height[l] : livre;
    alturas.push_back(std::max(1, static_cast<int>(std::lround(a))));
  }
  return alturas;
}

// DataMatrix's rectangular sizes, 8 x 18 to 16 x 48, by the library's size numbers.
constexpr int kPrimeiroDataMatrixRetangular = 25;
constexpr int kUltimoDataMatrixRetangular = 30;

struct TEntradaZint {
  int Simbologia, Modo, Eci;
  std::string Dados;
  int Opcao1, Opcao2, Opcao3;
};

// The encoded symbol; null when the library refuses and no table is given to fail with.
std::unique_ptr<zint_symbol, TApagaZint> CodificaZint(const TEntradaZint& e,
                                                      const TSimbologiaTabela* falha = nullptr) {
  std::unique_ptr<zint_symbol, TApagaZint> z(ZBarcode_Create());
  if (!z) throw std::bad_alloc();
  z->symbology = e.Simbologia;
  z->input_mode = e.Modo;
  z->eci = e.Eci;
  z->option_1 = e.Opcao1;
  z->option_2 = e.Opcao2;
  z->option_3 = e.Opcao3;
  // Past the library's own limit the length only has to stay an int for it to refuse.
  const int tamanho = static_cast<int>(std::min<std::size_t>(e.Dados.size(), 1 << 20));
  if (ZBarcode_Encode(z.get(), reinterpret_cast<const unsigned char*>(e.Dados.data()), tamanho) <
      ZINT_ERROR)
    return z;
  if (falha) FalhaCodificacao(*falha, MotivoZint(*z));
  return nullptr;
}

// QR Code: the library weighs all eight masks on every symbol with a plain loop, most of its
// time. Two symbols of one size and error correction level differ between masks by the same
// modules (the data area under the two patterns, and the format information), so the symbol
// is encoded once with the first mask, becomes each of the others by those modules, and is
// weighed as the library weighs it, on bits. The library's own choice and this one agree (a
// test holds them equal).
struct TPadroesQr {
  std::array<std::optional<TGradeQr>, 8> Diferencas;  // from the first mask's symbol
};

TGradeQr GradeDe(const zint_symbol& z) {
  TGradeQr g(z.width);
  for (int l = 0; l < z.rows && l < z.width; ++l)
    for (int k = 0; k < z.width; ++k)
      if (Modulo(z, l, k)) g.Define(l, k);
  return g;
}

// The symbol's size and its first-mask format information: the same for every symbol whose
// masks differ by the same modules.
std::uint64_t ChaveQr(const TGradeQr& g) {
  std::uint64_t chave = static_cast<std::uint64_t>(g.Lado) << 32;
  for (int i = 0; i < 9; ++i) chave |= static_cast<std::uint64_t>(g.Escuro(8, i)) << i;
  for (int i = 0; i < 9; ++i) chave |= static_cast<std::uint64_t>(g.Escuro(i, 8)) << (9 + i);
  return chave;
}

constexpr int MascaraZint(int mascara) {
  return (mascara + 1) << 8;
}

const TPadroesQr& PadroesQr(TEntradaZint e, const TGradeQr& primeira, const TSimbologiaTabela& t) {
  static std::mutex guarda;
  static std::map<std::uint64_t, TPadroesQr> padroes;
  const std::lock_guard<std::mutex> trava(guarda);
  TPadroesQr& p = padroes[ChaveQr(primeira)];
  if (p.Diferencas[0]) return p;
  p.Diferencas[0] = TGradeQr(primeira.Lado);
  for (int m = 1; m < 8; ++m) {
    e.Opcao3 = MascaraZint(m);
    p.Diferencas[static_cast<std::size_t>(m)] = Inverte(primeira, GradeDe(*CodificaZint(e, &t)));
  }
  return p;
}

TGradeQr CodificaQr(TEntradaZint e, const TSimbologiaTabela& t) {
  e.Opcao3 = MascaraZint(0);
  const TGradeQr primeira = GradeDe(*CodificaZint(e, &t));
  const TPadroesQr& p = PadroesQr(e, primeira, t);
  int melhor = 0, menor = 0;
  for (int m = 0; m < 8; ++m) {
    const int penalidade =
        PenalidadeQr(Inverte(primeira, *p.Diferencas[static_cast<std::size_t>(m)]));
    if (m == 0 || penalidade < menor) {
      melhor = m;
      menor = penalidade;
    }
  }
  return Inverte(primeira, *p.Diferencas[static_cast<std::size_t>(melhor)]);
}

}  // namespace

std::optional<TDiretivaZint> DiretivaZint(std::string_view imagem) {
  const std::string chave = ChaveDiretivaCodigo(imagem);
  std::string_view resto(chave);
  const std::size_t fim = std::min(resto.find(' '), resto.size());
  const std::string_view palavra = resto.substr(0, fim);
  resto.remove_prefix(fim);
  const auto t = std::find_if(kSimbologias.begin(), kSimbologias.end(),
                              [&](const TSimbologiaTabela& s) { return palavra == s.Palavra; });
  if (t == kSimbologias.end()) return std::nullopt;
  TDiretivaZint d;
  d.Simbologia = static_cast<TSimbologiaZint>(t - kSimbologias.begin());
  while (!resto.empty()) {
    resto.remove_prefix(std::min(resto.find_first_not_of(' '), resto.size()));
    const std::size_t f = std::min(resto.find(' '), resto.size());
    if (f > 0) LeOpcao(d, resto.substr(0, f));
    resto.remove_prefix(f);
  }
  return d;
}

TSimbolo CodificaSimbolo(const TDiretivaZint& diretiva, std::string_view texto) {
  const TSimbologiaTabela& t = Tabela(diretiva.Simbologia);
  TEntradaZint e{t.Zint, DATA_MODE, 0, std::string(texto), 0, 0, 0};
  switch (diretiva.Simbologia) {
    case szEan13:
    case szEan8:
    case szUpcA:
      e.Dados = DigitosEanUpc(t, texto);
      // Given, the check digit is verified; missing, it is added.
      if (static_cast<int>(e.Dados.size()) > t.Digitos)
        e.Simbologia = diretiva.Simbologia == szUpcA ? BARCODE_UPCA_CHK : BARCODE_EANX_CHK;
      break;
    case szCode39:
      // The library would upper-case them, and the symbol would no longer read as the text.
      if (std::any_of(texto.begin(), texto.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        FalhaCodificacao(t, "lower-case letters cannot be encoded");
      break;
    case szQrCode:
    case szDataMatrix:
    case szPdf417:
      // Plain ASCII reads alike everywhere; anything else goes as UTF-8 announced by its ECI, so
      // readers give back the same characters.
      if (std::any_of(texto.begin(), texto.end(), [](char c) { return c & 0x80; })) {
        e.Dados = Win1252ParaUtf8(texto);
        e.Modo = UNICODE_MODE;
        e.Eci = 26;
      }
      break;
    case szCode128: {
      // Code 128's own upper half is ISO 8859-1: the bytes go as they are, except the code
      // page's own characters at 128 to 159 (the euro sign, the curly quotes), which a reader
      // would give back as control codes, not as the item's text.
      const auto fora = std::find_if(texto.begin(), texto.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x80 && static_cast<unsigned char>(c) <= 0x9F;
      });
      if (fora != texto.end())
        FalhaCodificacao(t, "\"" + std::string(1, *fora) +
                                "\" is not in ISO 8859-1, the character set Code 128 reads");
      break;
    }
  }
  if (diretiva.Simbologia == szQrCode) e.Opcao1 = diretiva.NivelCorrecao;
  if (diretiva.Simbologia == szPdf417) e.Opcao2 = diretiva.Colunas;
  TSimbolo s;
  s.Linear = t.Linear;
  s.MargemEsquerda = t.MargemEsquerda;
  s.MargemDireita = t.MargemDireita;
  s.MargemVertical = t.MargemVertical;
  if (diretiva.Simbologia == szQrCode) {
    const TGradeQr g = CodificaQr(e, t);
    s.Colunas = g.Lado;
    s.AlturasLinhas.assign(static_cast<std::size_t>(g.Lado), 1);
    s.Modulos.resize(static_cast<std::size_t>(g.Lado) * g.Lado);
    for (int l = 0; l < g.Lado; ++l)
      for (int k = 0; k < g.Lado; ++k)
        s.Modulos[static_cast<std::size_t>(l) * g.Lado + k] = g.Escuro(l, k);
    return s;
  }
  std::unique_ptr<zint_symbol, TApagaZint> z;
  if (diretiva.Simbologia == szDataMatrix && diretiva.Retangular) {
    // Left to itself the library takes a square whenever one is smaller: only the rectangles
    // are tried, smallest first.
    for (e.Opcao2 = kPrimeiroDataMatrixRetangular; !z; ++e.Opcao2)
      z = e.Opcao2 < kUltimoDataMatrixRetangular ? CodificaZint(e) : CodificaZint(e, &t);
  } else {
    if (diretiva.Simbologia == szDataMatrix) e.Opcao3 = DM_SQUARE;
    z = CodificaZint(e, &t);
  }
  s.Colunas = z->width;
  const int linhas = t.Linear ? 1 : z->rows;
  s.AlturasLinhas = t.Linear ? std::vector<int>{1} : AlturasLinhas(*z);
  s.Modulos.resize(static_cast<std::size_t>(linhas) * s.Colunas);
  for (int l = 0; l < linhas; ++l)
    for (int k = 0; k < s.Colunas; ++k)
      s.Modulos[static_cast<std::size_t>(l) * s.Colunas + k] = Modulo(*z, l, k);
  return s;
}

}  // namespace quadrel
