/*
 * A drawing surface that writes PDF operators into a content string as drawing calls arrive, and
 * assembles a one-page PDF file from it in Documento. Pen, fill and font are held as state, and
 * only what differs from the last written graphics state (FEstado) is emitted. Fonts come from a
 * FreeType cache. Each face used becomes one embedded TrueType subset with a ToUnicode map, and
 * each face, size and stretch becomes a Type0 font whose widths are the advances the text was laid
 * out with. Pictures and two-dimensional symbols become image objects reserved in FDocumento as
 * they are drawn. Documento gathers everything collected so far, so it comes after all drawing. A
 * drawing the writer cannot match throws EPaginaParaQt.
 */
#include "platform/pdf/SuperficiePdf.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "file/SubconjuntoTrueType.h"
#include "render/Simbolo.h"
#include "util/Win1252.h"

namespace quadrel {

// A face embedded once, whatever sizes the page uses it at.
struct TSuperficiePdf::TFacePdf {
  // The face in the font cache, which this struct does not own.
  TFaceFt* Face = nullptr;
  std::string Nome;              // the PostScript-style name with its subset tag
  std::vector<char16_t> Unicos;  // by glyph: the character it was drawn for; 0 when unused
  int Descritor = 0;
};

// A face at one size and width: its glyph advances are the ones the text was laid out with.
struct TSuperficiePdf::TFontePdf {
  // Owned by FFaces; several sizes and stretches share it.
  TFacePdf* Face = nullptr;
  double Tamanho = 0;                 // pixel size, in drawing units
  double Escala = 1;                  // horizontal stretch
  std::vector<std::int32_t> Avancos;  // by glyph, 64ths of a pixel; -1 when unused
  int Indice = 0;                     // /F<Indice>
};

namespace {
// Keeps only the ASCII letters, digits and hyphens of "family-style" and drops a trailing hyphen
// left by an empty style. It then prefixes the six-letter tag: index 27 with family "Open Sans"
// and style "Bold" gives QDRLBB+OpenSans-Bold. Indexes past 675 wrap round to the same two
// letters.
std::string NomeFace(const TFaceFt& face, std::size_t indice) {
  std::string nome;
  for (const char c : face.Familia() + '-' + face.Estilo())
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')
      nome += c;
  if (!nome.empty() && nome.back() == '-') nome.pop_back();
  // Six capitals mark a subset; the index keeps two subsets of the page apart.
  std::string marca = "QDRL";
  marca += static_cast<char>('A' + indice / 26 % 26);
  marca += static_cast<char>('A' + indice % 26);
  return marca + '+' + (nome.empty() ? std::string("Face") : nome);
}

constexpr const char kHex[] = "0123456789ABCDEF";

// Puts the smaller coordinates first, so a rectangle given backwards still has a positive width
// and height for `re`.
TRetanguloReal Normalizado(const TRetanguloReal& r) {
  return {std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
          std::max(r.Top, r.Bottom)};
}
// Matrices scale everything after them: their entries need more than a coordinate's decimals.
constexpr int kDecimaisMatriz = 9;
}  // namespace

TSuperficiePdf::TSuperficiePdf(double larguraPt, double alturaPt, TTamanho unidades,
                               double desenhoLarguraPt, double desenhoAlturaPt,
                               TCacheFontesFt* fontes, TCarregaImagemPdf carregaImagem)
    : FFontes(fontes ? fontes : &CacheFontesFtProcesso()),
      FCarregaImagem(std::move(carregaImagem)),
      FLarguraPt(larguraPt),
      FAlturaPt(alturaPt),
      FDescricao(DescricaoDaFonte(TFont())),
      FCaneta(CanetaGdiDe(psSolid, 0, clBlack)) {
  FConteudo.reserve(1 << 16);
  // Drawing units from the top-left corner, as every surface draws.
  for (const double v : {desenhoLarguraPt / std::max(unidades.Largura, 1), 0.0, 0.0,
                         -desenhoAlturaPt / std::max(unidades.Altura, 1), 0.0, FAlturaPt}) {
    AcrescentaNumeroPdf(FConteudo, v, kDecimaisMatriz);
    FConteudo += ' ';
  }
  // Sets the miter limit to 2 after the matrix.
  FConteudo += "cm 2 M\n";
}

TSuperficiePdf::~TSuperficiePdf() = default;

void TSuperficiePdf::Numero(double v) {
  AcrescentaNumeroPdf(FConteudo, v);
}

// Writes the numbers separated by single spaces, with no space before the first or after the last.
void TSuperficiePdf::Numeros(std::initializer_list<double> v) {
  bool primeiro = true;
  for (const double n : v) {
    if (!primeiro) FConteudo += ' ';
    primeiro = false;
    Numero(n);
  }
}

void TSuperficiePdf::DefineCaneta(TPenStyle estilo, int largura, TColor cor) {
  FCaneta = CanetaGdiDe(estilo, largura, cor);
}

void TSuperficiePdf::DefineFonte(const TFont& fonte) {
  DefineFonte(DescricaoDaFonte(fonte));
}

void TSuperficiePdf::DefineFonte(const TDescricaoFonte& descricao) {
  // Setting the same description again keeps the font already found. A different one drops it, and
  // Fonte looks it up again at the next measure or text.
  if (descricao == FDescricao) return;
  FDescricao = descricao;
  FFonte = nullptr;
}

// Found at the first use: a font the page sets and never writes with is no reason for Qt.
TFonteFt& TSuperficiePdf::Fonte() {
  // Looked up lazily. When the cache has no font for the description, the page goes to Qt.
  if (!FFonte) FFonte = FFontes->Fonte(FDescricao);
  if (!FFonte) throw EPaginaParaQt{};
  return *FFonte;
}

TDescricaoFonte TSuperficiePdf::FonteAtual() const {
  return FDescricao;
}

TTamanho TSuperficiePdf::MedeTexto(std::string_view texto) {
  TFonteFt& fonte = Fonte();
  int largura = 0;
  // A text the font cannot measure sends the page to Qt.
  if (!fonte.Largura(texto, largura)) throw EPaginaParaQt{};
  return {largura, fonte.Altura};
}

void TSuperficiePdf::PoeCor(std::uint32_t cor, const char* operador) {
  // The three components as fractions of 255, written before the operator. For example, 0xFF8000
  // gives 1, 128/255 and 0.
  Numeros({(cor >> 16 & 0xFF) / 255.0, (cor >> 8 & 0xFF) / 255.0, (cor & 0xFF) / 255.0});
  FConteudo += operador;
}

void TSuperficiePdf::AplicaPreenchimento(std::uint32_t cor) {
  // The operator is skipped when this fill colour is already in effect.
  if (FEstado.Preenchimento == cor) return;
  PoeCor(cor, " rg\n");
  FEstado.Preenchimento = cor;
}

// Writes only the parts of the pen that differ from FEstado: stroke colour, width, cap, join and
// dash array. Cap and join are both round only for wide pens.
void TSuperficiePdf::AplicaCaneta() {
  const std::uint32_t cor = FCaneta.Cor;
  if (FEstado.Traco != cor) {
    PoeCor(cor, " RG\n");
    FEstado.Traco = cor;
  }
  if (FEstado.Largura != FCaneta.Largura) {
    FEstado.Largura = FCaneta.Largura;
    Numero(FEstado.Largura);
    FConteudo += " w\n";
  }
  const int ponta = FCaneta.Redonda ? 1 : 0;
  if (FEstado.Ponta != ponta) {
    FEstado.Ponta = ponta;
    FConteudo += ponta ? "1 J\n" : "0 J\n";
  }
  const int juncao = FCaneta.Redonda ? 1 : 0;
  if (FEstado.Juncao != juncao) {
    FEstado.Juncao = juncao;
    FConteudo += juncao ? "1 j\n" : "0 j\n";
  }
  // Qt's dash patterns are in pen widths; a hairline's in drawing units.
  std::string tracejado = "[";
  {
    // Only widths 0 and 1 keep a dash pattern (CanetaGdiDe makes wider pens solid), so the unit
    // here is 1. Tracos writes "[4 2]0".
    const double unidade = std::max(FCaneta.Largura, 1);
    bool primeiro = true;
    for (const double v : TracejadoGdi(FCaneta.Traco)) {
      if (!primeiro) tracejado += ' ';
      primeiro = false;
      AcrescentaNumeroPdf(tracejado, v * unidade);
    }
  }
  // The phase is always 0. Comparing the whole string decides whether `d` is written.
  tracejado += "]0";
  if (FEstado.Tracejado != tracejado) {
    FConteudo += tracejado;
    FConteudo += " d\n";
    FEstado.Tracejado = std::move(tracejado);
  }
}

// Looks in three maps: FPorFonte by cache font, FFaces by family and style, and FFontesPdf by
// face, pixel size and stretch. A new face gets a subset name numbered from 0 in the order of
// first use, and a character table sized by its TrueType glyph count. A new font gets advances of
// -1 and an /F index counted from 1, since it is taken after insertion.
TSuperficiePdf::TFontePdf& TSuperficiePdf::FontePdf() {
  TFonteFt& fonteFt = Fonte();
  auto achada = FPorFonte.find(&fonteFt);
  if (achada != FPorFonte.end()) return *achada->second;
  TFaceFt& face = fonteFt.Face();
  // Control characters separate the parts of the face and font keys.
  const std::string chaveFace = face.Familia() + '\x01' + face.Estilo();
  auto& f = FFaces[chaveFace];
  if (!f) {
    f = std::make_unique<TFacePdf>();
    f->Face = &face;
    f->Nome = NomeFace(face, FFaces.size() - 1);
    const auto metricas = MetricasTrueType([&](const char* tag) { return f->Face->Tabela(tag); });
    // A face whose TrueType metrics cannot be read goes to Qt.
    if (!metricas) throw EPaginaParaQt{};
    f->Unicos.assign(static_cast<std::size_t>(metricas->NumeroGlifos), 0);
  }
  const double tamanho = fonteFt.TamanhoPixels();
  const double escala = fonteFt.Estiramento() / 100.0;
  const std::string chave =
      chaveFace + '\x02' + std::to_string(tamanho) + '\x02' + std::to_string(escala);
  auto& fonte = FFontesPdf[chave];
  if (!fonte) {
    fonte = std::make_unique<TFontePdf>();
    fonte->Face = f.get();
    fonte->Tamanho = tamanho;
    fonte->Escala = escala;
    fonte->Avancos.assign(f->Unicos.size(), -1);
    fonte->Indice = static_cast<int>(FFontesPdf.size());
  }
  // Later calls with the same cache font skip both map lookups.
  FPorFonte.emplace(&fonteFt, fonte.get());
  return *fonte;
}

void TSuperficiePdf::EscreveTexto(int x, int y, const TRetangulo& recorte, std::string_view texto) {
  // An empty clip or an empty text draws nothing and does not look up a font.
  if (recorte.Right <= recorte.Left || recorte.Bottom <= recorte.Top || texto.empty()) return;
  TFonteFt& fonteFt = Fonte();
  // A tab, which takes room, goes to Qt with the glyphs below.
  std::string guarda;
  texto = SemControles(texto, guarda);
  if (texto.empty()) return;
  // Gets the glyphs and their advances in 64ths of a pixel. false sends the page to Qt.
  if (!fonteFt.GlifosComAvancos(texto, FGlifos, FAvancos)) throw EPaginaParaQt{};
  std::int64_t avanco = 0;
  for (const std::int32_t a : FAvancos) avanco += a;
  // The advance sum is in 64ths. Adding 32 and shifting by 6 rounds it to whole units: 1000 gives
  // 16. When the ink box fits inside the clip, no clip path is written.
  const bool contido =
      Contem(recorte,
             CaixaTinta(fonteFt.TintaAntes(texto), static_cast<int>((avanco + 32) >> 6),
                        fonteFt.TintaDepois(texto), fonteFt.Altura, x, y, FDescricao.Escapamento));
  TFontePdf& fonte = FontePdf();
  TFacePdf& face = *fonte.Face;
  for (std::size_t i = 0; i < FGlifos.size(); ++i) {
    const std::uint32_t g = FGlifos[i];
    // A glyph number past the face's glyph count cannot be embedded, so the page goes to Qt.
    if (g >= face.Unicos.size()) throw EPaginaParaQt{};
    // The last advance recorded for a glyph is the one the font's width array gets.
    fonte.Avancos[g] = FAvancos[i];
    // The character, for the text a reader copies out of the page.
    if (face.Unicos[g] == 0)
      face.Unicos[g] =
          static_cast<char16_t>(Win1252ParaUnicode(static_cast<unsigned char>(texto[i])));
  }

  // The clip is written inside q ... Q, and Q restores PDF's graphics state. So FEstado is saved
  // here and put back after, and a colour set inside is written again at the next use.
  const TEstado antes = FEstado;
  if (!contido) {
    FConteudo += "q ";
    Numeros({static_cast<double>(recorte.Left), static_cast<double>(recorte.Top),
             static_cast<double>(recorte.Right - recorte.Left),
             static_cast<double>(recorte.Bottom - recorte.Top)});
    FConteudo += " re W n\n";
  }
  AplicaPreenchimento(CorRgb(FDescricao.Cor));
  // Text space: the face's glyphs upright at the baseline, turned about the text's top-left
  // corner by the escapement, and stretched as the font is.
  const double angulo = FDescricao.Escapamento / 10.0 * std::numbers::pi / 180.0;
  const double c = std::cos(angulo), s = std::sin(angulo);
  const double asc = fonteFt.Ascendente;
  // The text origin is the baseline: the top-left point moved down by the ascent along the turned
  // vertical. Unturned, an ascent of 12 at (100, 50) gives (100, 62).
  const double ox = x + asc * s, oy = y + asc * c;
  FConteudo += "BT /F";
  FConteudo += std::to_string(fonte.Indice);
  FConteudo += ' ';
  Numero(fonte.Tamanho);
  FConteudo += " Tf ";
  // The fourth entry, -c, turns the glyphs upright again, since the page's matrix makes y run
  // down.
  for (const double v : {fonte.Escala * c, -fonte.Escala * s, -s, -c, ox, oy}) {
    AcrescentaNumeroPdf(FConteudo, v, kDecimaisMatriz);
    FConteudo += ' ';
  }
  // The glyph numbers as two bytes each in a literal string, half the size of hexadecimal.
  FConteudo += "Tm (";
  // Each glyph goes as two bytes, high byte first, for Identity-H. The parentheses and backslash
  // are escaped.
  for (const std::uint32_t g : FGlifos)
    for (const char b : {static_cast<char>(g >> 8), static_cast<char>(g & 0xFF)}) {
      switch (b) {
        case '(':
        case ')':
        case '\\':
          FConteudo += '\\';
          FConteudo += b;
          break;
        // A bare CR or LF inside a PDF string can be read as a different line end, which would
        // change the glyph number, so both are escaped.
        case '\r':
          FConteudo += "\\r";
          break;
        case '\n':
          FConteudo += "\\n";
          break;
        default:
          FConteudo += b;
      }
    }
  FConteudo += ") Tj ET\n";

  if (FDescricao.Sublinhado || FDescricao.Riscado) {
    // Where Qt's painter puts them: from the whole unit at or before each end, the underline
    // on the half unit below the next whole one under the baseline.
    const double fim = std::floor(x + avanco / 64.0) - x, espessura = fonteFt.EspessuraLinha;
    FConteudo += "q ";
    Numeros({c, -s, s, c, ox, oy});
    FConteudo += " cm\n";
    auto linha = [&](double centro) {
      Numeros({0, centro - espessura / 2, fim, espessura});
      FConteudo += " re f\n";
    };
    // The underline's centre is half a unit below the ceiling of the underline position. The
    // strike-out position is negated because y runs down here.
    if (FDescricao.Sublinhado) linha(std::ceil(fonteFt.PosicaoSublinhado) + 0.5);
    if (FDescricao.Riscado) linha(-fonteFt.PosicaoRiscado);
    FConteudo += "Q\n";
  }
  if (!contido) {
    FConteudo += "Q\n";
    // Q has restored the state written before the clip, so FEstado is set back to match it.
    FEstado = antes;
  }
}

void TSuperficiePdf::Linha(TPonto de, TPonto para) {
  // With no pen, nothing is stroked and no pen state is written.
  if (FCaneta.Traco == TTracoGdi::Nenhum) return;
  AplicaCaneta();
  Numeros({static_cast<double>(de.X), static_cast<double>(de.Y)});
  FConteudo += " m ";
  Numeros({static_cast<double>(para.X), static_cast<double>(para.Y)});
  FConteudo += " l S\n";
}

void TSuperficiePdf::Retangulo(const TRetanguloReal& r, const char* operador) {
  Numeros({r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top});
  FConteudo += operador;
}

void TSuperficiePdf::Retangulo(const TRetangulo& r) {
  if (FCaneta.Traco == TTracoGdi::Nenhum) return;
  AplicaCaneta();
  // Strokes the GDI outline: the right and bottom edges are excluded, and an inside-frame pen
  // insets it.
  Retangulo(ContornoFiguraGdi(r, FCaneta.Recuo), " re S\n");
}

void TSuperficiePdf::RetanguloArredondado(const TRetangulo& r, int larguraCanto, int alturaCanto) {
  if (FCaneta.Traco == TTracoGdi::Nenhum) return;
  AplicaCaneta();
  const TRetanguloReal c = ContornoFiguraGdi(r, FCaneta.Recuo);
  // A corner radius is half the corner size, capped at half the outline. A corner width of 20 on
  // an outline 12 wide gives rx = 6.
  const double rx = std::min(std::abs(larguraCanto / 2.0), (c.Right - c.Left) / 2);
  const double ry = std::min(std::abs(alturaCanto / 2.0), (c.Bottom - c.Top) / 2);
  // A zero radius on either axis falls back to a plain rectangle.
  if (rx <= 0 || ry <= 0) {
    Retangulo(c, " re S\n");
    return;
  }
  // Quarter ellipses as Bezier curves.
  constexpr double k = 0.5522847498;
  const double l = c.Left, t = c.Top, d = c.Right, b = c.Bottom;
  auto m = [&](double px, double py) {
    Numeros({px, py});
    FConteudo += " m\n";
  };
  auto ln = [&](double px, double py) {
    Numeros({px, py});
    FConteudo += " l\n";
  };
  auto cv = [&](double x1, double y1, double x2, double y2, double x3, double y3) {
    Numeros({x1, y1, x2, y2, x3, y3});
    FConteudo += " c\n";
  };
  // From the left end of the top-left corner, clockwise, as Qt's rounded rectangle runs: a
  // dashed outline then starts its dashes where Qt's does.
  m(l, t + ry);
  cv(l, t + ry - k * ry, l + rx - k * rx, t, l + rx, t);
  ln(d - rx, t);
  cv(d - rx + k * rx, t, d, t + ry - k * ry, d, t + ry);
  ln(d, b - ry);
  cv(d, b - ry + k * ry, d - rx + k * rx, b, d - rx, b);
  ln(l + rx, b);
  cv(l + rx - k * rx, b, l, b - ry + k * ry, l, b - ry);
  FConteudo += "h S\n";
}

// Splits the pixels into an RGB stream and an alpha stream. The alpha becomes a soft mask only
// when some pixel is not fully opaque. The mask is reserved first so the image's dictionary can
// name it. The returned object number is also the /Im resource name.
int TSuperficiePdf::ObjetoImagem(const TImagemPdf& imagem, bool suave) {
  const int w = imagem.Largura, h = imagem.Altura;
  std::string cores, alfa;
  cores.reserve(static_cast<std::size_t>(w) * h * 3);
  alfa.reserve(static_cast<std::size_t>(w) * h);
  bool transparente = false;
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* linha = imagem.Pixels.data() + static_cast<std::size_t>(y) * w;
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = linha[x];
      cores += static_cast<char>(p >> 16 & 0xFF);
      cores += static_cast<char>(p >> 8 & 0xFF);
      cores += static_cast<char>(p & 0xFF);
      alfa += static_cast<char>(p >> 24);
      transparente = transparente || (p >> 24) != 0xFF;
    }
  }
  const std::string tamanho = "/Width " + std::to_string(w) + "/Height " + std::to_string(h) +
                              "/BitsPerComponent 8" + (suave ? "/Interpolate true" : "");
  int mascara = 0;
  if (transparente) {
    mascara = FDocumento.Reserva();
    FDocumento.Fluxo(mascara, "/Type/XObject/Subtype/Image" + tamanho + "/ColorSpace/DeviceGray",
                     alfa);
  }
  const int objeto = FDocumento.Reserva();
  FDocumento.Fluxo(objeto,
                   "/Type/XObject/Subtype/Image" + tamanho + "/ColorSpace/DeviceRGB" +
                       (mascara ? "/SMask " + std::to_string(mascara) + " 0 R" : std::string()),
                   cores);
  FImagens.push_back(objeto);
  return objeto;
}

