// The designer's tests run the real widgets, so the application object exists before any test.
#include <gtest/gtest.h>

#include "designer/widgets/AplicacaoQuadrel.h"
#include "platform/qt/Plataforma.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  quadrel::TAplicacaoQuadrel aplicacao(argc, argv);
  quadrel::IniciaPlataforma();
  return RUN_ALL_TESTS();
}
