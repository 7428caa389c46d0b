// One QGuiApplication for the whole test program: fonts and images need it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

#include "platform/qt/Plataforma.h"

namespace {
class TAmbienteQt : public ::testing::Environment {
 public:
  void SetUp() override {
    FApp = std::make_unique<QGuiApplication>(FArgc, FArgv);
    quadrel::IniciaPlataforma();
  }
  void TearDown() override { FApp.reset(); }

 private:
  int FArgc = 1;
  char FNome[16] = "platform_tests";
  char* FArgv[2] = {FNome, nullptr};
  std::unique_ptr<QGuiApplication> FApp;
};

[[maybe_unused]] const auto* const kAmbiente = ::testing::AddGlobalTestEnvironment(new TAmbienteQt);
}  // namespace