void TSuperficiePdf::PoeImagem(const TRetangulo& destino, int objeto) {
  const double w = destino.Right - destino.Left, h = destino.Bottom - destino.Top;
  FConteudo += "q ";
  // The image's unit square onto the rectangle, its first row at the top (mirrored when the
  // rectangle runs backwards).
  Numeros({w, 0, 0, -h, static_cast<double>(destino.Left), destino.Top + h});
  FConteudo += " cm /Im";
  FConteudo += std::to_string(objeto);
  FConteudo += " Do Q\n";
}

// Each file is loaded and embedded once per page, keyed by its name, and later draws reuse the
// object. A loader refusal, an empty size, or a pixel count that does not match the size sends the
// page to Qt.
void TSuperficiePdf::DesenhaImagem(const TRetangulo& destino, const std::string& arquivo) {
  auto it = FImagensArquivo.find(arquivo);
  if (it == FImagensArquivo.end()) {
    TImagemPdf imagem;
    if (!FCarregaImagem || !FCarregaImagem(arquivo, imagem) || imagem.Largura <= 0 ||
        imagem.Altura <= 0 ||
        imagem.Pixels.size() != static_cast<std::size_t>(imagem.Largura) * imagem.Altura)
      throw EPaginaParaQt{};
    it = FImagensArquivo.emplace(arquivo, ObjetoImagem(imagem, true)).first;
  }
  // The image is loaded before this check, so a file the writer cannot take sends the page to Qt
  // even when it is drawn empty.
  if (destino.Right == destino.Left || destino.Bottom == destino.Top) return;
  PoeImagem(destino, it->second);
}

