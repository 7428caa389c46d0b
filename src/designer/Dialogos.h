#pragma once
// Every question, warning and file dialog of the designer goes through this interface, so the
// commands run the same with Qt's dialogs and with answers scripted by tests.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

class QPrinter;

namespace quadrel {

// The printer and copies chosen for a dot-matrix page.
struct TEscolhaImpressora {
  QString Impressora;
  int Copias = 1;
};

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
  // The standard print dialog over `impressora`, which it sets up (printer, copies, options, or
  // a file); false when cancelled.
  virtual bool ConfiguraImpressao(QPrinter& impressora) = 0;
  // The printer choice of a dot-matrix page: one of `impressoras` (`padrao` offered first, when
  // there is one) and the copies; nothing when cancelled.
  virtual std::optional<TEscolhaImpressora> EscolheImpressora(const QStringList& impressoras,
                                                              const QString& padrao) = 0;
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

  // Answers to the print dialog, in order: each sets the printer up as the user would (its
  // name, copies) and returns false for Cancel.
  std::deque<std::function<bool(QPrinter&)>> Impressoes;
  // Answers to the printer choice, in order; what it offered is recorded.
  std::deque<std::optional<TEscolhaImpressora>> Impressoras;
  int DialogosImpressao = 0;
  QStringList ImpressorasOferecidas;
  QString PadraoOferecido;

  std::optional<QString> ArquivoParaAbrir() override;
  std::optional<QString> ArquivoParaSalvar() override;
  std::optional<QString> ArquivoParaExportar() override;
  bool Pergunta(const QString& texto, const QString& titulo) override;
  void Aviso(const QString& texto) override { Avisos << texto; }
  void Erro(const QString& texto) override { Erros << texto; }
  bool ConfiguraImpressao(QPrinter& impressora) override;
  std::optional<TEscolhaImpressora> EscolheImpressora(const QStringList& impressoras,
                                                      const QString& padrao) override;

 private:
  std::optional<QString> ProximoArquivo();
};

}  // namespace quadrel
