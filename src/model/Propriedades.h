#pragma once
// Published properties: one table per class, in declared order, read and written by name and by
// dotted path. The layout file writes and reads through it; the inspector lists and edits
// through it.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/Componente.h"

namespace quadrel {

enum class TTipoPropriedade : std::uint8_t {
  tpInteiro,     // 32-bit signed (Tag, CaracterInicial, Espessura, TFont.Height, TFont.Size)
  tpByte,        // 0..255 (EntreLinhasDiv); a write keeps the low 8 bits
  tpCor,         // TColor
  tpCharset,     // TFontCharset
  tpEnumeracao,  // one member of InfoTipo
  tpBooleano,    // False, True
  tpConjunto,    // bit mask over the members of InfoTipo
  tpDouble,      // 64-bit floating point
  tpExtended,    // long double (AnguloTexto)
  tpString,      // Windows-1252 text
  tpSubObjeto,   // TPersistent held by the property (TloPosicao, TFont, ...)
  tpStringList,  // TStringList held by the property
};

// Names of an enumeration's members (or of a set's element type), in value order.
struct TInfoTipo {
  const char* Nome;  // "TAlignment", "TFontStyles", ...
  std::vector<const char*> Membros;
};

// Ordinal types (integers, enumerations, Booleans, sets, colours, charsets) travel as int64;
// floating point as long double; strings as std::string.
using TValorPropriedade = std::variant<std::int64_t, long double, std::string>;

struct TPropriedade {
  const char* Nome;
  TTipoPropriedade Tipo;
  const TInfoTipo* InfoTipo = nullptr;  // enumerations, Booleans and sets
  bool TemPadrao = false;               // a declared default exists
  std::int64_t Padrao = 0;              // the declared default (ordinal types only)
  bool Armazenada = true;               // false: never written to files (Name, TFont.Size)
  TValorPropriedade (*Le)(const TPersistent&) = nullptr;
  // Goes through the class's own setter (paper rules, name rules, font name rules).
  void (*Grava)(TPersistent&, const TValorPropriedade&) = nullptr;
  // Sub-objects and string lists: the object the property holds.
  TPersistent* (*Objeto)(TPersistent&) = nullptr;
};

// The published properties of the object's class, in declared order.
const std::vector<TPropriedade>& PropriedadesDe(const TPersistent& objeto);
// The same, sorted by name without regard to case (the inspector's order).
std::vector<const TPropriedade*> PropriedadesPorNome(const TPersistent& objeto);
// A property of the object's own class by name, without regard to case; null when absent.
const TPropriedade* ProcuraPropriedade(const TPersistent& objeto, std::string_view nome);

// Where a dotted path ("Texto.Fonte.Name") leads: the object that holds the last property and
// the property itself. Throws EErro when a name is missing or an inner name is no sub-object.
struct TAlvoPropriedade {
  TPersistent* Objeto;
  const TPropriedade* Propriedade;
};
TAlvoPropriedade ResolveCaminho(TPersistent& raiz, std::string_view caminho);

// Typed access by dotted path.
TValorPropriedade LePropriedade(TPersistent& raiz, std::string_view caminho);
void GravaPropriedade(TPersistent& raiz, std::string_view caminho, const TValorPropriedade& v);

// Member name of an enumeration value or a set's text ("[fsBold, fsItalic]").
std::string NomeMembro(const TInfoTipo& tipo, std::int64_t valor);
std::string TextoConjunto(const TInfoTipo& tipo, std::int64_t mascara);

// The type tables the renderer and tools need by name.
const TInfoTipo& InfoTAlignment();
const TInfoTipo& InfoTFontStyle();

}  // namespace quadrel