void TSuperficiePdf::DesenhaBitmap(const TRetangulo& destino, const TBitmap& bitmap) {
  if (bitmap.Largura <= 0 || bitmap.Altura <= 0 ||
      bitmap.Pixels.size() < static_cast<std::size_t>(bitmap.Largura) * bitmap.Altura)
    return;
  const double w = destino.Right - destino.Left, h = destino.Bottom - destino.Top;
  if (w == 0 || h == 0) return;
  // Run coordinates are scaled by destination size over bitmap size. A 100-pixel bitmap drawn 200
  // units wide turns run [3,5) into 6 to 10 units from the left.
  const double sx = w / bitmap.Largura, sy = h / bitmap.Altura;
  std::vector<TFaixa> faixas;
  if (!FaixasDoBitmap(bitmap, faixas)) {
    TImagemPdf imagem{bitmap.Largura, bitmap.Altura, {}};
    const std::size_t n = static_cast<std::size_t>(bitmap.Largura) * bitmap.Altura;
    imagem.Pixels.reserve(n);
    // Alpha is forced to 0xFF: the bitmap is drawn opaque when it goes in as an image.
    for (std::size_t i = 0; i < n; ++i) imagem.Pixels.push_back(bitmap.Pixels[i] | 0xFF000000u);
    PoeImagem(destino, ObjetoImagem(imagem, false));
    return;
  }
  for (const TFaixa& f : faixas) {
    // The fill uses only the RGB bits of the run's colour.
    AplicaPreenchimento(f.Cor & 0xFFFFFFu);
    Retangulo(Normalizado({destino.Left + f.X0 * sx, destino.Top + f.Y0 * sy,
                           destino.Left + f.X1 * sx, destino.Top + f.Y1 * sy}),
              " re f\n");
  }
}

