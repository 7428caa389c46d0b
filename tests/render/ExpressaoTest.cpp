/*
 * Tests AvaliaTextoVariavel, which builds item text from quoted literals, #codes that give single
 * bytes, identifiers looked up by ValorVariavel in the layout's ValoresVariaveis, and Python
 * tokens from % to %^. These tokens run through the global InterpretadorPython and are dropped
 * when it is null. Both fixtures share a layout with no parent. ExpressaoPython installs an echo
 * interpreter in SetUp and clears the global in TearDown, so later tests again run without one.
 * MaiusculasWin1252 is checked on its own.
 */
#include "render/Expressao.h"

#include <gtest/gtest.h>

#include <vector>

#include "script/Python.h"
#include "util/Erro.h"

namespace quadrel {
namespace {

using namespace std::string_literals;

struct TCasoExpressao {
  const char* Nome;
  std::string Expressao;
  std::string Valor;
};

class Expressao : public ::testing::Test {
 protected:
  TloLayout Layout{nullptr};
};

// "#65#66" gives only "A" because the second # ends the code and the digits after it vanish.
// "#321" gives 321 mod 256 = 65, which is "A". An identifier runs to the next space, so
// "cidade'x'" looks up a name that contains the quotes and finds nothing.
TEST_F(Expressao, ExemplosComCidadeSantos) {
  Layout.ValoresVariaveis.Add("CIDADE=Santos");
  const TCasoExpressao casos[] = {
      {"literal e variavel", "'Cidade: ' cidade", "Cidade: Santos"},
      {"apostrofo dobrado", "'it''s'", "it's"},
      {"literal seguido de literal sem espaco", "'A''B' 'C'", "A'BC"},
      {"codigos de quebra", "'Linha 1' #13 #10 'Linha 2'", "Linha 1\r\nLinha 2"},
      {"codigos separados", "#65 #66", "AB"},
      {"segundo # encerra o codigo e some", "#65#66", "A"},
      {"codigo modulo 256", "#321", "A"},
      {"identificador vai ate o espaco", "cidade'x'", ""},
      {"identificador no fim do texto", "'Em ' CIDADE", "Em Santos"},
      {"python sem interpretador", "'A' %anything%^ 'B'", "AB"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(AvaliaTextoVariavel(c.Expressao, &Layout), c.Valor) << c.Nome;
}

// A # alone, or followed by a letter, gives one zero byte. 2147483647 mod 256 = 255 gives "\xFF".
// By the rule above, "#13#10" keeps only the carriage return. Both an unclosed literal and an
// unclosed Python token run to the end of the text; with no interpreter, the token adds nothing.
TEST_F(Expressao, CasosDeBorda) {
  const TCasoExpressao casos[] = {
      {"vazio", "", ""},
      {"so espacos", "   ", ""},
      {"literal vazio", "''", ""},
      {"so um apostrofo", "''''", "'"},
      {"literal nao fechado", "'abc", "abc"},
      {"apostrofo final fecha", "'a b'", "a b"},
      {"literal preserva especiais", "'%#^'' x'", "%#^' x"},
      {"cerquilha sozinha", "#", "\0"s},
      {"cerquilha e letra", "#x", "\0"s},
      {"letra apos codigo some", "#65x'B'", "AB"},
      {"line feed", "#10", "\n"},
      {"zero", "#0", "\0"s},
      {"codigo 255", "#255", "\xFF"},
      {"codigo 256", "#256", "\0"s},
      {"maior inteiro", "#2147483647", "\xFF"},
      {"zeros a esquerda", "#00000000000000065", "A"},
      {"#13#10 so da o retorno", "#13#10", "\r"},
      {"variavel inexistente", "'Valor: ' TOTAL", "Valor: "},
      {"python nao fechado", "'a' %1+1%", "a"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(AvaliaTextoVariavel(c.Expressao, &Layout), c.Valor) << c.Nome;
}

// 2147483648 is one past the int range, and larger codes throw EConversao. The message quotes the
// digits with one extra leading zero.
TEST_F(Expressao, CodigoGrandeDemaisLevantaErroDeConversao) {
  const std::pair<std::string, std::string> casos[] = {
      {"#99999999999", "'099999999999' is not a valid integer value"},
      {"'a' #2147483648 'b'", "'02147483648' is not a valid integer value"},
      {"#0000000000000000000000000000000000099999999999",
       "'00000000000000000000000000000000000099999999999' is not a valid integer value"},
  };
  for (const auto& [expressao, mensagem] : casos) {
    try {
      AvaliaTextoVariavel(expressao, &Layout);
      ADD_FAILURE() << expressao;
    } catch (const EConversao& e) {
      EXPECT_EQ(e.Mensagem(), mensagem);
    }
  }
}

// Lines without '=' are skipped, and the value is everything after the first '='. The first
// matching line wins, and matching ignores letter case, accented Windows-1252 letters included. An
// empty name matches "=sem nome", and a leading space is part of a name. A letter with no
// single-byte capital stays as written.
TEST_F(Expressao, ValorVariavelPegaAPrimeiraLinhaComONomeSemDistinguirCaixa) {
  Layout.ValoresVariaveis.Linhas = {
      "SEM IGUAL",
      "TOTAL",
      "NOME=Ana=Maria",
      "nome=Bia",
      "A\xC7\xC3O=feita",
      "VAZIA=",
      "=sem nome",
      "cidade=Santos",
      " PAD=x",
      "Stra\xDF"
      "e=rua",
  };
  const TCasoExpressao casos[] = {
      {"valor com igual", "NOME", "Ana=Maria"},
      {"primeira vence", "nome", "Ana=Maria"},
      {"minuscula acha maiuscula", "a\xE7\xE3o", "feita"},
      {"maiuscula acha minuscula", "CIDADE", "Santos"},
      {"linha sem igual e pulada", "SEM IGUAL", ""},
      {"linha sem igual nao casa nome igual", "TOTAL", ""},
      {"valor vazio", "VAZIA", ""},
      {"nome vazio", "", "sem nome"},
      {"espaco faz parte do nome", "PAD", ""},
      {"sharp s fica",
       "STRA\xDF"
       "E",
       "rua"},
      {"inexistente", "OUTRA", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(ValorVariavel(c.Expressao, &Layout), c.Valor) << c.Nome;
  // The identifier runs to the space, so the first word is looked up together with its
  // apostrophes, finds nothing and adds nothing.
  EXPECT_EQ(AvaliaTextoVariavel("a\xE7\xE3o'!' nome", &Layout), "Ana=Maria")
      << "the apostrophes belong to the identifier";
  EXPECT_EQ(AvaliaTextoVariavel("a\xE7\xE3o nome", &Layout), "feitaAna=Maria");
}

// Lowercase letters, accented ones included, become their Windows-1252 capitals. Bytes that have
// no single-byte capital, digits and punctuation stay as they are.
TEST(MaiusculasWin1252, LetrasAcentuadasTambem) {
  EXPECT_EQ(MaiusculasWin1252("abc xyz \xE0\xE7\xE9\xF5\xFE\x9A\x9C\x9E\xFF \xF7\xDF\xB5 1'#"),
            "ABC XYZ \xC0\xC7\xC9\xD5\xDE\x8A\x8C\x8E\x9F \xF7\xDF\xB5 1'#");
}

// Keeps the expression each run received (the program's last line).
class TInterpretadorEco : public IInterpretadorPython {
 public:
  std::vector<std::string> Expressoes;
  // Takes the last line of the program as the expression. "falha" throws, so a failing run can be
  // tested; any other expression sets RetornoPython to the expression in angle brackets.
  void ExecutaPrograma(const std::string& programa) override {
    std::string semFinal = programa.substr(0, programa.size() - 1);
    // Without a newline, rfind gives npos, and npos + 1 wraps to 0, so the whole text is taken.
    std::string expressao = semFinal.substr(semFinal.rfind('\n') + 1);
    Expressoes.push_back(expressao);
    if (expressao == "falha") throw 1;
    RetornoPython = "<" + expressao + ">";
  }
};

class ExpressaoPython : public Expressao {
 protected:
  TInterpretadorEco Eco;
  void SetUp() override { InterpretadorPython = &Eco; }
  void TearDown() override { InterpretadorPython = nullptr; }
};

// A token runs from % to the next "%^", or to the end of the text. So "%x%y^%^" runs "x%y^", and
// "%1+1%" runs "1+1%". A failed run adds nothing, and evaluation goes on with the next token.
// "%%^%" runs two empty expressions. After the runs, ContextoCorrente equals the layout's
// ContextoPython.
TEST_F(ExpressaoPython, TokensRodamNaOrdemEmQueTerminam) {
  Layout.ValoresVariaveis.Add("B=bê");
  Layout.ContextoPython = 5;
  struct {
    std::string Expressao, Valor;
    std::vector<std::string> Rodadas;
  } casos[] = {
      {"%a%^b", "<a>bê", {"a"}},
      {"%1+1%", "<1+1%>", {"1+1%"}},
      {"%x%y^%^ 'z'", "<x%y^>z", {"x%y^"}},
      {"'[' %falha%^ %ok%^ ']'", "[<ok>]", {"falha", "ok"}},
      {"%%^%", "<><>", {"", ""}},
  };
  for (const auto& c : casos) {
    Eco.Expressoes.clear();
    EXPECT_EQ(AvaliaTextoVariavel(c.Expressao, &Layout), c.Valor) << c.Expressao;
    EXPECT_EQ(Eco.Expressoes, c.Rodadas) << c.Expressao;
  }
  EXPECT_EQ(ContextoCorrente, 5u);
}

// With no layout, no Python runs and identifiers are empty, but literals are kept.
TEST_F(ExpressaoPython, SemLayoutNadaRoda) {
  EXPECT_EQ(AvaliaTextoVariavel("'a' %x%^ NOME 'b'", nullptr), "ab");
  EXPECT_TRUE(Eco.Expressoes.empty());
  EXPECT_EQ(ValorVariavel("NOME", nullptr), "");
}

}  // namespace
}  // namespace quadrel
