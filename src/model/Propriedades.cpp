/*
 * Keeps one property table per class, keyed by the object's dynamic type_info, filled from
 * TabelasDoModelo on first use and replaced or extended by RegistraPropriedades. Each table holds
 * the descriptors in declared order, a name-sorted pointer list and an open-addressing hash index,
 * and all name matching ignores ASCII case. ResolveCaminho walks a dotted path through sub-object
 * properties, and LeValor and GravaValor call the descriptor's function pointers. Writes check
 * their values through the campos helpers. The remaining functions give enumeration and set types
 * their member names, where a member's index is its value.
 */
#include "model/Propriedades.h"

#include <algorithm>
#include <memory>
#include <typeindex>

#include "model/Layout.h"
#include "model/PropriedadesCampos.h"
#include "util/Erro.h"

namespace quadrel {

// Built-in tables, defined with the classes' descriptors.
std::vector<std::pair<const std::type_info*, std::vector<TPropriedade>>> TabelasDoModelo();

namespace {

using enum TTipoPropriedade;

// Only ASCII capitals are lowered; every other byte, including those above 127, is kept, so
// accented letters must match exactly.
char Minuscula(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

// Case-insensitive (ASCII) three-way comparison; property and member names are ASCII.
int ComparaNome(std::string_view a, std::string_view b) {
  // Compares the lowered bytes as unsigned up to the shorter length; when one name is a prefix of
  // the other, the shorter sorts first. So "Tag" against "tagx" gives -1, and "TAG" against "tag"
  // gives 0.
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const char x = Minuscula(a[i]), y = Minuscula(b[i]);
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// Case-insensitive (ASCII) hash of a name, for the table's buckets.
std::size_t HashNome(std::string_view nome) {
  // XORs each lowered byte into the state and then multiplies it; lowering here puts names that
  // ComparaNome calls equal into the same bucket.
  std::size_t h = 14695981039346656037ull;
  for (char c : nome) h = (h ^ static_cast<unsigned char>(Minuscula(c))) * 1099511628211ull;
  return h;
}

struct TTabela {
  struct TChave {
    std::string_view Nome;  // measured once: lookups run per path segment of every file line
    const TPropriedade* Propriedade;
  };
  // Lista owns the descriptors, and PorNome and Baldes point into it, so Lista must not grow or be
  // reassigned after construction.
  std::vector<TPropriedade> Lista;
  std::vector<const TPropriedade*> PorNome;
  // Open addressing, at most half full: a file line's names are found without a sorted search's
  // string comparisons.
  std::vector<TChave> Baldes;

  explicit TTabela(std::vector<TPropriedade> lista) : Lista(std::move(lista)) {
    for (const TPropriedade& p : Lista) PorNome.push_back(&p);
    std::sort(PorNome.begin(), PorNome.end(), [](const TPropriedade* a, const TPropriedade* b) {
      return ComparaNome(a->Nome, b->Nome) < 0;
    });
    // The bucket count is a power of two, at least 8 and at least twice the property count: 5
    // properties give 16, and 3 give 8. The power of two lets & (n - 1) stand in for a modulo, and
    // the free slots guarantee that every probe ends.
    std::size_t n = 8;
    while (n < 2 * PorNome.size()) n *= 2;
    Baldes.assign(n, TChave{{}, nullptr});
    for (const TPropriedade* p : PorNome) {
      std::size_t i = HashNome(p->Nome) & (n - 1);
      // Linear probing: an occupied slot holding a different name moves the search to the next
      // slot, wrapping at n.
      while (Baldes[i].Propriedade != nullptr) {
        if (ComparaNome(Baldes[i].Nome, p->Nome) == 0) break;  // the first of a name wins
        i = (i + 1) & (n - 1);
      }
      if (Baldes[i].Propriedade == nullptr) Baldes[i] = {p->Nome, p};
    }
  }

  const TPropriedade* Procura(std::string_view nome) const {
    const std::size_t mascara = Baldes.size() - 1;
    // The probe stops at the first empty slot, which exists because the table is at most half
    // full; the length test skips the character comparison for names of another size.
    for (std::size_t i = HashNome(nome) & mascara; Baldes[i].Propriedade != nullptr;
         i = (i + 1) & mascara)
      if (Baldes[i].Nome.size() == nome.size() && ComparaNome(Baldes[i].Nome, nome) == 0)
        return Baldes[i].Propriedade;
    return nullptr;
  }
};

// Built once, on the first call to Registro, pairing each class's type_info with its table in the
// order TabelasDoModelo gives.
struct TRegistro {
  std::vector<std::pair<const std::type_info*, std::unique_ptr<TTabela>>> Tabelas;

  TRegistro() {
    for (auto& [classe, lista] : TabelasDoModelo())
      Tabelas.emplace_back(classe, std::make_unique<TTabela>(std::move(lista)));
  }
};

TRegistro& Registro() {
  static TRegistro registro;
  return registro;
}

const TTabela* TabelaDe(const TPersistent& objeto) {
  // typeid on the polymorphic object gives its most-derived class, and only an exact match counts:
  // a derived class without a table of its own gets nullptr, not its base's table.
  const std::type_info& classe = typeid(objeto);
  const auto& tabelas = Registro().Tabelas;
  // One type_info object per class is the rule in one program; comparing addresses first avoids
  // comparing mangled names on every lookup.
  for (const auto& [c, tabela] : tabelas)
    if (c == &classe) return tabela.get();
  for (const auto& [c, tabela] : tabelas)
    if (*c == classe) return tabela.get();
  return nullptr;
}

[[noreturn]] void ValorInvalido() {
  throw EErro(kMensagemValorInvalido);
}

std::string TextoDasLinhas(const TStringList& lista) {
  std::string texto;
  // Every line gets a CR LF, the last one included; an empty list gives an empty text.
  for (const std::string& linha : lista.Linhas) texto += linha + "\r\n";
  return texto;
}

// Splits on CR LF, a lone CR or a lone LF, and a final terminator adds no empty line, so ["a", ""]
// becomes "a\r\n\r\n" and reads back as ["a", ""]. LF followed by CR counts as two breaks:
// "a\n\rb" gives "a", "" and "b".
void LinhasDoTexto(TStringList& lista, const std::string& texto) {
  lista.Clear();
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    std::size_t fim = texto.find_first_of("\r\n", inicio);
    if (fim == std::string::npos) fim = texto.size();
    lista.Add(texto.substr(inicio, fim - inicio));
    if (fim < texto.size() && texto[fim] == '\r') ++fim;
    if (fim < texto.size() && texto[fim] == '\n') ++fim;
    inicio = fim;
  }
}

// Built once and kept outside every class table; ResolveCaminho reaches it only through its
// fallback for string lists.
const TPropriedade& PropriedadeStrings() {
  static const TPropriedade p = [] {
    TPropriedade s{"Strings", tpLinhas};
    s.Le = [](const TPersistent& o) -> TValorPropriedade {
      return TextoDasLinhas(static_cast<const TStringList&>(o));
    };
    s.Grava = [](TPersistent& o, const TValorPropriedade& v) {
      LinhasDoTexto(static_cast<TStringList&>(o), campos::ValorTexto(v));
    };
    s.Objeto = [](TPersistent& o) { return &o; };
    return s;
  }();
  return p;
}

}  // namespace

namespace campos {

// Only int64 values pass. Integers and colours keep the low 32 bits read as signed (0xFFFFFFFF
// gives -1, 0x100000005 gives 5), and bytes and charsets keep the low 8 bits (300 gives 44, -1
// gives 255). Enumerations and Booleans must lie in 0..members-1, and a set mask may use only bits
// below the member count: with 4 members, 15 passes and 16 fails. A null info counts as 0 members.
// Other kinds throw.
std::int64_t ValorOrdinal(const TValorPropriedade& v, TTipoPropriedade tipo,
                          const TInfoTipo* info) {
  const std::int64_t* i = std::get_if<std::int64_t>(&v);
  if (i == nullptr) ValorInvalido();
  const std::int64_t membros = info ? static_cast<std::int64_t>(info->Membros.size()) : 0;
  switch (tipo) {
    case tpInteiro:
    case tpCor:
      return static_cast<std::int32_t>(static_cast<std::uint32_t>(*i));
    case tpByte:
    case tpCharset:
      return static_cast<std::uint8_t>(*i);
    case tpBooleano:
    case tpEnumeracao:
      if (*i < 0 || *i >= membros) ValorInvalido();
      return *i;
    case tpConjunto:
      if (*i < 0 || (*i >> membros) != 0) ValorInvalido();
      return *i;
    default:
      ValorInvalido();
  }
}

// Floating-point properties accept a long double or an integer converted to long double; a string
// fails.
long double ValorReal(const TValorPropriedade& v) {
  if (const long double* r = std::get_if<long double>(&v)) return *r;
  if (const std::int64_t* i = std::get_if<std::int64_t>(&v)) return static_cast<long double>(*i);
  ValorInvalido();
}

// The reference points into v, so it stays valid only while v lives.
const std::string& ValorTexto(const TValorPropriedade& v) {
  const std::string* s = std::get_if<std::string>(&v);
  if (s == nullptr) ValorInvalido();
  return *s;
}

}  // namespace campos

// Returns a reference into the registry, and a later RegistraPropriedades for the same class
// destroys the table it refers to. Classes without a table get one shared empty list.
const std::vector<TPropriedade>& PropriedadesDe(const TPersistent& objeto) {
  static const std::vector<TPropriedade> nenhuma;
  const TTabela* tabela = TabelaDe(objeto);
  return tabela ? tabela->Lista : nenhuma;
}

// Returns a copy of the sorted pointer list; the descriptors it points to still belong to the
// class's table.
std::vector<const TPropriedade*> PropriedadesPorNome(const TPersistent& objeto) {
  const TTabela* tabela = TabelaDe(objeto);
  return tabela ? tabela->PorNome : std::vector<const TPropriedade*>{};
}

const TPropriedade* ProcuraPropriedade(const TPersistent& objeto, std::string_view nome) {
  const TTabela* tabela = TabelaDe(objeto);
  return tabela ? tabela->Procura(nome) : nullptr;
}

// Splits the path at each dot and looks each segment up in the current object's own table. For
// "Texto.Fonte.Name", Texto and Fonte must be sub-object or string-list properties, and the walk
// stops at Name.
TAlvoPropriedade ResolveCaminho(TPersistent& raiz, std::string_view caminho) {
  TPersistent* objeto = &raiz;
  for (;;) {
    const std::size_t ponto = caminho.find('.');
    const std::string_view nome = caminho.substr(0, ponto);
    const bool ultimo = ponto == std::string_view::npos;
    // A string list publishes nothing, so its Strings is looked at only when the table fails.
    const TPropriedade* p = ProcuraPropriedade(*objeto, nome);
    // dynamic_cast also accepts classes derived from TStringList, and this fallback is tried only
    // after the table lookup has failed.
    if (p == nullptr && ComparaNome(nome, "Strings") == 0 &&
        dynamic_cast<TStringList*>(objeto) != nullptr)
      p = &PropriedadeStrings();
    if (p == nullptr) throw EErro("Property " + std::string(nome) + " does not exist");
    if (ultimo) return {objeto, p};
    // A path may pass only through sub-objects and string lists; any further segment after another
    // kind, tpLinhas included, throws.
    if (p->Tipo != tpSubObjeto && p->Tipo != tpStringList) throw EErro("Invalid property path");
    objeto = p->Objeto(*objeto);
    caminho.remove_prefix(ponto + 1);
  }
}

TValorPropriedade LeValor(const TPersistent& objeto, const TPropriedade& p) {
  // Sub-object and string-list descriptors have no Le or Grava, so reading or writing them as a
  // whole fails here with the invalid-value error.
  if (p.Le == nullptr) ValorInvalido();
  return p.Le(objeto);
}

void GravaValor(TPersistent& objeto, const TPropriedade& p, const TValorPropriedade& v) {
  if (p.Grava == nullptr) ValorInvalido();
  p.Grava(objeto, v);
}

TValorPropriedade LePropriedade(TPersistent& raiz, std::string_view caminho) {
  const TAlvoPropriedade alvo = ResolveCaminho(raiz, caminho);
  return LeValor(*alvo.Objeto, *alvo.Propriedade);
}

void GravaPropriedade(TPersistent& raiz, std::string_view caminho, const TValorPropriedade& v) {
  const TAlvoPropriedade alvo = ResolveCaminho(raiz, caminho);
  GravaValor(*alvo.Objeto, *alvo.Propriedade, v);
}

// The new table is built before the registry is searched, so a throw while building leaves the
// registry unchanged. Calling Registro loads the built-in tables first, so a built-in class can be
// replaced too. Matching uses type_info equality, and replacing destroys the previous table along
// with every descriptor pointer taken from it.
void RegistraPropriedades(const std::type_info& classe, std::vector<TPropriedade> tabela) {
  auto nova = std::make_unique<TTabela>(std::move(tabela));
  for (auto& [c, t] : Registro().Tabelas)
    if (*c == classe) {
      t = std::move(nova);
      return;
    }
  Registro().Tabelas.emplace_back(&classe, std::move(nova));
}

std::vector<TPropriedade> PropriedadesComponente() {
  using namespace campos;
  // Name can be read and written through SetName but is marked as not stored; Tag is a plain field
  // with a default of 0.
  TPropriedade nome = Acessor<&TComponent::Name, &TComponent::SetName, tpString>("Name");
  nome.Armazenada = false;
  TPropriedade tag = CampoComPadrao<&TComponent::Tag, tpInteiro>("Tag", 0);
  return {nome, tag};
}

// Members -----------------------------------------------------------------------------------

int ProcuraMembro(const TInfoTipo& tipo, std::string_view nome) {
  // Searches linearly and ignores case; the first matching member wins.
  for (std::size_t i = 0; i < tipo.Membros.size(); ++i)
    if (ComparaNome(tipo.Membros[i], nome) == 0) return static_cast<int>(i);
  return -1;
}

std::string NomeMembro(const TInfoTipo& tipo, std::int64_t valor) {
  // A value with no member comes back as its decimal text, so 7 gives "7" and -1 gives "-1".
  if (valor >= 0 && valor < static_cast<std::int64_t>(tipo.Membros.size()))
    return tipo.Membros[static_cast<std::size_t>(valor)];
  return std::to_string(valor);
}

std::string TextoConjunto(const TInfoTipo& tipo, std::int64_t mascara) {
  std::string texto = "[";
  // Bit i names member i, and bits at or above the member count, as well as members past 63, are
  // ignored. For TFontStyles, mask 5 gives "[fsBold, fsUnderline]" and 0 gives "[]".
  for (std::size_t i = 0; i < tipo.Membros.size() && i < 63; ++i) {
    if ((mascara >> i & 1) == 0) continue;
    if (texto.size() > 1) texto += ", ";
    texto += tipo.Membros[i];
  }
  return texto + "]";
}

const TInfoTipo& InfoTAlignment() {
  static const TInfoTipo t{"TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"}};
  return t;
}

const TInfoTipo& InfoTFontStyle() {
  static const TInfoTipo t{"TFontStyle", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}};
  return t;
}

