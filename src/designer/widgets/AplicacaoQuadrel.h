#pragma once
// The application object with the error report: an exception that escapes any event handler is
// shown as a critical message box and the event loop goes on.
#include <QApplication>

#include "designer/Dialogos.h"

namespace quadrel {

class TAplicacaoQuadrel : public QApplication {
  Q_OBJECT

 public:
  TAplicacaoQuadrel(int& argc, char** argv) : QApplication(argc, argv) {}

  // Where errors are shown; without dialogs they go to the Qt message handler.
  void DefineDialogos(IDialogos* dialogos) { FDialogos = dialogos; }
  IDialogos* Dialogos() const { return FDialogos; }

  bool notify(QObject* receptor, QEvent* evento) override;

 private:
  IDialogos* FDialogos = nullptr;
};

}  // namespace quadrel
