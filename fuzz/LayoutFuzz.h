#pragma once
// The layout a fuzz input's bytes hold, for the harnesses that draw it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "file/ArquivoLayout.h"
#include "model/Layout.h"
#include "util/Erro.h"

namespace quadrel {

// Null when the bytes do not read (the reader's own messages) or hold something else.
inline std::unique_ptr<TloLayout> LayoutDosBytes(const std::uint8_t* data, std::size_t size) {
  std::unique_ptr<TComponent> raiz;
  try {
    raiz.reset(AbreLayoutDeTexto({reinterpret_cast<const char*>(data), size}, nullptr));
  } catch (const EErro&) {
    return nullptr;
  }
  if (dynamic_cast<TloLayout*>(raiz.get()) == nullptr) return nullptr;
  return std::unique_ptr<TloLayout>(static_cast<TloLayout*>(raiz.release()));
}

}  // namespace quadrel
