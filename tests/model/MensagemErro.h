#pragma once
// The message a call fails with, for tests that assert it whole.
#include <functional>
#include <string>

#include "util/Erro.h"

namespace quadrel::teste {

// The message of the EErro `f` throws, or "(no error)" when it returns.
inline std::string MensagemDe(const std::function<void()>& f) {
  try {
    f();
  } catch (const EErro& e) {
    return e.what();
  }
  return "(no error)";
}

}  // namespace quadrel::teste
