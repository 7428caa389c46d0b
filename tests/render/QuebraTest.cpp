/*
 * Tests two wrapping routines that append lines to a TStringList. QuebraTextoCaracteres breaks by
 * a character count, and QuebraTextoLargura breaks by width measured on a surface. It has a soft
 * mode, where a line may reach the limit, and a rigid mode, where it must stay below it. Fixed
 * tables pin the edge cases, and a surface with fractional advances shows that whole lines are
 * measured. A counting test bounds how often the surface is asked, and 4000 random texts are
 * checked against step-by-step reference versions of both modes.
 */
#include "render/Quebra.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "render/SuperficieGravacao.h"
#include "util/Texto.h"

namespace quadrel {
namespace {

using TLinhas = std::vector<std::string>;

TLinhas Caracteres(const std::string& texto, int maximo) {
  TStringList l;
  QuebraTextoCaracteres(texto, maximo, l);
  return l.Linhas;
}

// Every character 10 units wide unless the case says otherwise.
TLinhas Largura(const std::string& texto, int largura, bool rigida, TSuperficieGravacao& s) {
  TStringList l;
  QuebraTextoLargura(texto, largura, l, rigida, s);
  return l.Linhas;
}

struct TCaso {
  const char* Nome;
  std::string Texto;
  int Limite;
  TLinhas Linhas;
};

TEST(QuebraTextoCaracteres, Casos) {
  // A maximum of zero or less still takes one character a line and ends with an empty line. CR LF
  // turns into two spaces, and a space ending a word stays on its line even past the maximum.
  const TCaso casos[] = {
      {"duas palavras em duas linhas", "abc def", 4, {"abc ", "def"}},
      {"palavra cortada", "abcdefg", 3, {"abc", "def", "g"}},
      {"CR LF vira dois espacos", "ab\r\ncd", 10, {"ab  cd"}},
      {"vazio da uma linha vazia", "", 5, {""}},
      {"espacos repetidos sobrevivem", "a  b", 10, {"a  b"}},
      {"espaco final fica", "ab ", 10, {"ab "}},
      {"cabe exatamente", "abc", 3, {"abc"}},
      {"espaco guardado passa do maximo", "ab cd ef", 5, {"ab cd ", "ef"}},
      {"palavra longa apos curta", "a bcdefgh", 3, {"a ", "bcd", "efg", "h"}},
      {"espacos iniciais somem", "   a", 2, {"a"}},
      {"zero caracteres: um por linha", "ab", 0, {"a", "b", ""}},
      {"maximo negativo: um por linha", "a b", -3, {"a", " ", "b", " ", ""}},
  };
  for (const auto& c : casos) EXPECT_EQ(Caracteres(c.Texto, c.Limite), c.Linhas) << c.Nome;
}

TEST(QuebraTextoCaracteres, AcrescentaSemLimparALista) {
  TStringList l;
  l.Add("antes");
  QuebraTextoCaracteres("ab cd", 2, l);
  EXPECT_EQ(l.Linhas, (TLinhas{"antes", "ab ", "cd"}));
}

TEST(QuebraTextoLargura, ModoSuave) {
  // At 10 units a character, soft mode fits a line as wide as the limit: "abcd" is 40 against 40,
  // while "abcdefg" at 25 is cut every two characters because three measure 30.
  const TCaso casos[] = {
      {"tao largo quanto a largura cabe", "abcd", 40, {"abcd"}},
      {"linha encerrada pela palavra guarda o espaco", "ab cd", 40, {"ab ", "cd"}},
      {"quebras viram espacos", "ab\r\ncd", 60, {"ab  cd"}},
      {"LF sozinho vira espaco", "ab\ncd", 60, {"ab cd"}},
      {"vazio", "", 40, {""}},
      {"palavra maior que a largura e cortada", "abcdefg", 25, {"ab", "cd", "ef", "g"}},
      {"largura menor que um caractere", "ab", 5, {"a", "b", ""}},
      {"largura zero", "a", 0, {"a", ""}},
  };
  for (const auto& c : casos) {
    TSuperficieGravacao s(10, 20);
    EXPECT_EQ(Largura(c.Texto, c.Limite, false, s), c.Linhas) << c.Nome;
  }
}

TEST(QuebraTextoLargura, ModoRigido) {
  // Rigid mode needs the width below the limit, so "abcd" at 40 breaks. Text with no CR that fits
  // is returned whole, LF included; otherwise the last line ends with an appended space.
  const TCaso casos[] = {
      {"tao largo quanto a largura perde o ultimo caractere", "abcd", 40, {"abc", "d "}},
      {"cabe sem CR: inteiro e sem espaco final", "ab cd", 60, {"ab cd"}},
      {"LF sozinho fica na linha quando cabe", "ab\ncd", 60, {"ab\ncd"}},
      {"vazio nao da linha", "", 40, {}},
      {"CR LF duplo da linha vazia", "ab\r\n\r\ncd", 100, {"ab", "", "cd "}},
      {"CR sozinho quebra", "ab\rcd", 100, {"ab", "cd "}},
      {"LF quebra quando ha CR", "a\nb\rc", 100, {"a", "b", "c "}},
      {"proxima palavra nao cabe: quebra apos o espaco", "ab cd", 40, {"ab ", "cd "}},
      {"CR final", "ab\r", 100, {"ab", " "}},
      {"largura zero: um caractere por linha", "ab", 0, {"a", "b", " "}},
      {"largura negativa", "a\r\nb", -1, {"a", "", "b", " "}},
  };
  for (const auto& c : casos) {
    TSuperficieGravacao s(10, 20);
    EXPECT_EQ(Largura(c.Texto, c.Limite, true, s), c.Linhas) << c.Nome;
  }
}

TEST(QuebraTextoLargura, MedeNaFonteCorrenteDaSuperficie) {
  // With characters 7 wide, "abc def" measures 49, over 42, so it breaks after the space. 'W' set
  // to 30 makes "aW a" 51, over 40, while "aW" is 37 and keeps its following space.
  TSuperficieGravacao s(10, 20);
  TDescricaoFonte grade;
  grade.LarguraMedia = 7;
  s.DefineFonte(grade);
  EXPECT_EQ(Largura("abc def", 42, false, s), (TLinhas{"abc ", "def"}));
  s.DefineLarguraCaractere('W', 30);
  EXPECT_EQ(Largura("aW a", 40, false, s), (TLinhas{"aW ", "a"}));
}

// Advances in tenths of a unit, the whole text rounded once, as a surface with fractional glyph
// advances measures it: a line is not as wide as the sum of its characters measured alone.
class TSuperficieFracionaria : public TSuperficieGravacao {
 public:
  // Advance of each byte value in tenths of a unit; MedeTexto counts itself in Medicoes, sums the
  // tenths and rounds once, half up.
  std::array<int, 256> Decimos{};
  TTamanho MedeTexto(std::string_view texto) override {
    ++Medicoes;
    long long d = 0;
    for (char c : texto) d += Decimos[static_cast<unsigned char>(c)];
    return {static_cast<int>((d + 5) / 10), AlturaCaractere};
  }
};

TEST(QuebraTextoLargura, MedeALinhaInteiraNaoASomaDosCaracteres) {
  // One character alone measures 10 either way; five measure 52 at 10.4 and 48 at 9.6.
  const struct {
    TCaso Caso;
    int Decimos;
    bool Rigida;
  } casos[] = {
      {{"suave: a linha passa da largura", "abcde", 51, {"abcd", "e"}}, 104, false},
      {{"suave: a linha cabe", "ab cd", 48, {"ab cd"}}, 96, false},
      {{"rigida: texto inteiro cabe", "abcde", 49, {"abcde"}}, 96, true},
      {{"rigida: linha e proximo caractere", "abcdefg", 52, {"abcd", "efg "}}, 104, true},
      {{"rigida: linha e proxima palavra", "ab cd ef", 59, {"ab cd ", "ef "}}, 96, true},
  };
  for (const auto& c : casos) {
    TSuperficieFracionaria s;
    s.Decimos.fill(c.Decimos);
    EXPECT_EQ(Largura(c.Caso.Texto, c.Caso.Limite, c.Rigida, s), c.Caso.Linhas) << c.Caso.Nome;
  }
}

// Each distinct character is measured alone once; whole lines only near the limit, a few times
// a line, so the work does not grow with the square of the line length.
TEST(QuebraTextoLargura, MedeCadaCaractereUmaVezSoEPoucasLinhasInteiras) {
  TSuperficieGravacao s;
  std::string texto;
  // Every seventh piece, starting with the first, is " \r\n" and the rest are "ab", so the text
  // has five distinct characters, the 5 in the bound.
  for (int i = 0; i < 5000; ++i) texto += i % 7 ? "ab" : " \r\n";
  for (bool rigida : {false, true}) {
    s.Medicoes = 0;
    const std::size_t linhas = Largura(texto, 300, rigida, s).size();
    EXPECT_LE(s.Medicoes, static_cast<int>(5 + 2 * linhas)) << rigida;
  }
  s.Medicoes = 0;
  // A limit of a million is never approached, so no more than the five single characters may be
  // measured.
  Largura(texto, 1000000, false, s);
  EXPECT_LE(s.Medicoes, 5) << "far from the limit, nothing is measured whole";
}

// The splitting rules transcribed step by step, measuring whole candidate lines.
TLinhas ReferenciaSuave(const std::string& texto, int limite, ISuperficie& s) {
  auto cabe = [&](const std::string& t) { return s.MedeTexto(t).Largura <= limite; };
  std::string resto = texto;
  for (char& c : resto)
    if (c == '\r' || c == '\n') c = ' ';
  // Line breaks become spaces and a space is appended, so every word, the last included, is
  // followed by one.
  resto += ' ';
  TLinhas r;
  std::string l;
  while (!resto.empty()) {
    // A line that already holds words gets the separating space back before the next word is
    // tried.
    if (!l.empty()) l += ' ';
    auto esp = resto.find(' ');
    std::string w = AparaEspacos(resto.substr(0, esp + 1));
    if (cabe(l + w)) {
      l += w;
      resto.erase(0, esp == std::string::npos ? resto.size() : esp + 1);
      continue;
    }
    // A word too wide for an empty line is cut character by character. If not even one fits, one
    // is taken anyway so the loop always advances, as the zero-width cases expect.
    if (l.empty()) {
      while (!resto.empty() && cabe(l + resto[0])) l += resto[0], resto.erase(0, 1);
      if (l.empty()) l += resto[0], resto.erase(0, 1);
    }
    r.push_back(l);
    l.clear();
  }
  // The last line is pushed even when empty, so empty text yields one empty line.
  r.push_back(l);
  return r;
}

TLinhas ReferenciaRigida(const std::string& texto, int limite, ISuperficie& s) {
  auto cabe = [&](const std::string& t) { return s.MedeTexto(t).Largura < limite; };
  TLinhas r;
  if (texto.empty()) return r;
  // Text with no CR that fits whole comes back as it is, LF included.
  if (texto.find('\r') == std::string::npos && cabe(texto)) return {texto};
  // d gains a trailing space; a collects kept characters, p marks where the current line starts in
  // a and k its length.
  std::string d = texto + ' ', a;
  std::size_t p = 0, k = 0;
  for (std::size_t i = 0; i < d.size(); ++i) {
    const bool quebra = d[i] == '\r' || d[i] == '\n';
    const bool temProx = i + 1 < d.size();
    // The CR of a CR LF pair is skipped, so the pair breaks once, at the LF.
    if (d[i] == '\r' && temProx && d[i + 1] == '\n') continue;
    if (!quebra) a += d[i], ++k;
    bool fim = false;
    if (d[i] == ' ') {
      // npos is the largest size_t, so min picks whichever of the next space or CR comes first;
      // the line ends at this space when it plus the next word does not fit.
      auto j = std::min(d.find(' ', i + 1), d.find('\r', i + 1));
      std::string n = j == std::string::npos ? "" : d.substr(i + 1, j - i);
      fim = !cabe(a.substr(p, k) + n);
    }
    // The line goes on only when neither a break nor a word end was found and the next character
    // still fits.
    if (!quebra && !fim && temProx && cabe(a.substr(p, k) + d[i + 1])) continue;
    r.push_back(a.substr(p, k));
    p += k;
    k = 0;
  }
  if (k > 0) r.push_back(a.substr(p, k));
  return r;
}

TEST(QuebraTextoLargura, ConcordaComARegraPassoAPassoEmTextosAleatorios) {
  std::mt19937 gerador(20261212);
  const std::string alfabeto = "abW \r\n";
  for (int rodada = 0; rodada < 4000; ++rodada) {
    // Every other pair of rounds measures with fractional advances.
    TSuperficieGravacao inteira(10, 20);
    TSuperficieFracionaria fracionaria;
    // Rigid and soft alternate each round, and fractional measuring covers rounds 2 and 3 of every
    // four, so all four combinations recur.
    const bool emDecimos = rodada % 4 >= 2;
    TSuperficieGravacao& s = emDecimos ? fracionaria : inteira;
    for (char c : alfabeto) {
      inteira.DefineLarguraCaractere(static_cast<unsigned char>(c), gerador() % 30);
      fracionaria.Decimos[static_cast<unsigned char>(c)] = static_cast<int>(gerador() % 300);
    }
    std::string texto(gerador() % 30, ' ');
    for (char& c : texto) c = alfabeto[gerador() % alfabeto.size()];
    // Limits run from -10 to 89, so zero and negative widths are exercised.
    const int limite = static_cast<int>(gerador() % 100) - 10;
    const bool rigida = rodada % 2;
    const TLinhas esperado =
        rigida ? ReferenciaRigida(texto, limite, s) : ReferenciaSuave(texto, limite, s);
    ASSERT_EQ(Largura(texto, limite, rigida, s), esperado)
        << (rigida ? "rigida" : "suave") << (emDecimos ? " em decimos" : "") << " limite " << limite
        << " texto [" << texto << "]";
  }
}

}  // namespace
}  // namespace quadrel
