/*
 * Scripted dialogs for tests. Each call first counts or records what was shown, then takes the
 * next answer from the front of its deque. An empty deque throws std::logic_error. The three file
 * dialogs share one Arquivos queue, so answers must be queued in the order the dialogs open. A
 * queued nothing stands for Cancel.
 */
#include "designer/Dialogos.h"

#include <stdexcept>

namespace quadrel {

std::optional<QString> TDialogosRoteiro::ProximoArquivo() {
  if (Arquivos.empty()) throw std::logic_error("file dialog shown with no scripted answer");
  auto r = Arquivos.front();
  Arquivos.pop_front();
  return r;
}

std::optional<QString> TDialogosRoteiro::ArquivoParaAbrir() {
  ++DialogosAbrir;
  return ProximoArquivo();
}

std::optional<QString> TDialogosRoteiro::ArquivoParaSalvar() {
  ++DialogosSalvar;
  return ProximoArquivo();
}

std::optional<QString> TDialogosRoteiro::ArquivoParaExportar() {
  ++DialogosExportar;
  return ProximoArquivo();
}

bool TDialogosRoteiro::Pergunta(const QString& texto, const QString& titulo) {
  // The question is recorded before the check, so even a question with no answer left shows up in
  // Perguntas.
  Perguntas << titulo + "|" + texto;
  if (Respostas.empty()) throw std::logic_error("question asked with no scripted answer");
  bool r = Respostas.front();
  Respostas.pop_front();
  return r;
}

bool TDialogosRoteiro::ConfiguraImpressao(QPrinter& impressora) {
  ++DialogosImpressao;
  if (Impressoes.empty()) throw std::logic_error("print dialog shown with no scripted answer");
  // Each answer is taken out before it runs and sets the printer as a user would.
  const std::function<bool(QPrinter&)> resposta = std::move(Impressoes.front());
  Impressoes.pop_front();
  return resposta(impressora);
}

std::optional<TEscolhaImpressora> TDialogosRoteiro::EscolheImpressora(
    const QStringList& impressoras, const QString& padrao) {
  // The offered list and default are recorded even when no answer is left.
  ImpressorasOferecidas = impressoras;
  PadraoOferecido = padrao;
  if (Impressoras.empty()) throw std::logic_error("printer choice shown with no scripted answer");
  auto r = Impressoras.front();
  Impressoras.pop_front();
  return r;
}

}  // namespace quadrel
