// The designer's and the printing tests run the real widgets, so the application object (with
// the error report) exists before any test. Without a display they run offscreen, test
// discovery included.
#include <gtest/gtest.h>

#include "designer/widgets/AplicacaoQuadrel.h"
#include "platform/qt/Plataforma.h"

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  quadrel::TAplicacaoQuadrel aplicacao(argc, argv);
  quadrel::IniciaPlataforma();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
