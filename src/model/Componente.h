#pragma once
// Components own other components in creation order; sub-objects (TPersistent) belong to the
// one property that holds them.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "util/Erro.h"

namespace quadrel {

class TPersistent {
 public:
  virtual ~TPersistent() = default;
  virtual const char* NomeClasse() const = 0;
};

class TComponent : public TPersistent {
 public:
  // Appends the new component to its owner's list (owner may be null).
  explicit TComponent(TComponent* owner);
  // Destroys the owned components, last first, then leaves the owner's list.
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const std::string& Name() const { return FName; }
  // Empty or an identifier, unique among the owner's components regardless of case.
  void SetName(const std::string& nome);

  std::int32_t Tag = 0;

  TComponent* Owner() const { return FOwner; }
  int ComponentCount() const { return static_cast<int>(FComponents.size()); }
  TComponent* Components(int indice) const { return FComponents.at(indice); }

  // Takes a child out of the list without freeing it (the caller frees it).
  void RemoveComponent(TComponent* filho);
  // Appends a component, taking it from its previous owner; fails like SetName when a sibling
  // already has its name.
  void InsertComponent(TComponent* filho);
  // The same at a place in the list (clamped to its ends), so an undone removal puts a component
  // back where it was; a component already owned here moves to that place.
  void InsertComponent(TComponent* filho, int indice);
  // The place of a component in the list, -1 when it is not owned here.
  int IndexOfComponent(const TComponent* filho) const;

 private:
  void ValidaNomeUnico(const TComponent* componente, const std::string& nome) const;

  std::string FName;
  TComponent* FOwner = nullptr;
  std::vector<TComponent*> FComponents;
  // Owned components by upper-cased name, so name checks stay constant-time on large sections.
  std::unordered_map<std::string, TComponent*> FPorNome;
};

bool EhIdentificador(const std::string& s);

}  // namespace quadrel
