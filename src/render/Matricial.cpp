/*
 * Turns layout items into rows of fixed-pitch characters and draws them on a surface. GeraItensRAW
 * evaluates the item's text, snaps its edges to the pitch grid, wraps or cuts the text to the cell
 * count and appends one owned entry per row. OrdenaListaRAW orders entries by top, then left.
 * DesenhaListaRAW draws them in list order with a screen font built from each row's pitch and
 * style. LiberaListaRAW empties the list for reuse.
 */
#include "render/Matricial.h"

#include <algorithm>
#include <cmath>

#include "model/Papel.h"
#include "render/Expressao.h"
#include "render/Mascara.h"
#include "render/Quebra.h"
#include "util/Arredonda.h"
#include "util/Texto.h"

namespace quadrel {

namespace {

struct TPasso {
  int Cpi;
  int LarguraTela;
};

// Indexed by TloTamanhoFonteRAW.
constexpr TPasso kPassos[] = {{10, 11}, {12, 10}, {16, 7}, {17, 7}, {20, 6}, {5, 24}, {6, 20}};

// A size past the table falls back to the tf10cpi entry, so an unknown value from a file still
// yields a pitch.
const TPasso& PassoDe(TloTamanhoFonteRAW tamanho) {
  return kPassos[tamanho < std::size(kPassos) ? tamanho : tf10cpi];
}

// Positions read from files can be anything; keep the integer conversions defined.
long double Limita(long double v) {
  return std::isnan(v) ? 0 : std::clamp(v, -1e9L, 1e9L);
}

int UnidadesRAW(double mm) {
  return static_cast<int>(ArredondaPar(Limita(kUnidadesPorMM * mm)));
}

// NaN sorts after every number and ties with another NaN, which keeps the ordering consistent for
// stable_sort.
int Compara(double a, double b) {
  if (std::isnan(a) || std::isnan(b))
    return std::isnan(a) == std::isnan(b) ? 0 : std::isnan(a) ? 1 : -1;
  return a < b ? -1 : a > b ? 1 : 0;
}

// CaracterInicial is 1-based: 3 on "ABCDE" gives "CDE", and a start past the end gives an empty
// text; 0 or less keeps it whole.
std::string TextoRAW(const TItemLayout& item, bool avaliaTexto) {
  const TloTexto& texto = item.Texto;
  if (!avaliaTexto) return texto.TextoVariavel;
  std::string t = SemAcentos(
      AplicaMascara(AvaliaTextoVariavel(texto.TextoVariavel, LayoutDoItem(item)), texto.Mascara));
  if (texto.CaracterInicial > 0)
    t = static_cast<std::size_t>(texto.CaracterInicial) <= t.size()
            ? t.substr(static_cast<std::size_t>(texto.CaracterInicial) - 1)
            : std::string();
  return t;
}

}  // namespace

int CaracteresPorPolegada(TloTamanhoFonteRAW tamanho) {
  return PassoDe(tamanho).Cpi;
}

int LarguraFonteTela(TloTamanhoFonteRAW tamanho) {
  return PassoDe(tamanho).LarguraTela;
}

TDescricaoFonte FonteTelaRAW(const TloFonteRAW& fonte) {
  TDescricaoFonte d;
  d.Altura = 20;
  d.LarguraMedia = LarguraFonteTela(fonte.Tamanho);
  d.Peso = TemEstilo(fonte.Estilo, fsBold) ? 700 : 0;
  d.Italico = TemEstilo(fonte.Estilo, fsItalic);
  d.Sublinhado = TemEstilo(fonte.Estilo, fsUnderline);
  d.Riscado = TemEstilo(fonte.Estilo, fsStrikeOut);
  d.Charset = DEFAULT_CHARSET;
  d.Pitch = fpDefault;
  d.Face = "Courier New";
  return d;
}

double GeraItensRAW(const TItemLayout& item, const TloPosicao& posicao, TListaRAW* lista,
                    bool avaliaTexto, double deslocamentoMM) {
  if (lista == nullptr) return 0;
  // Example at 10 cpi: a left edge 1.18 inches in gives column 11, so the row starts at 1.1
  // inches.
  const long double cpi = CaracteresPorPolegada(item.Texto.FonteRAW.Tamanho);
  // The row starts on the grid cell that holds the item's left edge.
  const long double coluna = Trunca(Limita(cpi * (posicao.Left / kMMPorPolegada)));
  const double esquerda = static_cast<double>(coluna / cpi * kMMPorPolegada);
  // Cells are counted from the snapped left and truncated, so the right edge never passes the
  // item's: with the right edge at 3.05 inches, 19.5 cells become 19, ending at 3.0 inches. A
  // negative count gives maximo 0 and an empty row.
  const long long celulas = Trunca(Limita(cpi * ((posicao.Right - esquerda) / kMMPorPolegada)));
  const double direita = static_cast<double>(celulas / cpi * kMMPorPolegada + esquerda);
  const std::size_t maximo = celulas > 0 ? static_cast<std::size_t>(celulas) : 0;

  std::string texto = TextoRAW(item, avaliaTexto);
  TStringList linhas;
  if (item.Texto.WordWrap)
    QuebraTextoCaracteres(texto, static_cast<int>(celulas), linhas);
  else
    linhas.Add(texto.substr(0, maximo));

  const double topo = posicao.Top + deslocamentoMM;
  const double salto = item.Texto.SaltoLinhaMM;
  double resultado = 0;
  double linha = topo;
  // The result after the last row is rows × salto; with no rows it stays 0. Row n starts at topo +
  // n × salto.
  for (const std::string& t : linhas.Linhas) {
    resultado = linha + salto - topo;
    auto entrada = std::make_unique<TItemListaRAW>();
    entrada->EsquerdaMM = esquerda;
    entrada->DireitaMM = direita;
    entrada->TopoMM = linha;
    entrada->FonteLinha.Tamanho = item.Texto.FonteRAW.Tamanho;
    entrada->FonteLinha.Estilo = item.Texto.FonteRAW.Estilo;
    entrada->Alinhamento = item.Texto.AlinhamentoHorizontal;
    entrada->TextoLinha = t;
    lista->push_back(std::move(entrada));
    linha += salto;
  }
  return resultado;
}

double GeraItensRAW(const TItemLayout& item, TListaRAW* lista, bool avaliaTexto,
                    double deslocamentoMM) {
  return GeraItensRAW(item, item.Posicao, lista, avaliaTexto, deslocamentoMM);
}

int ComparaItensRAW(const TItemListaRAW& a, const TItemListaRAW& b) {
  int topo = Compara(a.TopoMM, b.TopoMM);
  return topo != 0 ? topo : Compara(a.EsquerdaMM, b.EsquerdaMM);
}

void OrdenaListaRAW(TListaRAW& lista) {
  std::stable_sort(lista.begin(), lista.end(),
                   [](const auto& a, const auto& b) { return ComparaItensRAW(*a, *b) < 0; });
}

void DesenhaListaRAW(ISuperficie* canvas, const TListaRAW* lista) {
  if (canvas == nullptr || lista == nullptr) return;
  for (const auto& entrada : *lista) {
    // The brush and font are set for every entry because consecutive rows can differ in pitch and
    // style.
    canvas->DefinePincelVazio();
    canvas->DefineFonte(FonteTelaRAW(entrada->FonteLinha));
    TRetangulo celula;
    celula.Left = UnidadesRAW(entrada->EsquerdaMM);
    celula.Right = UnidadesRAW(entrada->DireitaMM);
    celula.Top = UnidadesRAW(entrada->TopoMM);
    // The height is measured on one character after DefineFonte, so it follows the row's screen
    // font.
    celula.Bottom = celula.Top + canvas->MedeTexto("\xC7").Altura;
    const int w = canvas->MedeTexto(entrada->TextoLinha).Largura;
    int x = celula.Left;
    // Centering example: Left 100, Right 300, text width 50 gives 100 + 100 − 25 = 175.
    if (entrada->Alinhamento == taCenter)
      x = static_cast<int>(
          ArredondaPar(celula.Left + (celula.Right - celula.Left) / 2.0L - w / 2.0L));
    else if (entrada->Alinhamento == taRightJustify)
      x = celula.Right - w;
    canvas->EscreveTexto(x, celula.Top, celula, entrada->TextoLinha);
  }
}

// Clearing destroys each entry through its unique_ptr.
void LiberaListaRAW(TListaRAW& lista) {
  lista.clear();
}

}  // namespace quadrel