// Symbols sit where the Qt surface puts them on a page without pixels. A linear one is its
// dark bars; a two-dimensional one, thousands of modules, is a one-bit stencil of its modules
// painted black: a few hundred bytes instead of a rectangle for every dark run.
void TSuperficiePdf::DesenhaSimbolo(const TRetangulo& destino, const TSimbolo& simbolo) {
  if (simbolo.Colunas <= 0 || simbolo.Linhas() <= 0) return;
  const TColocacaoSimbolo c = ColocaSimbolo(RetanguloReal(destino), simbolo);
  AplicaPreenchimento(0);
  if (simbolo.Linear) {
    ParaCadaFaixa(simbolo, c,
                  [this](const TRetanguloReal& f) { Retangulo(Normalizado(f), " re f\n"); });
    return;
  }
  // One bit per module, with rows padded to whole bytes: 21 columns take 3 bytes a row.
  const std::size_t porLinha = (static_cast<std::size_t>(simbolo.Colunas) + 7) / 8;
  std::string bits;
  int altura = 0;
  for (int l = 0; l < simbolo.Linhas(); ++l) {
    std::string linha(porLinha, '\0');
    for (int k = 0; k < simbolo.Colunas; ++k)
      if (simbolo.Escuro(l, k))
        linha[static_cast<std::size_t>(k) / 8] |= static_cast<char>(0x80 >> (k % 8));
    // Each module row is repeated AlturasLinhas[l] times, so rows of different heights become one
    // grid of bit rows. Zero and negative heights add nothing to the data or to `altura`.
    for (int h = 0; h < simbolo.AlturasLinhas[static_cast<std::size_t>(l)]; ++h) bits += linha;
    altura += std::max(simbolo.AlturasLinhas[static_cast<std::size_t>(l)], 0);
  }
  if (altura <= 0) return;
  const int objeto = FDocumento.Reserva();
  // An image mask paints the fill colour (black, set above). With Decode[1 0], 1 bits, the dark
  // modules, are the ones painted.
  FDocumento.Fluxo(objeto,
                   "/Type/XObject/Subtype/Image/Width " + std::to_string(simbolo.Colunas) +
                       "/Height " + std::to_string(altura) +
                       "/ImageMask true/BitsPerComponent 1/Decode[1 0]",
                   bits);
  FImagens.push_back(objeto);
  // Each module is c.Largura wide and each bit row c.Altura high. The matrix puts the first row at
  // the top, as in PoeImagem.
  const double w = simbolo.Colunas * c.Largura, h = altura * c.Altura;
  FConteudo += "q ";
  Numeros({w, 0, 0, -h, c.X, c.Y + h});
  FConteudo += " cm /Im";
  FConteudo += std::to_string(objeto);
  FConteudo += " Do Q\n";
}

