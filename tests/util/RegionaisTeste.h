#pragma once
// Sets the process-wide regional settings for one test and puts the previous ones back after it.
#include "util/Regional.h"

namespace quadrel {

class TRegionaisDoTeste {
 public:
  explicit TRegionaisDoTeste(const TConfiguracoesRegionais& r = ConfiguracoesPortuguesBrasil())
      : anterior_(ConfiguracoesRegionais()) {
    ConfiguracoesRegionais() = r;
  }
  ~TRegionaisDoTeste() { ConfiguracoesRegionais() = anterior_; }
  TRegionaisDoTeste(const TRegionaisDoTeste&) = delete;
  TRegionaisDoTeste& operator=(const TRegionaisDoTeste&) = delete;

 private:
  TConfiguracoesRegionais anterior_;
};

}  // namespace quadrel
