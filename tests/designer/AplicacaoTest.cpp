// The application's error report: an exception that escapes an event handler is shown and the
// event loop goes on.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <stdexcept>

#include "designer/widgets/AplicacaoQuadrel.h"
#include "util/Erro.h"

namespace quadrel {
namespace {

// Counts each User event and runs Acao. Every other event goes to QObject as usual.
class TLancador : public QObject {
 public:
  std::function<void()> Acao;
  int Eventos = 0;
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    ++Eventos;
    Acao();
    return true;
  }
};

TEST(TAplicacaoTest, EscapedErrorsAreReportedAndTheLoopGoesOn) {
  // The test program's application object must be a TAplicacaoQuadrel.
  auto* aplicacao = qobject_cast<TAplicacaoQuadrel*>(QCoreApplication::instance());
  ASSERT_NE(aplicacao, nullptr);
  TDialogosRoteiro dialogos;
  IDialogos* antes = aplicacao->Dialogos();
  // The scripted dialogs collect the reported messages in Erros. The original dialogs are restored
  // at the end.
  aplicacao->DefineDialogos(&dialogos);

  TLancador alvo;
  struct {
    const char* Nome;
    std::function<void()> Acao;
    QString Mensagem;
  } casos[] = {
      {"EngineErrorInWindows1252",
       [] { throw EErro("Este n\xE3o \xE9 um arquivo de layout v\xE1lido."); },
       QStringLiteral(u"Este não é um arquivo de layout válido.")},
      {"StandardException", [] { throw std::runtime_error("disk full"); }, "disk full"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.Nome);
    dialogos.Erros.clear();
    alvo.Acao = caso.Acao;
    QCoreApplication::postEvent(&alvo, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogos.Erros, QStringList({caso.Mensagem}));
  }
  // The loop still delivers events.
  alvo.Acao = [] {};
  QCoreApplication::postEvent(&alvo, new QEvent(QEvent::User));
  QCoreApplication::processEvents();
  // The count is 3: the two throwing cases plus the final event, so delivery went on after each
  // exception.
  EXPECT_EQ(alvo.Eventos, 3);
  aplicacao->DefineDialogos(antes);
}

}  // namespace
}  // namespace quadrel
