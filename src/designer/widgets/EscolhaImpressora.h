#pragma once
// The printer choice of a dot-matrix page: a list of the printers and the copies, in standard
// widgets, so screen readers read it as any dialog.
#include <QStringList>
#include <QWidget>
#include <optional>

#include "designer/Dialogos.h"

namespace quadrel {

std::optional<TEscolhaImpressora> MostraEscolhaImpressora(QWidget* pai,
                                                          const QStringList& impressoras,
                                                          const QString& padrao);

}  // namespace quadrel
