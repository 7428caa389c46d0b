#include "designer/EstadoObjeto.h"

#include "model/Layout.h"

namespace quadrel {

namespace {

// The same walk reads and writes, so the values need no names: the tables are fixed per class.
template <typename Visita>
void Percorre(TPersistent& objeto, Visita&& visita) {
  for (const TPropriedade& p : PropriedadesDe(objeto)) {
    if (!p.Armazenada) continue;  // Name and the derived font size
    if (p.Tipo == TTipoPropriedade::tpSubObjeto) {
      Percorre(*p.Objeto(objeto), visita);
    } else {
      visita(objeto, p);
    }
  }
}

}  // namespace

TEstadoObjeto TEstadoObjeto::De(const TPersistent& objeto) {
  TEstadoObjeto estado;
  // The walk only reads here.
  Percorre(const_cast<TPersistent&>(objeto), [&](TPersistent& o, const TPropriedade& p) {
    if (p.Tipo == TTipoPropriedade::tpStringList)
      estado.FValores.emplace_back(static_cast<const TStringList*>(p.Objeto(o))->Linhas);
    else
      estado.FValores.emplace_back(LeValor(o, p));
  });
  if (const auto* layout = dynamic_cast<const TloLayout*>(&objeto))
    estado.FPapel = TPapel{layout->Papel(), layout->Orientacao(), layout->PagAlturaMM(),
                           layout->PagLarguraMM()};
  return estado;
}

void TEstadoObjeto::Restaura(TPersistent& objeto) const {
  std::size_t i = 0;
  Percorre(objeto, [&](TPersistent& o, const TPropriedade& p) {
    const TValor& valor = FValores.at(i++);
    if (p.Tipo == TTipoPropriedade::tpStringList) {
      static_cast<TStringList*>(p.Objeto(o))->Linhas = std::get<std::vector<std::string>>(valor);
      return;
    }
    const auto& v = std::get<TValorPropriedade>(valor);
    if (LeValor(o, p) != v) GravaValor(o, p, v);
  });
  // The setters above ran the paper rules; the sizes the state holds are the ones to keep.
  if (auto* layout = dynamic_cast<TloLayout*>(&objeto); layout != nullptr && FPapel)
    layout->RestauraPapel(FPapel->Papel, FPapel->Orientacao, FPapel->AlturaMM, FPapel->LarguraMM);
}

}  // namespace quadrel
