/*
 * Wraps each event dispatch so an escaping exception is reported, through the dialogs or qCritical
 * when none are set, and the event counts as not handled.
 */
#include "designer/widgets/AplicacaoQuadrel.h"

#include "designer/RelatorioErros.h"

namespace quadrel {

bool TAplicacaoQuadrel::notify(QObject* receptor, QEvent* evento) {
  try {
    return QApplication::notify(receptor, evento);
  } catch (...) {
    if (FDialogos != nullptr)
      RelataErro(*FDialogos, std::current_exception());
    else
      qCritical("%s", qUtf8Printable(MensagemDoErro(std::current_exception())));
    return false;
  }
}

}  // namespace quadrel
