#include "model/Componente.h"

#include <strings.h>
#include <algorithm>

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
  for (TComponent* irmao : FComponents)
    if (irmao != componente && strcasecmp(irmao->FName.c_str(), nome.c_str()) == 0)
      throw EErro("A component named " + nome + " already exists");
}

void TComponent::SetName(const std::string& nome) {
  if (nome == FName) return;
  if (!nome.empty() && !EhIdentificador(nome))
    throw EErro("''" + nome + "'' is not a valid component name");
  if (FOwner != nullptr) FOwner->ValidaNomeUnico(this, nome);
  FName = nome;
}

void TComponent::RemoveComponent(TComponent* filho) {
  auto it = std::find(FComponents.begin(), FComponents.end(), filho);
  if (it == FComponents.end()) return;
  FComponents.erase(it);
  filho->FOwner = nullptr;
}

void TComponent::InsertComponent(TComponent* filho) {
  if (filho->FOwner == this) return;
  ValidaNomeUnico(filho, filho->FName);
  // A component has one owner: two lists holding it would free it twice.
  if (filho->FOwner != nullptr) filho->FOwner->RemoveComponent(filho);
  FComponents.push_back(filho);
  filho->FOwner = this;
}

}  // namespace quadrel
