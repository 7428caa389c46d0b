#pragma once
// The page drawn with sample values (the preview and its export) fills the layout's run-time
// values only for the drawing: the document keeps the values it had.
#include <string>
#include <vector>

#include "model/Amostra.h"

namespace quadrel {

// While it lives, `ValoresVariaveis` holds the sample values after the values already there;
// they are put back as they were when it goes, however the drawing ends.
class TValoresAmostra {
 public:
  explicit TValoresAmostra(TloLayout& layout)
      : FLayout(layout), FAntes(layout.ValoresVariaveis.Linhas) {
    AcrescentaValoresAmostra(layout);
  }
  ~TValoresAmostra() { FLayout.ValoresVariaveis.Linhas = std::move(FAntes); }
  TValoresAmostra(const TValoresAmostra&) = delete;
  TValoresAmostra& operator=(const TValoresAmostra&) = delete;

 private:
  TloLayout& FLayout;
  std::vector<std::string> FAntes;
};

}  // namespace quadrel
