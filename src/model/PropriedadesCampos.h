#pragma once
// Building blocks for property tables: a descriptor from a data member or from a getter/setter
// pair, so every table states only names, kinds and defaults.
#include <string>
#include <type_traits>

#include "model/Propriedades.h"

namespace quadrel::campos {

// The value of a write, checked against the property's kind (see GravaValor).
std::int64_t ValorOrdinal(const TValorPropriedade& v, TTipoPropriedade tipo, const TInfoTipo* info);
long double ValorReal(const TValorPropriedade& v);
const std::string& ValorTexto(const TValorPropriedade& v);

template <class T>
struct TMembro;
template <class C, class V>
struct TMembro<V C::*> {
  using Classe = C;
  using Valor = V;
};

template <class T>
struct TLeitor;
template <class C, class V>
struct TLeitor<V (C::*)() const> {
  using Classe = C;
  using Valor = std::remove_cvref_t<V>;
};

using TFuncaoInfo = const TInfoTipo& (*)();

// Chosen by specialisation: comparing a function address with null is not a constant
// expression under the sanitizers.
template <TFuncaoInfo I>
struct TInfoDe {
  static const TInfoTipo* Obtem() { return &I(); }
};
template <>
struct TInfoDe<nullptr> {
  static const TInfoTipo* Obtem() { return nullptr; }
};

template <TFuncaoInfo I>
const TInfoTipo* InfoDe() {
  return TInfoDe<I>::Obtem();
}

template <class V>
TValorPropriedade ParaValor(const V& x) {
  if constexpr (std::is_same_v<V, std::string>)
    return x;
  else if constexpr (std::is_floating_point_v<V>)
    return static_cast<long double>(x);
  else
    return static_cast<std::int64_t>(x);
}

template <class V>
V DeValor(const TValorPropriedade& v, TTipoPropriedade tipo, const TInfoTipo* info) {
  if constexpr (std::is_same_v<V, std::string>)
    return ValorTexto(v);
  else if constexpr (std::is_floating_point_v<V>)
    return static_cast<V>(ValorReal(v));
  else
    return static_cast<V>(ValorOrdinal(v, tipo, info));
}

template <auto M>
TValorPropriedade LeCampo(const TPersistent& o) {
  using C = typename TMembro<decltype(M)>::Classe;
  return ParaValor(static_cast<const C&>(o).*M);
}

template <auto M, TTipoPropriedade K, TFuncaoInfo I>
void GravaCampo(TPersistent& o, const TValorPropriedade& v) {
  using D = TMembro<decltype(M)>;
  static_cast<typename D::Classe&>(o).*M = DeValor<typename D::Valor>(v, K, InfoDe<I>());
}

template <auto L>
TValorPropriedade LeAcessor(const TPersistent& o) {
  using C = typename TLeitor<decltype(L)>::Classe;
  return ParaValor((static_cast<const C&>(o).*L)());
}

template <auto L, auto G, TTipoPropriedade K, TFuncaoInfo I>
void GravaAcessor(TPersistent& o, const TValorPropriedade& v) {
  using D = TLeitor<decltype(L)>;
  (static_cast<typename D::Classe&>(o).*G)(DeValor<typename D::Valor>(v, K, InfoDe<I>()));
}

template <auto M>
TPersistent* ObjetoCampo(TPersistent& o) {
  using C = typename TMembro<decltype(M)>::Classe;
  return &(static_cast<C&>(o).*M);
}

// A plain field: a write stores the value and nothing else.
template <auto M, TTipoPropriedade K, TFuncaoInfo I = nullptr>
TPropriedade Campo(const char* nome) {
  TPropriedade p{nome, K};
  p.InfoTipo = InfoDe<I>();
  p.Le = &LeCampo<M>;
  p.Grava = &GravaCampo<M, K, I>;
  return p;
}

template <auto M, TTipoPropriedade K, TFuncaoInfo I = nullptr>
TPropriedade CampoComPadrao(const char* nome, std::int64_t padrao) {
  TPropriedade p = Campo<M, K, I>(nome);
  p.TemPadrao = true;
  p.Padrao = padrao;
  return p;
}

// A property read by a getter and written through the class's setter.
template <auto L, auto G, TTipoPropriedade K, TFuncaoInfo I = nullptr>
TPropriedade Acessor(const char* nome) {
  TPropriedade p{nome, K};
  p.InfoTipo = InfoDe<I>();
  p.Le = &LeAcessor<L>;
  p.Grava = &GravaAcessor<L, G, K, I>;
  return p;
}

// A sub-object (or string list) held by a data member.
template <auto M, TTipoPropriedade K = TTipoPropriedade::tpSubObjeto>
TPropriedade SubObjeto(const char* nome) {
  TPropriedade p{nome, K};
  p.Objeto = &ObjetoCampo<M>;
  return p;
}

}  // namespace quadrel::campos
