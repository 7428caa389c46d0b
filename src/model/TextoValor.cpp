/*
 * Turns ordinal values into names and decides whether a value is left out of a file or counts as
 * changed. Values are read through TPropriedade::Le and compared either with the declared default
 * or with the same property of a model object from ObjetoNovoIgual.
 */
#include "model/TextoValor.h"

#include <cstdio>

#include "model/Layout.h"
#include "model/NomesCores.h"

namespace quadrel {

using enum TTipoPropriedade;

// A colour or charset with no name, an enumeration without type info and any other ordinal fall
// back to the decimal number, e.g. colour 0x00123456 gives "1193046".
std::string TextoOrdinal(const TPropriedade& p, std::int64_t valor) {
  const char* nome = nullptr;
  switch (p.Tipo) {
    case tpCor:
      nome = NomeCor(static_cast<TColor>(valor));
      break;
    case tpCharset:
      nome = NomeCharset(static_cast<int>(valor));
      break;
    case tpBooleano:
      nome = valor != 0 ? "True" : "False";
      break;
    case tpEnumeracao:
      if (p.InfoTipo != nullptr) return NomeMembro(*p.InfoTipo, valor);
      break;
    case tpConjunto:
      return p.InfoTipo != nullptr ? TextoConjunto(*p.InfoTipo, valor) : "[]";
    default:
      break;
  }
  return nome != nullptr ? std::string(nome) : std::to_string(valor);
}

std::string TextoCor(TColor cor) {
  if (const char* nome = NomeCor(cor)) return nome;
  char texto[16];
  // Used only when the colour has no name: 0x00123456 gives "$00123456", and a system colour keeps
  // its high byte, as in "$FF000008".
  std::snprintf(texto, sizeof texto, "$%08X",
                static_cast<unsigned>(static_cast<std::uint32_t>(cor)));
  return texto;
}

bool IgualAoPadraoDeclarado(const TPropriedade& p, const TValorPropriedade& v) {
  const std::int64_t* n = std::get_if<std::int64_t>(&v);
  return p.TemPadrao && n != nullptr && *n == p.Padrao;
}

// The three objects are built on the first call and shared by every later one.
const TPersistent* ObjetoNovoIgual(const TPersistent& objeto) {
  static TloLayout layout(nullptr);
  static TloSessao sessao(nullptr);
  static TItemLayout item(nullptr);
  if (dynamic_cast<const TloLayout*>(&objeto)) return &layout;
  if (dynamic_cast<const TloSessao*>(&objeto)) return &sessao;
  if (dynamic_cast<const TItemLayout*>(&objeto)) return &item;
  return nullptr;
}

namespace {
bool Vazio(const TPropriedade& p, const TValorPropriedade& v) {
  switch (p.Tipo) {
    case tpDouble:
    case tpExtended:
      return std::get<long double>(v) == 0;
    case tpString:
    case tpLinhas:
      return std::get<std::string>(v).empty();
    default:
      return std::get<std::int64_t>(v) == 0;
  }
}
}  // namespace

bool ValorOmitido(const TPropriedade& p, const TValorPropriedade& v, const TPersistent* modelo) {
  switch (p.Tipo) {
    case tpDouble:
    case tpExtended:
    case tpString:
      // A zero or empty value is written when the model starts with another value, so that reading
      // the file does not bring that value back.
      return Vazio(p, v) && (modelo == nullptr || p.Le(*modelo) == v);
    case tpLinhas:
      return true;  // written as the list's Strings, not as a value of its own
    default:
      return IgualAoPadraoDeclarado(p, v);
  }
}

bool DifereDoPadrao(const TPropriedade& p, TPersistent& objeto, const TPersistent* modelo) {
  // A sub-object never differs itself; its own properties are judged through its class's table.
  if (p.Tipo == tpSubObjeto) return false;
  if (p.Tipo == tpStringList) {
    const auto* lista = dynamic_cast<const TStringList*>(p.Objeto(objeto));
    return lista != nullptr && !lista->Linhas.empty();
  }
  const TValorPropriedade v = p.Le(objeto);
  if (p.TemPadrao) return !IgualAoPadraoDeclarado(p, v);
  return modelo != nullptr ? p.Le(*modelo) != v : !Vazio(p, v);
}

}  // namespace quadrel
