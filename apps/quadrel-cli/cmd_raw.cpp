// raw IN [options]: the sorted rows of a character-grid page.
#include <array>
#include <charconv>

#include "Comandos.h"
#include "render/Composicao.h"
#include "util/Erro.h"

namespace quadrel::cli {
namespace {

// Four decimals and a "." whatever the locale says.
std::string Milimetros(double mm) {
  // Fixed notation with four decimals ignores the locale, so 12.5 prints "12.5000". A value whose
  // fixed form needs more than 64 characters prints "nan".
  std::array<char, 64> buf;
  auto [fim, erro] =
      std::to_chars(buf.data(), buf.data() + buf.size(), mm, std::chars_format::fixed, 4);
  return erro == std::errc() ? std::string(buf.data(), fim) : std::string("nan");
}

std::string TextoEstilo(TFontStyles estilo) {
  // Index i is cast to TFontStyle, so these names follow the enumerators' order from 0. The result
  // is like "[fsBold, fsUnderline]", or "[]" with no style.
  static const char* const kNomes[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
  std::string s = "[";
  for (int i = 0; i < 4; ++i) {
    if (!TemEstilo(estilo, static_cast<TFontStyle>(i))) continue;
    if (s.size() > 1) s += ", ";
    s += kNomes[i];
  }
  return s + "]";
}

const char* NomeAlinhamento(TAlignment a) {
  switch (a) {
    case taRightJustify:
      return "taRightJustify";
    case taCenter:
      return "taCenter";
    case taLeftJustify:
      break;
  }
  // Left is also the answer for any value that is neither right nor centre.
  return "taLeftJustify";
}

int ExecutaRaw(const std::vector<std::string>& args) {
  TOpcoesPagina opcoes = LeOpcoesPagina(args, opAvaliacao | opSessao);
  if (opcoes.Posicionais.size() != 1) throw EUso{"needs exactly one IN"};
  std::unique_ptr<TloLayout> layout = AbreLayoutPagina(opcoes.Posicionais[0], opcoes);
  // A graphic layout is refused after opening but before any composition.
  if (layout->Tipo == trGrafico)
    throw EErro(
        "raw lists the rows of character-grid layouts, and this layout is graphic: draw it with "
        "render");
  const TContextoDesenho contexto = TContextoDesenho::DoArquivo(opcoes.Posicionais[0]);

  TListaRAW lista;
  // The composition fills `lista` with the page's rows. The options decide the section and whether
  // texts are evaluated.
  DesenhaLayout(*layout, opcoes.Sessao, nullptr, &lista, opcoes.Avalia, 0, contexto);
  std::string saida;
  for (const auto& e : lista) {
    // One tab-separated line per row, for example
    // "10.0000\t5.0000\t90.0000\tN\t[fsBold]\ttaLeftJustify\tTOTAL".
    saida += Milimetros(e->TopoMM) + '\t' + Milimetros(e->EsquerdaMM) + '\t' +
             Milimetros(e->DireitaMM) + '\t' +
             std::to_string(CaracteresPorPolegada(e->FonteLinha.Tamanho)) + '\t' +
             TextoEstilo(e->FonteLinha.Estilo) + '\t' + NomeAlinhamento(e->Alinhamento) + '\t' +
             e->TextoLinha + '\n';
  }
  // The whole output is converted from Windows-1252 once. Numbers and names are ASCII, so only the
  // texts change.
  EscreveSaida(saida);
  return 0;
}

const TRegistraComando kRegistro(
    {"raw", "raw IN [--evaluate] [--sample] [--var NAME=VALUE]... [--section NAME]",
     "Prints the rows of a character-grid (dot-matrix) page.",
     "Composes the character-grid layout IN without drawing it and prints its rows in page "
     "order, one a line, tab-separated: top, left and right in mm, characters per inch, style, "
     "alignment and text. A graphic layout has no rows: draw it with render.\n"
     "\n"
     "Without --evaluate the rows hold the item texts as written.\n"
     "\n" QUADREL_AJUDA_VALORES_PAGINA
     "  --section NAME    only the section of exactly that name; an unknown name fails",
     ExecutaRaw});

}  // namespace
}  // namespace quadrel::cli
