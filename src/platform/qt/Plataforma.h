#pragma once
// What the Qt platform adds at the edges: start-up registrations, Windows-1252 <-> QString and
// the colours of the model.
#include <QColor>
#include <QString>
#include <string>
#include <string_view>

#include "model/Tipos.h"

namespace quadrel {

// Registers the substitutes of the Windows faces layouts name ("MS Sans Serif", "Tahoma",
// "Courier New"). Runs its work once, however often it is called; call it after the
// QGuiApplication exists and before the first font is made.
void IniciaPlataforma();

QString TextoQt(std::string_view win1252);
// Characters the code page lacks become "?".
std::string TextoWin1252(const QString& texto);

// $00BBGGRR, or $FF0000nn for system colour nn with the usual Windows defaults.
QColor CorQt(TColor cor);

}  // namespace quadrel
