#include "render/FluxoMatricial.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "model/Papel.h"
#include "render/Composicao.h"
#include "util/Arredonda.h"
#include "util/Erro.h"

namespace quadrel {

namespace {

constexpr long double kLinhasPorPolegada = 6;  // a tsLinha step divides a 1/6-inch line
constexpr int kPassosPorMovimento = 255;       // the largest count a spacing code carries
// Beyond these a row is taken for a broken position rather than fed to (10 m of roll, 1 m of
// carriage): the stream stays small and finite whatever a file holds.
constexpr long double kAlcanceVerticalMM = 10000;
constexpr long double kAlcanceHorizontalMM = 1000;

// The layout's codes as bytes, read once for the whole page.
struct TCodigosBytes {
  std::string Inicializacao, Finalizacao;
  std::string Passo[7];               // indexed by TloTamanhoFonteRAW; 16 cpi holds the 17 cpi code
  std::string Ativa[4], Desativa[4];  // indexed by TFontStyle
  std::string SaltoPagina, RetornoCarro, SaltoLinha;
  std::string EntreLinhasSemContagem;  // EntreLinhas without its last number
  long double PassoMM = 0;             // one line-spacing step
};

std::string TextoMM(long double mm) {
  std::array<char, 64> buf;
  auto [fim, erro] = std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<double>(mm),
                                   std::chars_format::general, 6);
  return erro == std::errc() ? std::string(buf.data(), fim) : std::string("?");
}

TCodigosBytes LeCodigos(const TloCodigosControleImpressora& c) {
  TCodigosBytes b;
  b.Inicializacao = BytesCodigoControle(c.Inicializacao, "Inicializacao");
  b.Finalizacao = BytesCodigoControle(c.Finalizacao, "Finalizacao");
  b.Passo[tf5cpi] = BytesCodigoControle(c.Fonte5cpi, "Fonte5cpi");
  b.Passo[tf6cpi] = BytesCodigoControle(c.Fonte6cpi, "Fonte6cpi");
  b.Passo[tf10cpi] = BytesCodigoControle(c.Fonte10cpi, "Fonte10cpi");
  b.Passo[tf12cpi] = BytesCodigoControle(c.Fonte12cpi, "Fonte12cpi");
  b.Passo[tf17cpi] = BytesCodigoControle(c.Fonte17cpi, "Fonte17cpi");
  b.Passo[tf20cpi] = BytesCodigoControle(c.Fonte20cpi, "Fonte20cpi");
  b.Passo[tf16cpi] = b.Passo[tf17cpi];
  b.Ativa[fsBold] = BytesCodigoControle(c.AtivaNegrito, "AtivaNegrito");
  b.Desativa[fsBold] = BytesCodigoControle(c.DesatNegrito, "DesatNegrito");
  b.Ativa[fsItalic] = BytesCodigoControle(c.AtivaItalico, "AtivaItalico");
  b.Desativa[fsItalic] = BytesCodigoControle(c.DesatItalico, "DesatItalico");
  b.Ativa[fsUnderline] = BytesCodigoControle(c.AtivaSublinhado, "AtivaSublinhado");
  b.Desativa[fsUnderline] = BytesCodigoControle(c.DesatSublinhado, "DesatSublinhado");
  b.Ativa[fsStrikeOut] = BytesCodigoControle(c.AtivaRiscado, "AtivaRiscado");
  b.Desativa[fsStrikeOut] = BytesCodigoControle(c.DesatRiscado, "DesatRiscado");
  b.SaltoPagina = BytesCodigoControle(c.SaltoPagina, "SaltoPagina");
  b.RetornoCarro = BytesCodigoControle(c.RetornoCarro, "RetornoCarro");
  b.SaltoLinha = BytesCodigoControle(c.SaltoLinha, "SaltoLinha");
  const std::string entreLinhas = BytesCodigoControle(c.EntreLinhas, "EntreLinhas");

  // Without a step, a spacing code or a line feed no row below the top could be reached.
  if (c.EntreLinhasDiv == 0)
    throw EErro("The line spacing cannot be set: EntreLinhasDiv is 0, and a step needs 1 to 255");
  if (entreLinhas.empty())
    throw EErro("The line spacing cannot be set: the EntreLinhas code is empty");
  if (b.SaltoLinha.empty()) throw EErro("The paper cannot be fed: the SaltoLinha code is empty");
  b.EntreLinhasSemContagem = entreLinhas.substr(0, entreLinhas.size() - 1);
  const long double unidadeMM =
      c.EntreLinhasTipo == tsLinha ? kMMPorPolegada / kLinhasPorPolegada : kMMPorPolegada;
  b.PassoMM = unidadeMM / c.EntreLinhasDiv;
  return b;
}

// A byte below 32 or DEL inside a text would reach the printer as a command.
bool Imprimivel(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 32 && u != 127;
}

bool Alcanca(double mm, long double alcance) {
  return std::isfinite(mm) && std::fabs(mm) <= alcance;
}

void ConfereAlcance(const TItemListaRAW& linha) {
  if (!Alcanca(linha.TopoMM, kAlcanceVerticalMM) ||
      !Alcanca(linha.EsquerdaMM, kAlcanceHorizontalMM) ||
      !Alcanca(linha.DireitaMM, kAlcanceHorizontalMM))
    throw EErro("A row lies beyond the printer's reach: top " + TextoMM(linha.TopoMM) +
                " mm, left " + TextoMM(linha.EsquerdaMM) + " mm, right " +
                TextoMM(linha.DireitaMM) + " mm");
}

class TEscritorFluxo {
 public:
  TEscritorFluxo(const TloLayout& layout, std::size_t linhas)
      : FCodigos(LeCodigos(layout.CodigosControle)) {
    FSaida.reserve(64 + linhas * 48);
    FSaida += FCodigos.Inicializacao;
  }

