/*
 * Builds one Python program from a fixed import, the alias c for FuncPy.Campos, the layout's
 * command lines and the expression, hands it to the attached interpreter and returns what FuncPy
 * left in RetornoPython.
 */
#include "script/Python.h"

#include <algorithm>
#include <vector>

namespace quadrel {

IInterpretadorPython* InterpretadorPython = nullptr;
std::uintptr_t ContextoCorrente = 0;
std::string RetornoPython;

namespace {
std::string JuntaLinhas(const std::vector<std::string>& linhas) {
  std::string texto;
  for (const auto& l : linhas) {
    texto += l;
    texto += "\r\n";
  }
  return texto;
}
}  // namespace

std::string ExecutaPython(const std::string& expressao, const TStringList& comandos,
                          std::uintptr_t contexto) noexcept {
  // Set before the interpreter check, so it holds this run's context even when nothing runs.
  ContextoCorrente = contexto;
  try {
    RetornoPython.clear();
    const std::vector<std::string> entradas{"import FuncPy, datetime", "c = FuncPy.Campos",
                                            JuntaLinhas(comandos.Linhas), expressao};
    std::string programa = JuntaLinhas(entradas);
    // Lines are joined with CR LF and every CR is then removed, leaving LF line ends only.
    programa.erase(std::remove(programa.begin(), programa.end(), '\r'), programa.end());
    if (!InterpretadorPython) return {};
    InterpretadorPython->ExecutaPrograma(programa);
    return RetornoPython;
  } catch (...) {
    // Whatever the run raised, the expression's value is the empty text.
    return {};
  }
}

}  // namespace quadrel
