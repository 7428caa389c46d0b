/*
 * Draws one layout item on a graphic surface. Its millimetre position, shifted down by the
 * vertical offset, becomes a rectangle in drawing units. The parts are then painted in order: a
 * barcode when the picture field starts with the barcode prefix, a picture file found by path or
 * by name, a frame when the line width is positive, and last the item's text inside the frame.
 * Text drawing handles word wrapping, both alignments and rotation. TContextoDesenho supplies the
 * program and layout folders in which bare picture names are searched.
 */
#include "render/ItemGrafico.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "model/Papel.h"
#include "render/CodigoBarras.h"
#include "render/Expressao.h"
#include "render/Mascara.h"
#include "render/Quebra.h"
#include "render/SimboloZint.h"
#include "util/Arredonda.h"
#include "util/Texto.h"
#include "util/Win1252.h"

namespace quadrel {

namespace {

constexpr long double kPi = 3.14159265358979323846264338327950288L;
const std::string kPrefixoCodigoBarras = "#CODIGOBARRA#";
const std::string kTextoVariavel = "#TEXTOVARIAVEL";
// A barcode is drawn stretched, so rows beyond this many pixels add nothing but memory.
constexpr long long kMaximoPixelsCodigoBarras = 1 << 24;

// Sizes read from files can be anything; keep every integer conversion defined.
int Arredonda(long double v) {
  // NaN becomes 0 and every other value is clamped to ±1e9 before ArredondaPar, so the int cast
  // cannot overflow.
  if (std::isnan(v)) return 0;
  return static_cast<int>(ArredondaPar(std::clamp(v, -1e9L, 1e9L)));
}

// Coordinates stay long long while offsets and frame widths are applied, and are narrowed to int
// only at the point of use.
int Limita(long long v) {
  return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// A slash or backslash anywhere makes the name a path, which is used as given instead of being
// searched for.
bool EhCaminho(const std::string& nome) {
  return nome.find_first_of("\\/") != std::string::npos;
}

bool ArquivoExiste(const std::string& caminho) {
  // The error_code overload keeps a missing or unreadable file from throwing; such a file simply
  // counts as absent.
  std::error_code erro;
  return std::filesystem::is_regular_file(std::filesystem::path(caminho), erro);
}

struct TRetanguloItem {
  long long X1, Y1, X2, Y2;
  TRetangulo Retangulo() const { return {Limita(X1), Limita(Y1), Limita(X2), Limita(Y2)}; }
};

void DesenhaCodigoBarras(const TItemLayout& item, const TloLayout* layout, const TRetanguloItem& r,
                         ISuperficie& canvas) {
  std::string texto = AvaliaTextoVariavel(item.Texto.TextoVariavel, layout);
  // A blank evaluated text draws no barcode at all.
  if (AparaEspacos(texto).empty()) return;
  // The library's symbologies are newer than the twice-evaluated texts: their data is the
  // item's evaluated text as it stands.
  if (const auto diretiva = DiretivaZint(item.Imagem.Imagem)) {
    canvas.DesenhaSimbolo(r.Retangulo(), CodificaSimbolo(*diretiva, texto));
    return;
  }
  // Older layouts hold a quoted expression whose value is evaluated once more to give the
  // digits; digits themselves are already the barcode (evaluated again they would be looked up
  // as a variable and lost). The value is data, so its second pass never runs Python.
  if (!EhTextoCodigoBarras(texto)) texto = AvaliaTextoVariavel(texto, layout, false);
  // Module 2 and ratio 2.0 are in drawing units, and the bar height is the item's height.
  // DefineTexto throws when the text holds anything but digits.
  TPintorCodigoBarras pintor(SimbologiaDaDiretiva(item.Imagem.Imagem), 2, 2.0, Limita(r.Y2 - r.Y1));
  pintor.DefineTexto(texto);
  const long long largura = pintor.LarguraSimbolo();
  if (largura <= 0) return;
  // The height is capped so the bitmap holds at most 2^24 pixels, with at least one row: a symbol
  // 4096 units wide gets at most 4096 rows.
  const long long altura = std::clamp<long long>(
      pintor.AlturaBarras(), 1, std::max(1LL, kMaximoPixelsCodigoBarras / largura));
  TBitmap bitmap(static_cast<int>(largura), static_cast<int>(altura));
  pintor.Pinta(bitmap);
  // The bitmap is stretched over the whole item rectangle.
  canvas.DesenhaBitmap(r.Retangulo(), bitmap);
}

std::string NomeImagem(const TItemLayout& item, const TloLayout* layout,
                       const TContextoDesenho& contexto) {
  const std::string& imagem = item.Imagem.Imagem;
  // An empty field or a path is returned converted to UTF-8, with no existence check here. A
  // "#TEXTOVARIAVEL" field takes the name from the item's evaluated text, and any other value is
  // searched for as a bare file name.
  if (imagem.empty() || EhCaminho(imagem)) return Win1252ParaUtf8(imagem);
  if (MesmoNomeAscii(imagem, kTextoVariavel)) {
    std::string nome = AvaliaTextoVariavel(item.Texto.TextoVariavel, layout);
    return EhCaminho(nome) ? Win1252ParaUtf8(nome) : LocalizaImagem(nome, contexto);
  }
  return LocalizaImagem(imagem, contexto);
}

void DesenhaMoldura(const TloLinhas& linhas, const TRetanguloItem& r, ISuperficie& canvas) {
  canvas.DefineCaneta(linhas.Linha, linhas.Espessura, linhas.CorDaLinha);
  const TRetangulo ret = r.Retangulo();
  // A zero-height rectangle draws a horizontal line and a zero-width one a vertical line.
  // Otherwise a rectangle is drawn, with corners rounded by 10 units when RoundRect is set.
  if (ret.Top == ret.Bottom)
    canvas.Linha({ret.Left, ret.Top}, {ret.Right, ret.Top});
  else if (ret.Left == ret.Right)
    canvas.Linha({ret.Left, ret.Top}, {ret.Left, ret.Bottom});
  else if (linhas.RoundRect)
    canvas.RetanguloArredondado(ret, 10, 10);
  else
    canvas.Retangulo(ret);
}

std::string TextoDoItem(const TItemLayout& item, const TloLayout* layout, bool avaliaTexto) {
  const TloTexto& texto = item.Texto;
  if (!avaliaTexto) return texto.TextoVariavel;
  std::string t = AplicaMascara(AvaliaTextoVariavel(texto.TextoVariavel, layout), texto.Mascara);
  // CaracterInicial counts from 1: a value of 3 on "ABCDE" gives "CDE", and 6 gives an empty text.
  if (texto.CaracterInicial > 0)
    t = static_cast<std::size_t>(texto.CaracterInicial) <= t.size()
            ? t.substr(static_cast<std::size_t>(texto.CaracterInicial) - 1)
            : std::string();
  return t;
}

double DesenhaTexto(const TItemLayout& item, const TloLayout* layout, const TRetanguloItem& r,
                    ISuperficie& canvas, bool avaliaTexto, int salto) {
  const TloTexto& texto = item.Texto;
  canvas.DefineFonte(texto.Fonte);
  const std::string valor = TextoDoItem(item, layout, avaliaTexto);
  const TRetangulo recorte = r.Retangulo();

  TStringList linhas;
  if (texto.WordWrap || texto.WordWrapCtrlEnter)
    QuebraTextoLargura(valor, Limita(r.X2 - r.X1), linhas, texto.WordWrapCtrlEnter, canvas);
  else
    linhas.Add(valor);
  const int n = linhas.Count();

  const long double a = texto.AnguloTexto;
  const long double c = std::cos(a * kPi / 180);
  const long double s = std::sin(a * kPi / 180);
  // The height of one fixed character serves as the line height for vertical alignment.
  const int hC = canvas.MedeTexto("\xC7").Altura;

  long long y = r.Y1;
  if (texto.AlinhamentoVertical == avInferior)
    y = r.Y2 - hC - static_cast<long long>(n - 1) * salto;
  else if (texto.AlinhamentoVertical == avCentro)
    y = Arredonda(r.Y1 + (r.Y2 - r.Y1) / 2.0L - n * static_cast<long double>(salto) / 2 +
                  (salto - hC) / 2.0L);

  // The returned height in mm is the line count times the item's line spacing, whatever the font
  // measures or the angle.
  double resultado = n > 0 ? n * texto.SaltoLinhaMM : 0;

  for (const std::string& linha : linhas.Linhas) {
    const TTamanho medida = canvas.MedeTexto(linha);
    const long double w = medida.Largura, h = medida.Altura;
    long long x;
    switch (texto.AlinhamentoHorizontal) {
      case taRightJustify:
        x = c >= 0 ? Arredonda(r.X2 - w * c) : r.X2;
        if (s >= 0) x -= Arredonda(h * s);
        break;
      case taCenter:
        x = Arredonda(r.X1 + (r.X2 - r.X1) / 2.0L - w * c / 2) - Arredonda(h * s / 2);
        break;
      default:
        // When the cosine is negative the rotated text runs leftward, so its start moves right by
        // |c|·w to keep the line inside the cell.
        x = c >= 0 ? r.X1 : r.X1 + Arredonda(std::fabs(c) * w);
        if (s < 0) x += Arredonda(std::fabs(s) * h);
        break;
    }
    if (a > 0) {
      // Rotation turns about the text's top-left point, so the block is moved to stay inside.
      switch (texto.AlinhamentoVertical) {
        case avInferior:
          if (s < 0) y -= Arredonda(std::fabs(s) * w);
          y += c >= 0 ? Arredonda(std::fabs(s) * h) : medida.Altura;
          break;
        case avCentro:
          y += Arredonda(w * s / 2);
          y -= Arredonda(h * c / 2);
          break;
        default:
          if (s >= 0) y += Arredonda(w * s);
          if (c < 0) y += Arredonda(std::fabs(c) * h);
          break;
      }
      TDescricaoFonte girada = canvas.FonteAtual();
      // Escapement is given in tenths of a degree: 30° gives 300.
      girada.Escapamento = Arredonda(a * 10);
      canvas.DefineFonte(girada);
    }
    // Each line is clipped to the item rectangle after it has been inset by the frame width.
    canvas.EscreveTexto(Limita(x), Limita(y), recorte, linha);
    y += salto;
  }
  return resultado;
}

}  // namespace

std::string TContextoDesenho::PastaDoPrograma() {
  // The program does not move while it runs.
  static const std::string pasta = [] {
    std::error_code erro;
    // On a system without /proc/self/exe the folder stays empty, and bare picture names are then
    // searched only in the layout's folder.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", erro);
    if (erro) return std::string();
    std::string p = exe.parent_path().string();
    // The trailing slash lets a file name be appended directly.
    return p.empty() || p.back() == '/' ? p : p + '/';
  }();
  return pasta;
}

std::string TContextoDesenho::PastaDoArquivo(const std::string& caminhoLayout) {
  std::string pasta = std::filesystem::path(caminhoLayout).parent_path().string();
  // A layout path with no folder part gives "./".
  return (pasta.empty() ? std::string(".") : pasta) + "/";
}

TContextoDesenho TContextoDesenho::DoArquivo(const std::string& caminhoLayout) {
  TContextoDesenho contexto;
  contexto.PastaLayout = PastaDoArquivo(caminhoLayout);
  return contexto;
}

int UnidadesDeMM(long double mm) {
  return Arredonda(kUnidadesPorMM * mm);
}

std::string LocalizaImagem(const std::string& nome, const TContextoDesenho& contexto) {
  if (nome.empty()) return {};
  const std::string arquivo = Win1252ParaUtf8(nome);
  if (EhCaminho(nome)) return ArquivoExiste(arquivo) ? arquivo : std::string();
  // A bare name is tried in the program folder first and then in the layout folder; empty folders
  // are skipped, and the first existing file wins.
  for (const std::string* pasta : {&contexto.PastaPrograma, &contexto.PastaLayout})
    if (!pasta->empty() && ArquivoExiste(*pasta + arquivo)) return *pasta + arquivo;
  return {};
}

double DesenhaItemGrafico(const TItemLayout& item, const TloPosicao& posicao, ISuperficie& canvas,
                          bool avaliaTexto, double deslocamentoMM,
                          const TContextoDesenho& contexto) {
  canvas.DefinePincelVazio();
  const TloLayout* layout = LayoutDoItem(item);
  const long double desloc = deslocamentoMM;
  TRetanguloItem r{UnidadesDeMM(posicao.Left), UnidadesDeMM(posicao.Top + desloc),
                   UnidadesDeMM(posicao.Right), UnidadesDeMM(posicao.Bottom + desloc)};
  const int salto = UnidadesDeMM(item.Texto.SaltoLinhaMM);

  const std::string& imagem = item.Imagem.Imagem;
  const bool codigoBarras = imagem.starts_with(kPrefixoCodigoBarras);
  // A barcode item still goes on to draw a picture file and a frame; only its text is suppressed
  // further down.
  if (codigoBarras) DesenhaCodigoBarras(item, layout, r, canvas);

  const std::string arquivo = NomeImagem(item, layout, contexto);
  // The file is checked again here because NomeImagem returns paths from the field without
  // checking that they exist.
  if (!arquivo.empty() && ArquivoExiste(arquivo)) canvas.DesenhaImagem(r.Retangulo(), arquivo);

  const long long e = item.Linhas.Espessura;
  if (e > 0) DesenhaMoldura(item.Linhas, r, canvas);
  // The text area is inset by the frame width on every side: with a width of 3, a span from 10 to
  // 110 becomes 13 to 107.
  r = {r.X1 + e, r.Y1 + e, r.X2 - e, r.Y2 - e};

  // Items with no text, barcodes and "#TEXTOVARIAVEL" pictures, whose text names the picture, draw
  // no text and report height 0.
  if (item.Texto.TextoVariavel.empty() || codigoBarras || MesmoNomeAscii(imagem, kTextoVariavel))
    return 0;
  return DesenhaTexto(item, layout, r, canvas, avaliaTexto, salto);
}

double DesenhaItemGrafico(const TItemLayout& item, ISuperficie& canvas, bool avaliaTexto,
                          double deslocamentoMM, const TContextoDesenho& contexto) {
  // The item's stored position is used as it is, with no layout margins added.
  return DesenhaItemGrafico(item, item.Posicao, canvas, avaliaTexto, deslocamentoMM, contexto);
}

}  // namespace quadrel