  void Linha(const TItemListaRAW& linha) {
    ConfereAlcance(linha);
    std::string texto;
    texto.reserve(linha.TextoLinha.size());
    std::copy_if(linha.TextoLinha.begin(), linha.TextoLinha.end(), std::back_inserter(texto),
                 Imprimivel);
    if (texto.empty()) return;  // nothing to print, so nothing to move to
    DesceAte(linha.TopoMM);

    const TloTamanhoFonteRAW tamanho =
        linha.FonteLinha.Tamanho < std::size(FCodigos.Passo) ? linha.FonteLinha.Tamanho : tf10cpi;
    FSaida += FCodigos.RetornoCarro;
    FSaida += FCodigos.Passo[tamanho];
    FSaida.append(static_cast<std::size_t>(ColunaImpressa(linha, tamanho, texto.size())), ' ');
    const TFontStyles estilo = linha.FonteLinha.Estilo;
    for (int s = fsBold; s <= fsStrikeOut; ++s)
      if (TemEstilo(estilo, static_cast<TFontStyle>(s))) FSaida += FCodigos.Ativa[s];
    FSaida += texto;
    for (int s = fsStrikeOut; s >= fsBold; --s)
      if (TemEstilo(estilo, static_cast<TFontStyle>(s))) FSaida += FCodigos.Desativa[s];
  }

  std::string Termina(TloTipoRelatorio tipo) {
    FSaida += FCodigos.RetornoCarro;
    // A roll has no pages: the last row is fed clear of the head instead.
    FSaida += tipo == trMatricialFita ? FCodigos.SaltoLinha : FCodigos.SaltoPagina;
    FSaida += FCodigos.Finalizacao;
    return std::move(FSaida);
  }

 private:
  TCodigosBytes FCodigos;
  std::string FSaida;
  std::int64_t FPassoAtual = 0;  // steps from the top of the form

  // Counted from the top of the form, so rounding never accumulates down the page. The paper
  // only moves forward: a row above the head (a negative top) prints where the head is.
  void DesceAte(double topoMM) {
    const std::int64_t alvo = ArredondaPar(topoMM / FCodigos.PassoMM);
    for (std::int64_t falta = alvo - FPassoAtual; falta > 0; falta -= kPassosPorMovimento) {
      FSaida += FCodigos.EntreLinhasSemContagem;
      FSaida += static_cast<char>(std::min<std::int64_t>(falta, kPassosPorMovimento));
      FSaida += FCodigos.SaltoLinha;
    }
    FPassoAtual = std::max(FPassoAtual, alvo);
  }

  // The row's first column in characters of the pitch it is printed at: its cell's left edge
  // plus what its alignment adds inside the cell. A row left of the paper starts at its edge.
  static std::int64_t ColunaImpressa(const TItemListaRAW& linha, TloTamanhoFonteRAW tamanho,
                                     std::size_t caracteres) {
    const long double cpi = CaracteresPorPolegada(tamanho);
    const std::int64_t celulas =
        ArredondaPar((linha.DireitaMM - linha.EsquerdaMM) * cpi / kMMPorPolegada);
    const std::int64_t folga = std::max<std::int64_t>(
        0, celulas - static_cast<std::int64_t>(std::min<std::size_t>(caracteres, INT32_MAX)));
    std::int64_t coluna = ArredondaPar(linha.EsquerdaMM * cpi / kMMPorPolegada);
    if (linha.Alinhamento == taRightJustify)
      coluna += folga;
    else if (linha.Alinhamento == taCenter)
      coluna += folga / 2;
    // 16 cpi has no code of its own: the nearest 17 cpi column.
    if (tamanho == tf16cpi)
      coluna =
          ArredondaPar(coluna * static_cast<long double>(CaracteresPorPolegada(tf17cpi)) / cpi);
    return std::max<std::int64_t>(coluna, 0);
  }
};

}  // namespace

std::string BytesCodigoControle(const std::string& texto, const char* nomeCodigo) {
  std::string bytes;
  int valor = -1;  // -1 between numbers
  bool valido = true;
  for (char c : texto) {
    if (c == ' ') {
      if (valor >= 0) bytes += static_cast<char>(valor);
      valor = -1;
    } else if (c >= '0' && c <= '9') {
      valor = (valor < 0 ? 0 : valor * 10) + (c - '0');
      if (valor > 255) valido = false;
    } else {
      valido = false;
    }
    if (!valido)
      throw EErro("The printer code " + std::string(nomeCodigo) + " \"" + texto +
                  "\" is not a list of decimal byte values (0 to 255) separated by spaces");
  }
  if (valor >= 0) bytes += static_cast<char>(valor);
  return bytes;
}

std::string FluxoMatricial(const TloLayout& layout, const TListaRAW& linhasOrdenadas) {
  TEscritorFluxo escritor(layout, linhasOrdenadas.size());
  for (const auto& linha : linhasOrdenadas) escritor.Linha(*linha);
  return escritor.Termina(layout.Tipo);
}

std::string FluxoMatricialDoLayout(const TloLayout& layout, const std::string& sessao,
                                   bool avaliaTexto, const TContextoDesenho& contexto) {
  if (layout.Tipo == trGrafico) throw EErro(kMensagemFluxoGrafico);
  TListaRAW lista;
  DesenhaLayout(layout, sessao, nullptr, &lista, avaliaTexto, 0, contexto);
  return FluxoMatricial(layout, lista);
}

}  // namespace quadrel
