/*
 * Converts a font's height between pixels and points, truncates font names, copies printer code
 * sets between objects of the same class, and finds an item's layout through its owners.
 */
#include "model/Layout.h"

#include "util/Arredonda.h"

namespace quadrel {

// A resolution of 0 or less would divide by zero in Size; such a font takes the standard screen's.
TFont::TFont(int ppi)
    : FPixelsPerInch(ppi > 0 ? ppi : 96),
      FHeight(static_cast<std::int32_t>(-ArredondaLonge(8.0L * FPixelsPerInch / 72))) {}

void TFont::SetName(const std::string& nome) {
  if (nome.empty()) return;
  FName = nome.substr(0, 31);
}

// A height of -11 at 96 ppi gives 11 * 72 / 96 = 8.25, which rounds to 8 points.
std::int32_t TFont::Size() const {
  return static_cast<std::int32_t>(
      -ArredondaLonge(static_cast<long double>(FHeight) * 72 / FPixelsPerInch));
}

void TFont::SetSize(std::int32_t pontos) {
  FHeight = static_cast<std::int32_t>(
      -ArredondaLonge(static_cast<long double>(pontos) * FPixelsPerInch / 72));
}

void TloCodigosControleImpressora::Assign(const TPersistent& origem) {
  auto* o = dynamic_cast<const TloCodigosControleImpressora*>(&origem);
  if (o == nullptr) throw EErro("Invalid class typecast");
  *this = *o;
}

TloLayout::TloLayout(TComponent* owner) : TComponent(owner) {
  ValoresVariaveis.CaseSensitive = false;
}

TloLayout* LayoutDoItem(const TItemLayout& item) {
  TComponent* sessao = item.Owner();
  // Two owner steps lead from item to section to layout; a missing owner, or one that is not a
  // TloLayout, gives null.
  return sessao ? dynamic_cast<TloLayout*>(sessao->Owner()) : nullptr;
}

}  // namespace quadrel
