// The help texts, wrapped to fit an 80-column terminal.
#include <string_view>

#include "Comandos.h"

namespace quadrel::cli {

namespace {
// Both wrappers keep lines within this many columns, except that a word is never split: a single
// word longer than the width is placed whole on its own line.
constexpr std::size_t kColunas = 80;

// Characters, not bytes: the texts may hold UTF-8.
std::size_t Colunas(std::string_view s) {
  // Each byte counts unless it is a UTF-8 continuation byte (10xxxxxx). For example, "ção" is five
  // bytes but three columns.
  std::size_t n = 0;
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// One line of text wrapped at word boundaries; continuation lines start at `recuo` columns.
std::string Quebra(std::string_view linha, std::size_t recuo) {
  std::string saida;
  std::size_t coluna = 0;
  std::size_t i = 0;
  // The leading spaces stay as they are.
  while (i < linha.size() && linha[i] == ' ') saida += linha[i++], ++coluna;
  // The first word is never moved to a new line, so an indented start or an overlong first word
  // cannot produce an empty line.
  bool primeira = true;
  while (i < linha.size()) {
    std::size_t fim = linha.find(' ', i);
    if (fim == std::string_view::npos) fim = linha.size();
    // The word ends at the next space, and `depois` is the run of spaces after it. That run is
    // copied as written, so aligned gaps inside a line survive wrapping.
    std::size_t espacos = fim;
    while (espacos < linha.size() && linha[espacos] == ' ') ++espacos;
    const std::string_view palavra = linha.substr(i, fim - i);
    const std::string_view depois = linha.substr(fim, espacos - fim);
    // Only the word is measured, not its trailing spaces, so a word ending exactly at column 80
    // still fits. For example, at column 76 a six-column word gives 82 > 80, so the line breaks.
    if (!primeira && coluna + Colunas(palavra) > kColunas) {
      while (!saida.empty() && saida.back() == ' ') saida.pop_back();
      saida += '\n' + std::string(recuo, ' ');
      coluna = recuo;
    }
    saida += palavra;
    saida += depois;
    coluna += Colunas(palavra) + depois.size();
    primeira = false;
    i = espacos;
  }
  while (!saida.empty() && saida.back() == ' ') saida.pop_back();
  return saida + '\n';
}

// "  --var NAME=VALUE    text" wraps under "text"; other lines under their first word.
std::size_t RecuoDe(std::string_view linha) {
  // An unindented or all-blank line gets no indent. The search for the two-space gap starts after
  // the leading indent, so the indent itself is never taken as the gap. For "  --var NAME=VALUE  a
  // value" the result is the column of "a"; for "  plain text" it is 2.
  const std::size_t inicio = linha.find_first_not_of(' ');
  if (inicio == std::string_view::npos || inicio == 0) return 0;
  const std::size_t vao = linha.find("  ", inicio);
  if (vao == std::string_view::npos) return inicio;
  return linha.find_first_not_of(' ', vao);
}

// Each "\n"-separated line is wrapped on its own, and an empty line stays blank. A text ending in
// "\n" gives no extra blank line, because the loop stops once the text is used up.
std::string Paragrafos(std::string_view texto) {
  std::string saida;
  while (!texto.empty()) {
    const std::size_t fim = texto.find('\n');
    const std::string_view linha = texto.substr(0, fim);
    saida += linha.empty() ? "\n" : Quebra(linha, RecuoDe(linha));
    if (fim == std::string_view::npos) break;
    texto.remove_prefix(fim + 1);
  }
  return saida;
}

// "usage: quadrel-cli render IN OUT [...]" with continuation lines under the arguments.
std::string LinhaUso(const TComandoCli& c) {
  // Uso begins with the command's name. That name and its space are cut off and replaced by the
  // full prefix, so "check FILE" becomes "usage: quadrel-cli check FILE". std::min guards a Uso
  // shorter than the name.
  const std::string inicio = std::string("usage: quadrel-cli ") + c.Nome + " ";
  std::string_view uso = c.Uso;
  uso.remove_prefix(std::min(uso.size(), std::string_view(c.Nome).size() + 1));
  std::string linha = inicio + std::string(uso);
  // Options in brackets stay whole: wrap only at the spaces between them.
  std::string saida;
  std::size_t coluna = 0;
  std::size_t i = 0, nivel = 0, palavra = 0;
  // The loop runs to i == size so that the last word is flushed. `nivel` counts open brackets, and
  // a space only ends a word at depth 0, so "[--var NAME=VALUE]" moves as one piece.
  for (; i <= linha.size(); ++i) {
    const bool fimPalavra = i == linha.size() || (linha[i] == ' ' && nivel == 0);
    if (i < linha.size() && linha[i] == '[') ++nivel;
    if (i < linha.size() && linha[i] == ']' && nivel > 0) --nivel;
    if (!fimPalavra) continue;
    const std::string_view p(linha.data() + palavra, i - palavra);
    // Continuation lines start under the first argument, at the width of "usage: quadrel-cli NAME
    // ". The first word is never moved.
    if (coluna > 0 && coluna + 1 + p.size() > kColunas) {
      saida += '\n' + std::string(inicio.size(), ' ');
      coluna = inicio.size();
    } else if (coluna > 0) {
      saida += ' ';
      ++coluna;
    }
    saida += p;
    coluna += p.size();
    palavra = i + 1;
  }
  return saida + '\n';
}

void Escreve(std::FILE* f, const std::string& s) {
  std::fwrite(s.data(), 1, s.size(), f);
}
}  // namespace

void EscreveUsoGeral(std::FILE* f) {
  std::string s = Paragrafos(
      "usage: quadrel-cli COMMAND [ARGS...]\n"
      "       quadrel-cli --version\n\n"
      "The engine of the Quadrel layout designer without a window: it checks, normalises and "
      "draws \".lo\" layout files and runs the text pipeline for scripts.\n\n"
      "commands:\n");
  // Names are padded to the longest name plus two spaces, so summaries line up. They wrap at
  // largura + 4, which is the two-space indent plus the gap. For example, a longest name of 13
  // characters puts the summaries at column 17.
  std::size_t largura = 0;
  for (const TComandoCli* c : ComandosRegistrados())
    largura = std::max(largura, std::string_view(c->Nome).size());
  for (const TComandoCli* c : ComandosRegistrados()) {
    std::string linha = "  " + std::string(c->Nome);
    linha += std::string(largura + 2 - std::string_view(c->Nome).size(), ' ');
    s += Quebra(linha + c->Resumo, largura + 4);
  }
  s += "\nRun \"quadrel-cli COMMAND --help\" for a command's arguments and options.\n";
  Escreve(f, s);
}

void EscreveUso(std::FILE* f, const TComandoCli& c) {
  Escreve(f, LinhaUso(c));
}

void EscreveAjuda(std::FILE* f, const TComandoCli& c) {
  std::string s = LinhaUso(c) + '\n' + Paragrafos(c.Resumo);
  // The description is added after a blank line only when it is not empty. Descricao must
  // therefore point at a string and not be null.
  if (*c.Descricao) s += '\n' + Paragrafos(c.Descricao);
  Escreve(f, s);
}

}  // namespace quadrel::cli
