/*
 * Runs a modal dialog for choosing a printer and a number of copies, and returns the choice, or
 * nothing when it is cancelled or no printer is selected.
 */
#include "designer/widgets/EscolhaImpressora.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

#include "platform/impressao/Cups.h"

namespace quadrel {

std::optional<TEscolhaImpressora> MostraEscolhaImpressora(QWidget* pai,
                                                          const QStringList& impressoras,
                                                          const QString& padrao) {
  // The widgets are children of the dialog on the stack, so they are freed with it after the
  // return value has been built from them.
  QDialog dialogo(pai);
  dialogo.setWindowTitle(QStringLiteral("Imprimir"));
  auto* lista = new QComboBox(&dialogo);
  lista->setObjectName(QStringLiteral("cbImpressora"));
  lista->setAccessibleName(QStringLiteral("Impressora"));
  lista->addItems(impressoras);
  // A default printer that is not in the list (indexOf gives -1) falls back to the first one. With
  // an empty list the index stays -1, and even an accepted dialog returns nothing.
  lista->setCurrentIndex(std::max(0, static_cast<int>(impressoras.indexOf(padrao))));
  auto* copias = new QSpinBox(&dialogo);
  copias->setObjectName(QStringLiteral("seCopias"));
  copias->setAccessibleName(QStringLiteral(u"Cópias"));
  // The range also clamps the spin box's initial value to 1.
  copias->setRange(1, kMaximoCopias);
  auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
  QObject::connect(botoes, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
  QObject::connect(botoes, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
  auto* formulario = new QFormLayout(&dialogo);
  formulario->addRow(QStringLiteral("&Impressora:"), lista);
  formulario->addRow(QStringLiteral(u"&Cópias:"), copias);
  formulario->addRow(botoes);
  if (dialogo.exec() != QDialog::Accepted || lista->currentIndex() < 0) return std::nullopt;
  return TEscolhaImpressora{lista->currentText(), copias->value()};
}

}  // namespace quadrel
