#pragma once
// The published state of one layout object (its properties and their sub-objects, not the
// components it owns), taken as values so an undone edit can put it back exactly.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/Propriedades.h"
#include "model/Tipos.h"

namespace quadrel {

class TEstadoObjeto {
 public:
  // Every stored property in declared order, sub-objects walked in place; string lists whole.
  static TEstadoObjeto De(const TPersistent& objeto);
  // Writes back the values that differ, through the class's setters; a layout's paper set-up is
  // then put back as it was, past the paper rules.
  void Restaura(TPersistent& objeto) const;

  bool operator==(const TEstadoObjeto& outro) const = default;

 private:
  using TValor = std::variant<TValorPropriedade, std::vector<std::string>>;
  std::vector<TValor> FValores;
  struct TPapel {
    TXaTipoPapel Papel;
    TXaOrientacao Orientacao;
    double AlturaMM, LarguraMM;
    bool operator==(const TPapel&) const = default;
  };
  std::optional<TPapel> FPapel;  // layouts only
};

}  // namespace quadrel
