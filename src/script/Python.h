#pragma once
// The bridge that hands embedded Python expressions of item texts to an interpreter. No
// interpreter is attached unless a host sets InterpretadorPython, so a layout file alone never
// makes the program run code: every expression then evaluates to the empty text.
#include <cstdint>
#include <string>

#include "model/Layout.h"

namespace quadrel {

// The one operation the bridge needs of an interpreter.
class IInterpretadorPython {
 public:
  virtual ~IInterpretadorPython() = default;
  // Runs a multi-line module-level program in the interpreter's main namespace; any failure
  // (syntax error, uncaught exception, missing module, unusable interpreter) is thrown.
  virtual void ExecutaPrograma(const std::string& programa) = 0;
};

// Process-wide slots, used from the GUI thread only; runs must not overlap.
extern IInterpretadorPython* InterpretadorPython;  // not owned; empty at start
extern std::uintptr_t ContextoCorrente;            // the context of the latest run
extern std::string RetornoPython;                  // set by the host's FuncPy during a run

// Runs the layout's commands and then the expression; returns what the run left in
// RetornoPython, or the empty text when it failed for any reason. Never throws.
std::string ExecutaPython(const std::string& expressao, const TStringList& comandos,
                          std::uintptr_t contexto) noexcept;

}  // namespace quadrel
