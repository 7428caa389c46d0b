#pragma once
// The Qt application of the commands that draw: no window is ever shown, so a display is neither
// needed nor wanted.
#include <QGuiApplication>
#include <memory>

namespace quadrel::cli {

// Offscreen whatever platform the session names (a desktop one aborts without its display), Qt's
// own chatter silenced, the platform's start-up done. One per process.
std::unique_ptr<QGuiApplication> IniciaAplicacaoSemJanela();

}  // namespace quadrel::cli
