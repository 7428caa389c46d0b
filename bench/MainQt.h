#pragma once
// The main of a benchmark program that draws through Qt: the offscreen platform unless another is
// named, the application object (QGuiApplication, or QApplication for widgets), the platform's
// font registrations, then the benchmarks.
#include <benchmark/benchmark.h>

#include <QtGlobal>

#include "platform/qt/Plataforma.h"

namespace quadrel {

template <typename TAplicacao>
int ExecutaBenchmarksQt(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;  // Qt sees the program name only; the options are the benchmark library's
  TAplicacao aplicacao(qtArgc, argv);
  IniciaPlataforma();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace quadrel
