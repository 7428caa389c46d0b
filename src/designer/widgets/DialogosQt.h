/*
 * Implements IDialogos over a parent widget given at construction or later through DefinePai;
 * every dialog opens over the current parent.
 */
#pragma once
// The designer's dialogs on Qt: QFileDialog and QMessageBox with the system's titles and filters.
#include <QPointer>
#include <QWidget>

#include "designer/Dialogos.h"

namespace quadrel {

class TDialogosQt : public IDialogos {
 public:
  explicit TDialogosQt(QWidget* pai = nullptr) : FPai(pai) {}
  void DefinePai(QWidget* pai) { FPai = pai; }

  std::optional<QString> ArquivoParaAbrir() override;
  std::optional<QString> ArquivoParaSalvar() override;
  std::optional<QString> ArquivoParaExportar() override;
  bool Pergunta(const QString& texto, const QString& titulo) override;
  void Aviso(const QString& texto) override;
  void Erro(const QString& texto) override;
  bool ConfiguraImpressao(QPrinter& impressora) override;
  std::optional<TEscolhaImpressora> EscolheImpressora(const QStringList& impressoras,
                                                      const QString& padrao) override;

 private:
  // QPointer turns null when the widget is deleted, so dialogs then open without a parent.
  QPointer<QWidget> FPai;
};

}  // namespace quadrel
