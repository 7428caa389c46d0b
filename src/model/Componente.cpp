/*
 * Keeps each owner's children in a list and, alongside it, an index of names upper-cased in ASCII.
 * SetName, InsertComponent and RemoveComponent update both together, and the owner's destructor
 * frees whatever children are still listed.
 */
#include "model/Componente.h"

#include <algorithm>
#include <iterator>

#include "util/Texto.h"

namespace quadrel {

TComponent::TComponent(TComponent* owner) {
  if (owner != nullptr) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  while (!FComponents.empty()) delete FComponents.back();  // each child leaves the list itself
  if (FOwner != nullptr) FOwner->RemoveComponent(this);
}

bool EhIdentificador(const std::string& s) {
  if (s.empty()) return false;
  auto letra = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  if (!letra(s[0])) return false;
  return std::all_of(s.begin() + 1, s.end(),
                     [&](char c) { return letra(c) || (c >= '0' && c <= '9'); });
}

void TComponent::ValidaNomeUnico(const TComponent* componente, const std::string& nome) const {
  if (nome.empty()) return;
  // The key is upper-cased, so "Item1" and "ITEM1" collide. A component never collides with
  // itself, which lets a name change only in case.
  auto it = FPorNome.find(MaiusculasAscii(nome));
  if (it != FPorNome.end() && it->second != componente)
    throw EErro("A component named " + nome + " already exists");
}

void TComponent::SetName(const std::string& nome) {
  // A name that differs only in case does not return here; it passes on and is re-indexed under
  // the same key.
  if (nome == FName) return;
  if (!nome.empty() && !EhIdentificador(nome))
    throw EErro("''" + nome + "'' is not a valid component name");
  if (FOwner != nullptr) {
    // Validation comes before the index is touched, so a refused name leaves the owner's index and
    // FName unchanged.
    FOwner->ValidaNomeUnico(this, nome);
    if (!FName.empty()) FOwner->FPorNome.erase(MaiusculasAscii(FName));
    if (!nome.empty()) FOwner->FPorNome[MaiusculasAscii(nome)] = this;
  }
  FName = nome;
}

void TComponent::RemoveComponent(TComponent* filho) {
  // From the back: the destructor frees the last component first.
  auto it = std::find(FComponents.rbegin(), FComponents.rend(), filho);
  if (it == FComponents.rend()) return;
  FComponents.erase(std::next(it).base());
  if (!filho->FName.empty()) {
    auto nome = FPorNome.find(MaiusculasAscii(filho->FName));
    // The entry is erased only when it points to this child, so a sibling's entry under the same
    // key survives.
    if (nome != FPorNome.end() && nome->second == filho) FPorNome.erase(nome);
  }
  filho->FOwner = nullptr;
}

void TComponent::InsertComponent(TComponent* filho) {
  if (filho->FOwner == this) return;
  InsertComponent(filho, ComponentCount());
}

int TComponent::IndexOfComponent(const TComponent* filho) const {
  auto it = std::find(FComponents.begin(), FComponents.end(), filho);
  return it == FComponents.end() ? -1 : static_cast<int>(it - FComponents.begin());
}

void TComponent::InsertComponent(TComponent* filho, int indice) {
  // A child already here is taken out first, so it ends up in the list once, at the new place.
  if (filho->FOwner == this) RemoveComponent(filho);
  ValidaNomeUnico(filho, filho->FName);
  // A component has one owner: two lists holding it would free it twice.
  if (filho->FOwner != nullptr) filho->FOwner->RemoveComponent(filho);
  // The clamp uses the count after any removal, so an index of ComponentCount appends.
  indice = std::clamp(indice, 0, ComponentCount());
  FComponents.insert(FComponents.begin() + indice, filho);
  if (!filho->FName.empty()) FPorNome[MaiusculasAscii(filho->FName)] = filho;
  filho->FOwner = this;
}

}  // namespace quadrel
