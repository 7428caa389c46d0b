/*
 * Turns a captured exception into user text by rethrowing it and catching it by type, then hands
 * that text to the dialogs.
 */
#include "designer/RelatorioErros.h"

#include "platform/qt/Plataforma.h"
#include "util/Erro.h"

namespace quadrel {

QString MensagemDoErro(std::exception_ptr erro) {
  try {
    std::rethrow_exception(erro);
  } catch (const EErro& e) {
    return TextoQt(e.what());
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("Erro desconhecido.");
  }
}

void RelataErro(IDialogos& dialogos, std::exception_ptr erro) {
  dialogos.Erro(MensagemDoErro(erro));
}

}  // namespace quadrel
