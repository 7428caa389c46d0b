// The designer's tests run real widgets: one QApplication for the whole program.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/Plataforma.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  quadrel::IniciaPlataforma();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