const TInfoTipo& InfoTFontStyles() {
  // Copies the members of TFontStyle, so the set's bits follow that enumeration's order.
  static const TInfoTipo t{"TFontStyles", InfoTFontStyle().Membros};
  return t;
}

const TInfoTipo& InfoTFontPitch() {
  static const TInfoTipo t{"TFontPitch", {"fpDefault", "fpVariable", "fpFixed"}};
  return t;
}

const TInfoTipo& InfoTPenStyle() {
  static const TInfoTipo t{
      "TPenStyle",
      {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"}};
  return t;
}

const TInfoTipo& InfoTloTipoRelatorio() {
  static const TInfoTipo t{"TloTipoRelatorio", {"trGrafico", "trMatricial", "trMatricialFita"}};
  return t;
}

const TInfoTipo& InfoTXaTipoPapel() {
  // Each name's index is its paper value, in the same order as kPapeis in Papel.cpp.
  static const TInfoTipo t{"TXaTipoPapel",
                           {"A3",          "A4",      "A4Small",     "A5",
                            "B4",          "B5",      "CSheet",      "Custom",
                            "DSheet",      "Env10",   "Env11",       "Env12",
                            "Env14",       "EnvB4",   "EnvB5",       "EnvB6",
                            "EnvC3",       "EnvC4",   "EnvC5",       "EnvC6",
                            "EnvC65",      "EnvDL",   "EnvItaly",    "EnvMonarch",
                            "EnvPersonal", "ESheet",  "Executive",   "FanfoldStdGerman",
                            "FanfoldUS",   "Folio",   "ISOB4",       "Ledger",
                            "Legal",       "Letter",  "LetterSmall", "Note",
                            "ps10X14",     "ps11X17", "Quarto",      "Statement",
                            "Tabloid"}};
  return t;
}

const TInfoTipo& InfoTXaOrientacao() {
  static const TInfoTipo t{"TXaOrientacao", {"poRetrato", "poPaisagem"}};
  return t;
}

const TInfoTipo& InfoTloAlinhamentoVertical() {
  static const TInfoTipo t{"TloAlinhamentoVertical", {"avCentro", "avSuperior", "avInferior"}};
  return t;
}

const TInfoTipo& InfoTloTamanhoFonteRAW() {
  static const TInfoTipo t{
      "TloTamanhoFonteRAW",
      {"tf10cpi", "tf12cpi", "tf16cpi", "tf17cpi", "tf20cpi", "tf5cpi", "tf6cpi"}};
  return t;
}

const TInfoTipo& InfoTloTipoSaltoLinha() {
  static const TInfoTipo t{"TloTipoSaltoLinha", {"tsLinha", "tsPolegada"}};
  return t;
}

const TInfoTipo& InfoBoolean() {
  // False is 0 and True is 1, so tpBooleano writes accept only those two values.
  static const TInfoTipo t{"Boolean", {"False", "True"}};
  return t;
}

}  // namespace quadrel