// Reserves the catalog, page tree, page, content and info objects first. It then writes the
// content stream, a subset font program, descriptor and ToUnicode map for each face, and a
// CIDFontType2 and Type0 pair for each font. Last come the resources and page objects, and the
// assembled file is returned.
std::string TSuperficiePdf::Documento() {
  const int catalogo = FDocumento.Reserva(), paginas = FDocumento.Reserva(),
            pagina = FDocumento.Reserva(), conteudo = FDocumento.Reserva(),
            info = FDocumento.Reserva();
  FDocumento.Fluxo(conteudo, "", FConteudo);

  // One file, descriptor and character map per face; one font per face, size and width.
  std::map<const TFacePdf*, std::pair<int, int>> objetosFace;  // descriptor, character map
  for (auto& [chave, face] : FFaces) {
    // The used glyphs are those with a recorded character; they are the only ones kept in the
    // subset.
    std::vector<std::uint32_t> usados;
    for (std::size_t g = 0; g < face->Unicos.size(); ++g)
      if (face->Unicos[g] != 0) usados.push_back(static_cast<std::uint32_t>(g));
    const TFaceFt* fonte = face->Face;
    const auto subconjunto =
        SubconjuntoTrueType([fonte](const char* tag) { return fonte->Tabela(tag); }, usados);
    // A face that cannot be subset sends the page to Qt, even at this late stage.
    if (!subconjunto) throw EPaginaParaQt{};
    const std::string& arquivo = subconjunto->Arquivo;
    const TMetricasTrueType* metricas = &subconjunto->Metricas;
    const int objArquivo = FDocumento.Reserva();
    FDocumento.Fluxo(objArquivo, "/Length1 " + std::to_string(arquivo.size()), arquivo);
    // Converts font units to the 1000-per-em units of PDF font metrics. With 2048 units per em, an
    // ascent of 1854 gives round(905.27) = 905.
    const double em = 1000.0 / metricas->UnidadesPorEm;
    // /Flags 32 marks the font as nonsymbolic.
    std::string d = "<</Type/FontDescriptor/FontName/" + face->Nome + "/Flags 32/FontBBox[";
    for (const int v : {metricas->XMin, metricas->YMin, metricas->XMax, metricas->YMax}) {
      AcrescentaNumeroPdf(d, std::round(v * em));
      d += ' ';
    }
    d += "]/ItalicAngle 0/Ascent ";
    AcrescentaNumeroPdf(d, std::round(metricas->Ascendente * em));
    d += "/Descent ";
    AcrescentaNumeroPdf(d, std::round(metricas->Descendente * em));
    d += "/CapHeight ";
    AcrescentaNumeroPdf(d, std::round(metricas->Ascendente * em));
    d += "/StemV 80/FontFile2 " + std::to_string(objArquivo) + " 0 R>>";
    const int descritor = FDocumento.Reserva();
    FDocumento.Objeto(descritor, std::move(d));

    std::string cmap =
        "/CIDInit/ProcSet findresource begin 12 dict begin begincmap/CIDSystemInfo<</Registry"
        "(Adobe)/Ordering(UCS)/Supplement 0>>def/CMapName/Adobe-Identity-UCS def/CMapType 2 def\n"
        "1 begincodespacerange <0000><FFFF> endcodespacerange\n";
    // The mappings go in blocks of at most 100 entries: 250 glyphs give blocks of 100, 100 and 50.
    for (std::size_t i = 0; i < usados.size(); i += 100) {
      const std::size_t fim = std::min(usados.size(), i + 100);
      cmap += std::to_string(fim - i) + " beginbfchar\n";
      for (std::size_t j = i; j < fim; ++j) {
        const std::uint32_t g = usados[j], u = face->Unicos[g];
        // The glyph number and its UTF-16 code unit, four hexadecimal digits each.
        cmap +=
            {'<', kHex[(g >> 12) & 15], kHex[(g >> 8) & 15], kHex[(g >> 4) & 15], kHex[g & 15], '>',
             '<', kHex[(u >> 12) & 15], kHex[(u >> 8) & 15], kHex[(u >> 4) & 15], kHex[u & 15], '>',
             '\n'};
      }
      cmap += "endbfchar\n";
    }
    cmap += "endcmap CMapName currentdict/CMap defineresource pop end end\n";
    const int objCmap = FDocumento.Reserva();
    FDocumento.Fluxo(objCmap, "", cmap);
    objetosFace[face.get()] = {descritor, objCmap};
  }

  std::string recursos = "<</ProcSet[/PDF/Text/ImageC]/Font<<";
  for (auto& [chave, fonte] : FFontesPdf) {
    const auto [descritor, cmap] = objetosFace[fonte->Face];
    std::string larguras = "[";
    // Writes the width of each glyph with an advance, in thousandths of the em: the advance in
    // pixels divided by size times stretch. A 640/64 = 10-pixel advance at size 20 and stretch 1
    // gives 500.
    for (std::size_t g = 0; g < fonte->Avancos.size(); ++g) {
      if (fonte->Avancos[g] < 0) continue;
      larguras += std::to_string(g) + '[';
      AcrescentaNumeroPdf(larguras,
                          fonte->Avancos[g] / 64.0 / (fonte->Tamanho * fonte->Escala) * 1000);
      larguras += "]";
    }
    larguras += ']';
    const int cid = FDocumento.Reserva(), tipo0 = FDocumento.Reserva();
    FDocumento.Objeto(cid, "<</Type/Font/Subtype/CIDFontType2/BaseFont/" + fonte->Face->Nome +
                               "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement "
                               "0>>/FontDescriptor " +
                               std::to_string(descritor) + " 0 R/CIDToGIDMap/Identity/W" +
                               larguras + ">>");
    FDocumento.Objeto(tipo0, "<</Type/Font/Subtype/Type0/BaseFont/" + fonte->Face->Nome +
                                 "/Encoding/Identity-H/DescendantFonts[" + std::to_string(cid) +
                                 " 0 R]/ToUnicode " + std::to_string(cmap) + " 0 R>>");
    recursos += "/F" + std::to_string(fonte->Indice) + ' ' + std::to_string(tipo0) + " 0 R";
  }
  recursos += ">>/XObject<<";
  // Each image and symbol object is named /Im plus its object number, the same name PoeImagem and
  // DesenhaSimbolo write.
  for (const int imagem : FImagens)
    recursos += "/Im" + std::to_string(imagem) + ' ' + std::to_string(imagem) + " 0 R";
  recursos += ">>>>";

  // The MediaBox uses the whole-point size the surface was built with.
  std::string caixa = "[0 0 ";
  AcrescentaNumeroPdf(caixa, FLarguraPt);
  caixa += ' ';
  AcrescentaNumeroPdf(caixa, FAlturaPt);
  caixa += ']';
  FDocumento.Objeto(catalogo, "<</Type/Catalog/Pages " + std::to_string(paginas) + " 0 R>>");
  FDocumento.Objeto(paginas, "<</Type/Pages/Kids[" + std::to_string(pagina) + " 0 R]/Count 1>>");
  FDocumento.Objeto(pagina, "<</Type/Page/Parent " + std::to_string(paginas) + " 0 R/MediaBox" +
                                caixa + "/Resources" + recursos + "/Contents " +
                                std::to_string(conteudo) + " 0 R>>");
  FDocumento.Objeto(info, "<</Creator(Quadrel)/Producer(Quadrel)>>");
  return FDocumento.Arquivo(catalogo, info);
}

}  // namespace quadrel
