#pragma once
// Every question, warning and file dialog of the designer goes through this interface, so the
// commands run the same with Qt's dialogs and with answers scripted by tests.
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

namespace quadrel {

class IDialogos {
 public:
  virtual ~IDialogos() = default;
  // The open dialog: a full path, or nothing when cancelled.
  virtual std::optional<QString> ArquivoParaAbrir() = 0;
  // The save dialog (a name typed without extension gets ".lo"): a full path, or nothing.
  virtual std::optional<QString> ArquivoParaSalvar() = 0;
  // The export dialog (filters "PDF (*.pdf)", "PNG (*.png)", "SVG (*.svg)"; a name typed
  // without extension gets the chosen filter's): a full path, or nothing when cancelled.
  virtual std::optional<QString> ArquivoParaExportar() = 0;
  // A modal Yes/No question with a question icon, Yes the default; true for Yes.
  virtual bool Pergunta(const QString& texto, const QString& titulo) = 0;
  // A modal warning with one OK button under the standard warning caption.
  virtual void Aviso(const QString& texto) = 0;
  // The application's error report: the message of an error that escaped a command.
  virtual void Erro(const QString& texto) = 0;
};

// Answers given in advance, in order; what was asked is recorded so tests can check it.
// A question or dialog with no answer left fails the test loudly (throws std::logic_error).
class TDialogosRoteiro : public IDialogos {
 public:
  std::deque<std::optional<QString>> Arquivos;  // answers to every file dialog, in order
  std::deque<bool> Respostas;                   // answers to questions, in order

  QStringList Perguntas;  // "caption|text" of every question asked
  QStringList Avisos;
  QStringList Erros;
  int DialogosAbrir = 0;
  int DialogosSalvar = 0;
  int DialogosExportar = 0;

  std::optional<QString> ArquivoParaAbrir() override;
  std::optional<QString> ArquivoParaSalvar() override;
  std::optional<QString> ArquivoParaExportar() override;
  bool Pergunta(const QString& texto, const QString& titulo) override;
  void Aviso(const QString& texto) override { Avisos << texto; }
  void Erro(const QString& texto) override { Erros << texto; }

 private:
  std::optional<QString> ProximoArquivo();
};

}  // namespace quadrel
