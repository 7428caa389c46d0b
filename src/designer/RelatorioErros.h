#pragma once
// The application's error report: the message of an error that escaped a command, shown through
// the dialogs. One home for turning an exception into the text the user reads.
#include <QString>
#include <exception>

#include "designer/Dialogos.h"

namespace quadrel {

// The engine's messages are Windows-1252; other exceptions carry what() as UTF-8 or ASCII.
QString MensagemDoErro(std::exception_ptr erro);

// Shows the error through dialogos.Erro.
void RelataErro(IDialogos& dialogos, std::exception_ptr erro);

// Runs an event handler; an exception leaving it is reported and the caller goes on.
// Returns whether the handler finished without an error.
template <typename F>
bool ExecutaRelatando(IDialogos& dialogos, F&& manipulador) {
  try {
    manipulador();
    return true;
  } catch (...) {
    RelataErro(dialogos, std::current_exception());
    return false;
  }
}

}  // namespace quadrel
