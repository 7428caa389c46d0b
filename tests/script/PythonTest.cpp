/*
 * Tests the Python bridge. ExecutaPython builds one program from fixed import lines, the command
 * list, an empty line and the expression, then hands it to the global InterpretadorPython. It
 * returns what the run left in RetornoPython and stores the context in ContextoCorrente. The
 * fixture attaches a fake interpreter before each test and detaches it after, because the pointer
 * is global and the test without an interpreter expects it null.
 */
#include "script/Python.h"

#include "model/Propriedades.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace quadrel {
namespace {

// Records every program and plays the part of the host's FuncPy through Acao.
class TInterpretadorFalso : public IInterpretadorPython {
 public:
  std::vector<std::string> Programas;
  std::function<void(const std::string&)> Acao;
  void ExecutaPrograma(const std::string& programa) override {
    Programas.push_back(programa);
    if (Acao) Acao(programa);
  }
};

class PontePython : public ::testing::Test {
 protected:
  TInterpretadorFalso Falso;
  TStringList Comandos;
  void SetUp() override { InterpretadorPython = &Falso; }
  void TearDown() override { InterpretadorPython = nullptr; }
};

TEST_F(PontePython, ProgramaTemAsLinhasFixasOsComandosUmaLinhaVaziaEAExpressao) {
  struct TCaso {
    const char* Nome;
    std::vector<std::string> Comandos;
    std::string Expressao;
    std::string Programa;
  } casos[] = {
      {"com comandos",
       {"total = 0", "limite = 10"},
       "total = total + 1",
       "import FuncPy, datetime\nc = FuncPy.Campos\ntotal = 0\nlimite = 10\n\ntotal = total + 1\n"},
      {"sem comandos", {}, "x", "import FuncPy, datetime\nc = FuncPy.Campos\n\nx\n"},
      {"expressao vazia ainda roda os comandos",
       {"a = 1"},
       "",
       "import FuncPy, datetime\nc = FuncPy.Campos\na = 1\n\n\n"},
      {"retornos de carro somem",
       {"a = 1\r", "b\r\n= 2"},
       "f(\r1)\r\n",
       "import FuncPy, datetime\nc = FuncPy.Campos\na = 1\nb\n= 2\n\nf(1)\n\n"},
  };
  // The lambda lets a failed ASSERT_EQ end just this case instead of the whole test.
  for (const auto& c : casos)
    [&] {
      Falso.Programas.clear();
      Comandos.Linhas = c.Comandos;
      // Every carriage return is dropped, not only those before a newline, so "f(\r1)" becomes
      // "f(1)".
      ExecutaPython(c.Expressao, Comandos, 0);
      ASSERT_EQ(Falso.Programas.size(), 1u) << c.Nome;
      EXPECT_EQ(Falso.Programas[0], c.Programa) << c.Nome;
    }();
}

TEST_F(PontePython, DevolveOQueARodadaDeixouNoRetornoEGuardaOContexto) {
  Falso.Acao = [](const std::string&) { RetornoPython = "R$ 10,00"; };
  // The result is whatever the run put in RetornoPython.
  EXPECT_EQ(ExecutaPython("valor()", Comandos, 1234), "R$ 10,00");
  EXPECT_EQ(ContextoCorrente, 1234u);
}

TEST_F(PontePython, RodadaQueNaoDefineRetornoNaoDevolveODaAnterior) {
  Falso.Acao = [](const std::string&) { RetornoPython = "antigo"; };
  EXPECT_EQ(ExecutaPython("a", Comandos, 0), "antigo");
  Falso.Acao = nullptr;
  // The return value is cleared before each run, so a run that sets nothing gives an empty string
  // rather than the previous value.
  EXPECT_EQ(ExecutaPython("b", Comandos, 0), "");
}

// Exceptions of any type from the interpreter are swallowed. The partial return is discarded, and
// the context is still stored.
TEST_F(PontePython, FalhaDaRodadaDaTextoVazioSemPropagar) {
  struct TCaso {
    const char* Nome;
    std::function<void(const std::string&)> Acao;
  } casos[] = {
      {"excecao da biblioteca",
       [](const std::string&) {
         RetornoPython = "parcial";
         throw std::runtime_error("SyntaxError");
       }},
      {"excecao de outro tipo",
       [](const std::string&) {
         RetornoPython = "parcial";
         throw 42;
       }},
  };
  for (const auto& c : casos) {
    Falso.Acao = c.Acao;
    EXPECT_EQ(ExecutaPython("x", Comandos, 7), "") << c.Nome;
    EXPECT_EQ(ContextoCorrente, 7u) << c.Nome;
  }
}

TEST(PontePythonSemInterpretador, TodaExpressaoDaTextoVazio) {
  ASSERT_EQ(InterpretadorPython, nullptr);  // nothing attaches one by default
  RetornoPython = "sobra";
  TStringList comandos;
  comandos.Add("import os");
  // With no interpreter nothing runs and the result is empty. The leftover return value is cleared
  // and the context is still stored.
  EXPECT_EQ(ExecutaPython("os.system('x')", comandos, 99), "");
  EXPECT_EQ(RetornoPython, "");
  EXPECT_EQ(ContextoCorrente, 99u);
}

// A layout file reaches a layout only through its published properties: none of them may carry
// Python source or a context into the bridge.
TEST(PontePythonSemInterpretador, ArquivoDeLayoutNaoAlcancaOsComandos) {
  // None of these names are published, so a layout file cannot set them.
  TloLayout layout(nullptr);
  for (const char* nome : {"ComandosPython", "ContextoPython", "ValoresVariaveis"})
    EXPECT_EQ(ProcuraPropriedade(layout, nome), nullptr) << nome;
}

}  // namespace
}  // namespace quadrel
