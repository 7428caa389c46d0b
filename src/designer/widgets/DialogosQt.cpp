/*
 * Implements the dialog interface with modal Qt dialogs over FPai. Each file dialog returns the
 * first selected path, or nothing when cancelled or when nothing was selected.
 */
#include "designer/widgets/DialogosQt.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>

#include "designer/widgets/EscolhaImpressora.h"

namespace quadrel {

namespace {

// Both file dialogs: the window asks about overwriting itself, and a missing file makes the
// reader fail, so the dialog neither confirms nor insists.
std::optional<QString> MostraDialogoArquivo(QWidget* pai, QFileDialog::AcceptMode modo) {
  QFileDialog dialogo(pai, QStringLiteral("Arquivo Layout"));
  dialogo.setAcceptMode(modo);
  dialogo.setNameFilter(QStringLiteral("Arquivos Layout (*.lo)"));
  dialogo.setDefaultSuffix(QStringLiteral("lo"));
  dialogo.setOption(QFileDialog::DontConfirmOverwrite, true);
  // AnyFile lets a name that does not exist yet be typed in both modes.
  dialogo.setFileMode(QFileDialog::AnyFile);
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
  return dialogo.selectedFiles().constFirst();
}

}  // namespace

std::optional<QString> TDialogosQt::ArquivoParaAbrir() {
  return MostraDialogoArquivo(FPai, QFileDialog::AcceptOpen);
}

std::optional<QString> TDialogosQt::ArquivoParaSalvar() {
  return MostraDialogoArquivo(FPai, QFileDialog::AcceptSave);
}

std::optional<QString> TDialogosQt::ArquivoParaExportar() {
  QFileDialog dialogo(FPai, QStringLiteral("Exportar"));
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  const QStringList filtros{QStringLiteral("PDF (*.pdf)"), QStringLiteral("PNG (*.png)"),
                            QStringLiteral("SVG (*.svg)")};
  dialogo.setNameFilters(filtros);
  dialogo.setDefaultSuffix(QStringLiteral("pdf"));
  // The chosen filter gives a name typed without extension its suffix.
  QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo, [&](const QString& filtro) {
    dialogo.setDefaultSuffix(filtro.section(QLatin1String("*."), 1).chopped(1));
  });
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
  return dialogo.selectedFiles().constFirst();
}

bool TDialogosQt::Pergunta(const QString& texto, const QString& titulo) {
  // Yes is the default button; any other answer, closing included, counts as no.
  return QMessageBox::question(FPai, titulo, texto, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes;
}

void TDialogosQt::Aviso(const QString& texto) {
  QMessageBox::warning(FPai, QStringLiteral("Warning"), texto);
}

void TDialogosQt::Erro(const QString& texto) {
  QMessageBox::critical(FPai, QStringLiteral("Quadrel"), texto);
}

// The dialog sets up the given printer in place; false when cancelled.
bool TDialogosQt::ConfiguraImpressao(QPrinter& impressora) {
  QPrintDialog dialogo(&impressora, FPai);
  return dialogo.exec() == QDialog::Accepted;
}

std::optional<TEscolhaImpressora> TDialogosQt::EscolheImpressora(const QStringList& impressoras,
                                                                 const QString& padrao) {
  return MostraEscolhaImpressora(FPai, impressoras, padrao);
}

}  // namespace quadrel
