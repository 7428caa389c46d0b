#pragma once
// Published properties: one table per class, in declared order, read and written by name and by
// dotted path. The layout file writes and reads through it; the inspector lists and edits
// through it.
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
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
  tpLinhas,      // the Strings of a string list: the target object is the TStringList itself;
                 // read and written as one text, lines separated by CR LF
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
  // Goes through the class's own setter (paper rules, name rules, font name rules) and checks
  // the value as GravaValor describes; null for sub-objects and string lists.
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

// Typed access to one property of an object already reached. A sub-object as a whole cannot be
// read or written, and a value of the wrong kind or outside an enumeration or set fails; both
// with "Invalid property value". Integers and colours keep the low 32 bits, bytes and charsets
// the low 8 bits; floating-point properties also take integers.
TValorPropriedade LeValor(const TPersistent& objeto, const TPropriedade& p);
void GravaValor(TPersistent& objeto, const TPropriedade& p, const TValorPropriedade& v);

// The published properties every component starts with (Name, Tag), for classes outside this
// folder that register their own table.
std::vector<TPropriedade> PropriedadesComponente();
// Gives a class its table (declared order); replaces an earlier table of the same class.
void RegistraPropriedades(const std::type_info& classe, std::vector<TPropriedade> tabela);

// Member name of an enumeration value or a set's text ("[fsBold, fsItalic]").
std::string NomeMembro(const TInfoTipo& tipo, std::int64_t valor);
std::string TextoConjunto(const TInfoTipo& tipo, std::int64_t mascara);

// The member of that name, without regard to case; -1 when there is none.
int ProcuraMembro(const TInfoTipo& tipo, std::string_view nome);

// The type tables the renderer and tools need by name.
const TInfoTipo& InfoTAlignment();
const TInfoTipo& InfoTFontStyle();
const TInfoTipo& InfoTFontStyles();  // set of TFontStyle
const TInfoTipo& InfoTFontPitch();
const TInfoTipo& InfoTPenStyle();
const TInfoTipo& InfoTloTipoRelatorio();
const TInfoTipo& InfoTXaTipoPapel();
const TInfoTipo& InfoTXaOrientacao();
const TInfoTipo& InfoTloAlinhamentoVertical();
const TInfoTipo& InfoTloTamanhoFonteRAW();
const TInfoTipo& InfoTloTipoSaltoLinha();
const TInfoTipo& InfoBoolean();

}  // namespace quadrel
