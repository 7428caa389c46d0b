/*
 * Writes one page as PDF directly. Drawing calls append operators to FConteudo in drawing units,
 * and FEstado caches fill and pen state so unchanged settings are not repeated. Text is written as
 * glyph numbers of the Qt font's face, recording which glyphs each face used, their characters,
 * and each size's advances. Documento then subsets each face and writes widths, ToUnicode maps,
 * images and the page objects. Whatever cannot be reproduced throws EPaginaParaQt so the caller
 * can use Qt's engine.
 */
#include "platform/qt/SuperficiePdf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "file/SubconjuntoTrueType.h"
#include "platform/qt/FigurasGdi.h"
#include "platform/qt/ImagemQt.h"
#include "platform/qt/Plataforma.h"
#include "render/Simbolo.h"

namespace quadrel {

// A face embedded once, whatever sizes the page uses it at.
struct TSuperficiePdf::TFacePdf {
  QRawFont Face;
  std::string Nome;              // the PostScript-style name with its subset tag
  std::vector<char16_t> Unicos;  // by glyph: the character it was drawn for; 0 when unused
  int Descritor = 0;
};

// A face at one size and width: its glyph advances are the ones the text was laid out with.
struct TSuperficiePdf::TFontePdf {
  TFacePdf* Face = nullptr;
  double Tamanho = 0;                 // pixel size, in drawing units
  double Escala = 1;                  // horizontal stretch
  std::vector<std::int32_t> Avancos;  // by glyph, 64ths of a pixel; -1 when unused
  int Indice = 0;                     // /F<Indice>
};

namespace {
// The characters of the code page, for the text a reader copies out of the page.
const std::array<char16_t, 256>& UnicodeWin1252() {
  // Each byte is converted through TextoQt, so copied text matches what the Qt surface would show.
  static const std::array<char16_t, 256> tabela = [] {
    std::array<char16_t, 256> t{};
    for (int c = 0; c < 256; ++c) {
      const char ch = static_cast<char>(c);
      t[static_cast<std::size_t>(c)] = TextoQt({&ch, 1})[0].unicode();
    }
    return t;
  }();
  return tabela;
}

// Keeps only the ASCII letters, digits and hyphens of "family-style", and drops a trailing hyphen
// left by an empty style. For example, face index 27 gives tag QDRLBB (27/26 = 1, 27%26 = 1), so
// "Times New Roman" with style "Bold" becomes "QDRLBB+TimesNewRoman-Bold". Tags repeat after 676
// faces.
std::string NomeFace(const QRawFont& face, std::size_t indice) {
  std::string nome;
  for (const QChar c : face.familyName() + u'-' + face.styleName())
    if (c.unicode() < 0x80 && (c.isLetterOrNumber() || c == u'-'))
      nome += static_cast<char>(c.unicode());
  if (!nome.empty() && nome.back() == '-') nome.pop_back();
  // Six capitals mark a subset; the index keeps two subsets of the page apart.
  std::string marca = "QDRL";
  marca += static_cast<char>('A' + indice / 26 % 26);
  marca += static_cast<char>('A' + indice % 26);
  return marca + '+' + (nome.empty() ? std::string("Face") : nome);
}

constexpr const char kHex[] = "0123456789ABCDEF";
// Matrices scale everything after them: their entries need more than a coordinate's decimals.
constexpr int kDecimaisMatriz = 9;
}  // namespace

TSuperficiePdf::TSuperficiePdf(double larguraPt, double alturaPt, TTamanho unidades,
                               double desenhoLarguraPt, double desenhoAlturaPt,
                               TCacheFontes* fontes)
    : FFontes(fontes ? fontes : &CacheFontesProcesso()),
      FLarguraPt(larguraPt),
      FAlturaPt(alturaPt),
      FDescricao(DescricaoDaFonte(TFont())),
      FCaneta(CanetaGdi(psSolid, 0, clBlack, FRecuoCaneta)) {
  FConteudo.reserve(1 << 16);
  // Drawing units from the top-left corner, as every surface draws.
  for (const double v : {desenhoLarguraPt / std::max(unidades.Largura, 1), 0.0, 0.0,
                         -desenhoAlturaPt / std::max(unidades.Altura, 1), 0.0, FAlturaPt}) {
    AcrescentaNumeroPdf(FConteudo, v, kDecimaisMatriz);
    FConteudo += ' ';
  }
  // The miter limit is set to 2 once, for every stroke that follows.
  FConteudo += "cm 2 M\n";
}

TSuperficiePdf::~TSuperficiePdf() = default;

void TSuperficiePdf::Numero(double v) {
  AcrescentaNumeroPdf(FConteudo, v);
}

void TSuperficiePdf::Numeros(std::initializer_list<double> v) {
  bool primeiro = true;
  for (const double n : v) {
    if (!primeiro) FConteudo += ' ';
    primeiro = false;
    Numero(n);
  }
}

void TSuperficiePdf::DefineCaneta(TPenStyle estilo, int largura, TColor cor) {
  FCaneta = CanetaGdi(estilo, largura, cor, FRecuoCaneta);
}

void TSuperficiePdf::DefineFonte(const TFont& fonte) {
  DefineFonte(DescricaoDaFonte(fonte));
}

void TSuperficiePdf::DefineFonte(const TDescricaoFonte& descricao) {
  // FFonte stays null until first needed. When it is already set and the description has not
  // changed, the cache lookup is skipped.
  if (FFonte && descricao == FDescricao) return;
  FDescricao = descricao;
  FFonte = &FFontes->Fonte(descricao);
}

TDescricaoFonte TSuperficiePdf::FonteAtual() const {
  return FDescricao;
}

TTamanho TSuperficiePdf::MedeTexto(std::string_view texto) {
  // The font is looked up on first use, as in EscreveTexto.
  if (!FFonte) FFonte = &FFontes->Fonte(FDescricao);
  return {FFonte->Largura(texto), FFonte->Altura};
}

// Writes each channel divided by 255, then the operator; for example, a red channel of 128 becomes
// about 0.502.
void TSuperficiePdf::PoeCor(QRgb cor, const char* operador) {
  Numeros({qRed(cor) / 255.0, qGreen(cor) / 255.0, qBlue(cor) / 255.0});
  FConteudo += operador;
}

void TSuperficiePdf::AplicaPreenchimento(QRgb cor) {
  // A run of shapes in one colour writes its rg operator only once.
  if (FEstado.Preenchimento == cor) return;
  PoeCor(cor, " rg\n");
  FEstado.Preenchimento = cor;
}

// Each pen property is compared with FEstado and written only when it changed, because PDF
// graphics state lasts until it is changed or popped by Q.
void TSuperficiePdf::AplicaCaneta() {
  const QRgb cor = FCaneta.color().rgb();
  if (FEstado.Traco != cor) {
    PoeCor(cor, " RG\n");
    FEstado.Traco = cor;
  }
  if (FEstado.Largura != FCaneta.width()) {
    FEstado.Largura = FCaneta.width();
    Numero(FEstado.Largura);
    FConteudo += " w\n";
  }
  const int ponta = FCaneta.capStyle() == Qt::RoundCap ? 1 : 0;
  if (FEstado.Ponta != ponta) {
    FEstado.Ponta = ponta;
    FConteudo += ponta ? "1 J\n" : "0 J\n";
  }
  const int juncao = FCaneta.joinStyle() == Qt::RoundJoin ? 1 : 0;
  if (FEstado.Juncao != juncao) {
    FEstado.Juncao = juncao;
    FConteudo += juncao ? "1 j\n" : "0 j\n";
  }
  // Qt's dash patterns are in pen widths; a hairline's in drawing units.
  std::string tracejado = "[";
  // For example, a dash pattern of 4 and 2 on a 3-unit pen becomes [12 6]0. A solid pen writes
  // []0, which clears any earlier dash.
  if (FCaneta.style() != Qt::SolidLine) {
    const double unidade = std::max(FCaneta.width(), 1);
    bool primeiro = true;
    for (const qreal v : FCaneta.dashPattern()) {
      if (!primeiro) tracejado += ' ';
      primeiro = false;
      AcrescentaNumeroPdf(tracejado, v * unidade);
    }
  }
  tracejado += "]0";
  if (FEstado.Tracejado != tracejado) {
    FConteudo += tracejado;
    FConteudo += " d\n";
    FEstado.Tracejado = std::move(tracejado);
  }
}

// Works at three levels. FPorFonte maps a Qt font object to its PDF font. FFaces holds one entry
// per face, keyed by family, style, weight and slant. FFontesPdf holds one entry per face, pixel
// size and stretch. Qt fonts that share face, size and stretch therefore share a single /F
// resource.
TSuperficiePdf::TFontePdf& TSuperficiePdf::FontePdf() {
  auto achada = FPorFonte.find(FFonte);
  if (achada != FPorFonte.end()) return *achada->second;
  const QRawFont& face = FFonte->Face();
  const std::string chaveFace = TextoWin1252(face.familyName() + u'\x01' + face.styleName()) +
                                '\x01' + std::to_string(face.weight()) + '\x01' +
                                std::to_string(static_cast<int>(face.style()));
  // A new face is tagged with the number of faces before it. Its glyph count comes from its
  // TrueType tables; when those cannot be read, the page goes to Qt.
  auto& f = FFaces[chaveFace];
  if (!f) {
    f = std::make_unique<TFacePdf>();
    f->Face = face;
    f->Nome = NomeFace(face, FFaces.size() - 1);
    const auto metricas =
        MetricasTrueType([&](const char* tag) { return f->Face.fontTable(tag).toStdString(); });
    if (!metricas) throw EPaginaParaQt{};
    f->Unicos.assign(static_cast<std::size_t>(metricas->NumeroGlifos), 0);
  }
  const double tamanho = face.pixelSize();
  const double escala = FFonte->EscalaSvg;
  const std::string chave =
      chaveFace + '\x02' + std::to_string(tamanho) + '\x02' + std::to_string(escala);
  auto& fonte = FFontesPdf[chave];
  if (!fonte) {
    fonte = std::make_unique<TFontePdf>();
    fonte->Face = f.get();
    fonte->Tamanho = tamanho;
    fonte->Escala = escala;
    fonte->Avancos.assign(f->Unicos.size(), -1);
    // The index is the count after insertion, so resources run /F1, /F2 and so on.
    fonte->Indice = static_cast<int>(FFontesPdf.size());
  }
  // The key is a pointer into the font cache, which keeps its fonts for its whole life.
  FPorFonte.emplace(FFonte, fonte.get());
  return *fonte;
}

void TSuperficiePdf::EscreveTexto(int x, int y, const TRetangulo& recorte, std::string_view texto) {
  const QRect clip(recorte.Left, recorte.Top, recorte.Right - recorte.Left,
                   recorte.Bottom - recorte.Top);
  // An empty clip or empty text writes nothing.
  if (clip.width() <= 0 || clip.height() <= 0 || texto.empty()) return;
  if (!FFonte) FFonte = &FFontes->Fonte(FDescricao);
  // Whether the text's ink fits inside the clip decides whether a clip path is needed. It is
  // measured on the text before control characters are removed.
  const bool contido = clip.contains(TintaTexto(*FFonte, x, y, FDescricao.Escapamento, texto));
  // A tab, which takes room, goes to Qt with the glyphs below.
  std::string guarda;
  texto = SemControles(texto, guarda);
  if (texto.empty()) return;
  // Glyphs and advances come from the Qt font, so the PDF places the text as it was laid out. A
  // character with no glyph of its own sends the page to Qt.
  if (!FFonte->GlifosComAvancos(texto, FGlifos, FAvancos)) throw EPaginaParaQt{};
  TFontePdf& fonte = FontePdf();
  TFacePdf& face = *fonte.Face;
  const auto& unicode = UnicodeWin1252();
  for (std::size_t i = 0; i < FGlifos.size(); ++i) {
    const std::uint32_t g = FGlifos[i];
    if (g >= face.Unicos.size()) throw EPaginaParaQt{};
    fonte.Avancos[g] = FAvancos[i];
    // Advances are kept by glyph for this size. The first character drawn with a glyph decides the
    // Unicode that glyph copies out as.
    if (face.Unicos[g] == 0) face.Unicos[g] = unicode[static_cast<unsigned char>(texto[i])];
  }

  // The q…Q around clipped text restores the PDF's graphics state. The cache must go back with it,
  // or a colour set inside would wrongly be taken as still current.
  const TEstado antes = FEstado;
  if (!contido) {
    FConteudo += "q ";
    Numeros({static_cast<double>(clip.x()), static_cast<double>(clip.y()),
             static_cast<double>(clip.width()), static_cast<double>(clip.height())});
    FConteudo += " re W n\n";
  }
  AplicaPreenchimento(CorQt(FDescricao.Cor).rgb());
  // Text space: the face's glyphs upright at the baseline, turned about the text's top-left
  // corner by the escapement, and stretched as the font is.
  const double angulo = FDescricao.Escapamento / 10.0 * std::numbers::pi / 180.0;
  const double c = std::cos(angulo), s = std::sin(angulo);
  const double asc = FFonte->Ascendente;
  // The PDF origin is on the baseline, one ascent down the rotated line from the top-left corner.
  // At escapement 0 it is (x, y + asc); at 900 (s = 1, c = 0) it is (x + asc, y).
  const double ox = x + asc * s, oy = y + asc * c;
  FConteudo += "BT /F";
  FConteudo += std::to_string(fonte.Indice);
  FConteudo += ' ';
  Numero(fonte.Tamanho);
  FConteudo += " Tf ";
  // At escapement 0 the matrix is [Escala 0 0 -1 ox oy]: it stretches horizontally and negates y,
  // so glyphs stand upright in the y-down page space.
  for (const double v : {fonte.Escala * c, -fonte.Escala * s, -s, -c, ox, oy}) {
    AcrescentaNumeroPdf(FConteudo, v, kDecimaisMatriz);
    FConteudo += ' ';
  }
  // The glyph numbers as two bytes each in a literal string, half the size of hexadecimal.
  FConteudo += "Tm (";
  // Under Identity-H each glyph is two big-endian bytes. Parentheses and backslashes are escaped,
  // and CR and LF are written as escapes, because a raw line end inside a literal string would not
  // keep its byte.
  for (const std::uint32_t g : FGlifos)
    for (const char b : {static_cast<char>(g >> 8), static_cast<char>(g & 0xFF)}) {
      switch (b) {
        case '(':
        case ')':
        case '\\':
          FConteudo += '\\';
          FConteudo += b;
          break;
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
    // `soma` is the text's advance in 64ths of a pixel. For example, x = 10 and soma = 1600 (25
    // px) give fim = floor(35) - 10 = 25.
    std::int64_t soma = 0;
    for (const std::int32_t a : FAvancos) soma += a;
    const QFontMetricsF m(FFonte->FonteInstalada);
    // Where Qt's painter puts them: from the whole unit at or before each end, the underline
    // on the half unit below the next whole one under the baseline.
    const double fim = std::floor(x + soma / 64.0) - x, espessura = m.lineWidth();
    FConteudo += "q ";
    // The lines use the rotated frame at the baseline origin, without the stretch or the flip. y
    // points down here, so the underline is at a positive offset and the strike-out at minus
    // strikeOutPos.
    Numeros({c, -s, s, c, ox, oy});
    FConteudo += " cm\n";
    auto linha = [&](double centro) {
      Numeros({0, centro - espessura / 2, fim, espessura});
      FConteudo += " re f\n";
    };
    // For example, underlinePos 1.3 centres the underline at ceil(1.3) + 0.5 = 2.5.
    if (FDescricao.Sublinhado) linha(std::ceil(m.underlinePos()) + 0.5);
    if (FDescricao.Riscado) linha(-m.strikeOutPos());
    FConteudo += "Q\n";
  }
  // Pops the clip, and FEstado goes back to what it was before the text.
  if (!contido) {
    FConteudo += "Q\n";
    FEstado = antes;
  }
}

void TSuperficiePdf::Linha(TPonto de, TPonto para) {
  // With no pen, nothing is drawn, as with Qt's painter.
  if (FCaneta.style() == Qt::NoPen) return;
  AplicaCaneta();
  Numeros({static_cast<double>(de.X), static_cast<double>(de.Y)});
  FConteudo += " m ";
  Numeros({static_cast<double>(para.X), static_cast<double>(para.Y)});
  FConteudo += " l S\n";
}

void TSuperficiePdf::Retangulo(const TRetangulo& r) {
  if (FCaneta.style() == Qt::NoPen) return;
  AplicaCaneta();
  const QRectF c = ContornoFigura(r, FRecuoCaneta);
  Numeros({c.x(), c.y(), c.width(), c.height()});
  FConteudo += " re S\n";
}

void TSuperficiePdf::RetanguloArredondado(const TRetangulo& r, int larguraCanto, int alturaCanto) {
  if (FCaneta.style() == Qt::NoPen) return;
  AplicaCaneta();
  const QRectF c = ContornoFigura(r, FRecuoCaneta);
  // Radii are half the corner sizes, capped at half the outline's sides. For example, a corner of
  // 20 gives rx = 10 on an outline 30 wide, but 7 on one 14 wide. A zero radius falls back to a
  // plain rectangle.
  const double rx = std::min(std::abs(larguraCanto / 2.0), c.width() / 2);
  const double ry = std::min(std::abs(alturaCanto / 2.0), c.height() / 2);
  if (rx <= 0 || ry <= 0) {
    Numeros({c.x(), c.y(), c.width(), c.height()});
    FConteudo += " re S\n";
    return;
  }
  // Quarter ellipses as Bezier curves.
  constexpr double k = 0.5522847498;
  const double l = c.left(), t = c.top(), d = c.right(), b = c.bottom();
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

// Splits the pixels into an RGB stream and an 8-bit alpha stream. The alpha goes in as a soft mask
// only when some pixel is not fully opaque. Each call writes new objects: DesenhaImagem reuses
// them per file, but DesenhaBitmap does not.
int TSuperficiePdf::ObjetoImagem(const QImage& original, bool suave) {
  const QImage imagem = original.convertToFormat(QImage::Format_ARGB32);
  const int w = imagem.width(), h = imagem.height();
  std::string cores, alfa;
  cores.reserve(static_cast<std::size_t>(w) * h * 3);
  alfa.reserve(static_cast<std::size_t>(w) * h);
  bool transparente = false;
  for (int y = 0; y < h; ++y) {
    const auto* linha = reinterpret_cast<const QRgb*>(imagem.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      const QRgb p = linha[x];
      cores += static_cast<char>(qRed(p));
      cores += static_cast<char>(qGreen(p));
      cores += static_cast<char>(qBlue(p));
      alfa += static_cast<char>(qAlpha(p));
      transparente = transparente || qAlpha(p) != 255;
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

void TSuperficiePdf::DesenhaImagem(const TRetangulo& destino, const std::string& arquivo) {
  auto it = FImagensArquivo.find(arquivo);
  if (it == FImagensArquivo.end()) {
    const TImagemQt imagem = CarregaImagem(arquivo);
    // A vector picture or an empty raster is left to Qt's engine.
    if (imagem.Vetor || imagem.Raster.isNull()) throw EPaginaParaQt{};
    it = FImagensArquivo.emplace(arquivo, ObjetoImagem(imagem.Raster, true)).first;
  }
  // The file is loaded before the size check, so an unreadable file fails even when the rectangle
  // is empty.
  if (destino.Right == destino.Left || destino.Bottom == destino.Top) return;
  PoeImagem(destino, it->second);
}

void TSuperficiePdf::DesenhaBitmap(const TRetangulo& destino, const TBitmap& bitmap) {
  // A bitmap with no size, or with fewer pixels than its sides need, is skipped without output.
  if (bitmap.Largura <= 0 || bitmap.Altura <= 0 ||
      bitmap.Pixels.size() < static_cast<std::size_t>(bitmap.Largura) * bitmap.Altura)
    return;
  const double w = destino.Right - destino.Left, h = destino.Bottom - destino.Top;
  if (w == 0 || h == 0) return;
  const double sx = w / bitmap.Largura, sy = h / bitmap.Altura;
  std::vector<TFaixa> faixas;
  // When FaixasDoBitmap cannot express the bitmap as solid bands, it is embedded as an image
  // without interpolation, read as RGB32 at four bytes per pixel.
  if (!FaixasDoBitmap(bitmap, faixas)) {
    const QImage imagem(reinterpret_cast<const uchar*>(bitmap.Pixels.data()), bitmap.Largura,
                        bitmap.Altura, bitmap.Largura * 4, QImage::Format_RGB32);
    PoeImagem(destino, ObjetoImagem(imagem, false));
    return;
  }
  for (const TFaixa& f : faixas) {
    AplicaPreenchimento(QColor::fromRgb(f.Cor).rgb());
    // Band corners in bitmap pixels are scaled into the rectangle and normalized, so a mirrored
    // rectangle still gives a positive re.
    const QRectF r = QRectF(QPointF(destino.Left + f.X0 * sx, destino.Top + f.Y0 * sy),
                            QPointF(destino.Left + f.X1 * sx, destino.Top + f.Y1 * sy))
                         .normalized();
    Numeros({r.x(), r.y(), r.width(), r.height()});
    FConteudo += " re f\n";
  }
}

// Symbols sit where the Qt surface puts them on a page without pixels. A linear one is its
// dark bars; a two-dimensional one, thousands of modules, is a one-bit stencil of its modules
// painted black: a few hundred bytes instead of a rectangle for every dark run.
void TSuperficiePdf::DesenhaSimbolo(const TRetangulo& destino, const TSimbolo& simbolo) {
  if (simbolo.Colunas <= 0 || simbolo.Linhas() <= 0) return;
  const TColocacaoSimbolo c = ColocaSimbolo(RetanguloReal(destino), simbolo);
  AplicaPreenchimento(qRgb(0, 0, 0));
  if (simbolo.Linear) {
    ParaCadaFaixa(simbolo, c, [this](const TRetanguloReal& f) {
      const QRectF r = QRectF(QPointF(f.Left, f.Top), QPointF(f.Right, f.Bottom)).normalized();
      Numeros({r.x(), r.y(), r.width(), r.height()});
      FConteudo += " re f\n";
    });
    return;
  }
  // Rows are padded to whole bytes, with the first module in the high bit; for example, 21 columns
  // take 3 bytes.
  const std::size_t porLinha = (static_cast<std::size_t>(simbolo.Colunas) + 7) / 8;
  std::string bits;
  int altura = 0;
  for (int l = 0; l < simbolo.Linhas(); ++l) {
    std::string linha(porLinha, '\0');
    for (int k = 0; k < simbolo.Colunas; ++k)
      if (simbolo.Escuro(l, k))
        linha[static_cast<std::size_t>(k) / 8] |= static_cast<char>(0x80 >> (k % 8));
    // Each symbol row is repeated by its height, so the mask has one row per unit of height. A
    // zero or negative height adds no rows.
    for (int h = 0; h < simbolo.AlturasLinhas[static_cast<std::size_t>(l)]; ++h) bits += linha;
    altura += std::max(simbolo.AlturasLinhas[static_cast<std::size_t>(l)], 0);
  }
  if (altura <= 0) return;
  const int objeto = FDocumento.Reserva();
  // Under ImageMask with Decode [1 0], set bits paint in the current fill, which was set to black
  // above.
  FDocumento.Fluxo(objeto,
                   "/Type/XObject/Subtype/Image/Width " + std::to_string(simbolo.Colunas) +
                       "/Height " + std::to_string(altura) +
                       "/ImageMask true/BitsPerComponent 1/Decode[1 0]",
                   bits);
  FImagens.push_back(objeto);
  // The mask spans Colunas module widths and `altura` row heights, starting at the placement's
  // corner, with the top row up as in PoeImagem.
  const double w = simbolo.Colunas * c.Largura, h = altura * c.Altura;
  FConteudo += "q ";
  Numeros({w, 0, 0, -h, c.X, c.Y + h});
  FConteudo += " cm /Im";
  FConteudo += std::to_string(objeto);
  FConteudo += " Do Q\n";
}

// The page objects are reserved first so their numbers are known for cross-references, and the
// content stream is written before the fonts.
std::string TSuperficiePdf::Documento() {
  const int catalogo = FDocumento.Reserva(), paginas = FDocumento.Reserva(),
            pagina = FDocumento.Reserva(), conteudo = FDocumento.Reserva(),
            info = FDocumento.Reserva();
  FDocumento.Fluxo(conteudo, "", FConteudo);

  // One file, descriptor and character map per face; one font per face, size and width.
  std::map<const TFacePdf*, std::pair<int, int>> objetosFace;  // descriptor, character map
  // Only glyphs given a character are kept in the subset. A face that cannot be subset sends the
  // whole page to Qt, even at this stage.
  for (auto& [chave, face] : FFaces) {
    std::vector<std::uint32_t> usados;
    for (std::size_t g = 0; g < face->Unicos.size(); ++g)
      if (face->Unicos[g] != 0) usados.push_back(static_cast<std::uint32_t>(g));
    const auto subconjunto = SubconjuntoTrueType(
        [&](const char* tag) { return face->Face.fontTable(tag).toStdString(); }, usados);
    if (!subconjunto) throw EPaginaParaQt{};
    const std::string& arquivo = subconjunto->Arquivo;
    const TMetricasTrueType* metricas = &subconjunto->Metricas;
    const int objArquivo = FDocumento.Reserva();
    FDocumento.Fluxo(objArquivo, "/Length1 " + std::to_string(arquivo.size()), arquivo);
    // PDF font metrics are in thousandths of an em; for example, 2048 units per em gives a factor
    // of about 0.488.
    const double em = 1000.0 / metricas->UnidadesPorEm;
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
    // Characters are written in bfchar blocks of at most 100 entries.
    for (std::size_t i = 0; i < usados.size(); i += 100) {
      const std::size_t fim = std::min(usados.size(), i + 100);
      cmap += std::to_string(fim - i) + " beginbfchar\n";
      for (std::size_t j = i; j < fim; ++j) {
        // For example, glyph 36 drawn for "A" writes <0024><0041>.
        const std::uint32_t g = usados[j], u = face->Unicos[g];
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
    // The widths array lists only glyphs this size used, in thousandths of the text size. Dividing
    // by the stretch cancels the matrix's horizontal scale. For example, an advance of 640 (10 px)
    // at size 20 with no stretch gives 500.
    for (std::size_t g = 0; g < fonte->Avancos.size(); ++g) {
      if (fonte->Avancos[g] < 0) continue;
      larguras += std::to_string(g) + '[';
      AcrescentaNumeroPdf(larguras,
                          fonte->Avancos[g] / 64.0 / (fonte->Tamanho * fonte->Escala) * 1000);
      larguras += "]";
    }
    larguras += ']';
    // CIDToGIDMap Identity and Identity-H make the two-byte codes written by EscreveTexto the
    // glyph numbers themselves.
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
  // Images are named /Im followed by their object number, matching the Do operators in the
  // content.
  for (const int imagem : FImagens)
    recursos += "/Im" + std::to_string(imagem) + ' ' + std::to_string(imagem) + " 0 R";
  recursos += ">>>>";

  // The MediaBox is the page in points; the constructor's matrix has already placed the drawing
  // inside it.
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
