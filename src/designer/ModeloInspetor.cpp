/*
 * Builds a tree of rows from one object's published properties and serves it to Qt views as a
 * two-column item model. Vincula resets the model and rebuilds the tree under FRaiz through
 * CriaFilhos, which recurses into sub-objects and adds one row per set member, while Acrescenta
 * decides which rows are visible. Only visible rows get a row number and reach Qt, and each
 * QModelIndex carries its TLinha pointer, so the tree may change only inside a model reset. Edits
 * go through setData or GravaFonte, which re-read every shown value afterwards and emit
 * ValorConfirmado or ValorRecusado.
 */
#include "designer/ModeloInspetor.h"

#include <QFont>
#include <vector>

#include "model/Layout.h"
#include "model/NomesCores.h"
#include "model/TextoValor.h"
#include "model/ValorDigitado.h"
#include "platform/qt/Plataforma.h"
#include "util/Erro.h"
#include "util/Texto.h"

namespace quadrel {

using enum TTipoPropriedade;

// One row of the tree. The root is an empty row with no property, and each row owns all its
// children, hidden ones included, through Filhas; Visiveis points into Filhas in the order Qt sees
// them.
struct TModeloInspetor::TLinha {
  TLinha* Pai = nullptr;
  int Nivel = -1;  // visible ancestors; the root row is -1
  int Indice = 0;  // place among the parent's visible rows
  std::string Nome;
  TPersistent* Objeto = nullptr;        // holds the property
  const TPersistent* Modelo = nullptr;  // the same object of a new instance, or null
  const TPropriedade* Propriedade = nullptr;
  int Bit = -1;  // a set member's row: the member
  bool Oculta = false;
  std::vector<std::unique_ptr<TLinha>> Filhas;
  std::vector<TLinha*> Visiveis;

  // The object a sub-object property's getter returns for this row's object; null for set-member
  // rows and for properties without a getter.
  TPersistent* SubObjeto() const {
    return Propriedade != nullptr && Propriedade->Objeto != nullptr && Bit < 0
               ? Propriedade->Objeto(*Objeto)
               : nullptr;
  }

  // No property means the root, with no editor; a set member always takes a list of Boolean names;
  // a sub-object is edited only when it is a TFont, through the font dialog; any type not listed
  // gets a text line.
  TEditorInspetor Editor() const {
    if (Propriedade == nullptr) return TEditorInspetor::eiNenhum;
    if (Bit >= 0) return TEditorInspetor::eiLista;
    switch (Propriedade->Tipo) {
      case tpSubObjeto:
        return dynamic_cast<TFont*>(SubObjeto()) ? TEditorInspetor::eiFonte
                                                 : TEditorInspetor::eiNenhum;
      case tpStringList:
        return TEditorInspetor::eiLinhas;
      case tpEnumeracao:
      case tpBooleano:
        return TEditorInspetor::eiLista;
      case tpCharset:
        return TEditorInspetor::eiCharset;
      case tpCor:
        return TEditorInspetor::eiCor;
      default:
        return TEditorInspetor::eiTexto;
    }
  }
};

namespace {

// std::get throws std::bad_variant_access when the value read is not an integer, so this is only
// for integer-valued properties such as sets.
std::int64_t Mascara(const TPropriedade& p, const TPersistent& objeto) {
  return std::get<std::int64_t>(LeValor(objeto, p));
}

// What a set member's bit is on a new object.
bool BitPadrao(const TPropriedade& p, const TPersistent* modelo, int bit) {
  // A declared default wins, then the model object's mask, then 0. Example: a default of 5 (binary
  // 101) gives bit 0 on, bit 1 off, bit 2 on.
  const std::int64_t padrao = p.TemPadrao ? p.Padrao : (modelo ? Mascara(p, *modelo) : 0);
  return (padrao >> bit & 1) != 0;
}

QStringList Lista(const std::vector<const char*>& nomes) {
  QStringList lista;
  for (const char* n : nomes) lista << QString::fromLatin1(n);
  return lista;
}

// The editor gets bare '\n' separators; setData turns them back into "\r\n" before writing.
QString LinhasQt(const TStringList& lista) {
  QStringList linhas;
  for (const std::string& l : lista.Linhas) linhas << TextoQt(l);
  return linhas.join(QLatin1Char('\n'));
}

}  // namespace

TModeloInspetor::TModeloInspetor(QObject* pai) : QAbstractItemModel(pai) {}

TModeloInspetor::~TModeloInspetor() = default;

void TModeloInspetor::Limpa() {
  Vincula(nullptr);
}

// Resetting the model drops every index into the old tree before FRaiz replaces it; the new
// instance from ObjetoNovoIgual is what the bold-font test compares against.
void TModeloInspetor::Vincula(TPersistent* objeto) {
  beginResetModel();
  FObjeto = objeto;
  FRaiz = std::make_unique<TLinha>();
  if (objeto != nullptr) CriaFilhos(*FRaiz, *objeto, ObjetoNovoIgual(*objeto));
  endResetModel();
}

// The row is appended before its own children, because Acrescenta gives it its Nivel, and the
// children's levels and the hide test depend on it.
void TModeloInspetor::CriaFilhos(TLinha& pai, TPersistent& objeto, const TPersistent* modelo) {
  for (const TPropriedade* p : PropriedadesPorNome(objeto)) {
    auto linha = std::make_unique<TLinha>();
    linha->Nome = p->Nome;
    linha->Objeto = &objeto;
    linha->Modelo = modelo;
    linha->Propriedade = p;
    // Taken before the move: moving the unique_ptr leaves the row at the same address, so the
    // reference stays good.
    TLinha& criada = *linha;
    Acrescenta(pai, std::move(linha));
    if (p->Tipo == tpSubObjeto) {
      // The sub-model is the same property read from the model object; the getter takes a
      // non-const object, hence the const_cast.
      const TPersistent* subModelo =
          modelo ? p->Objeto(const_cast<TPersistent&>(*modelo)) : nullptr;
      CriaFilhos(criada, *p->Objeto(objeto), subModelo);
    } else if (p->Tipo == tpConjunto && p->InfoTipo != nullptr) {
      // One row per member name, with Bit the member's position in the set; a set without type
      // info gets no member rows.
      for (std::size_t i = 0; i < p->InfoTipo->Membros.size(); ++i) {
        auto membro = std::make_unique<TLinha>();
        membro->Nome = p->InfoTipo->Membros[i];
        membro->Objeto = &objeto;
        membro->Modelo = modelo;
        membro->Propriedade = p;
        membro->Bit = static_cast<int>(i);
        Acrescenta(criada, std::move(membro));
      }
    }
  }
}

// A hidden row is still owned in Filhas but gets no Indice and no place in Visiveis, so Qt can
// reach neither it nor anything under it.
void TModeloInspetor::Acrescenta(TLinha& pai, std::unique_ptr<TLinha> linha) {
  linha->Pai = &pai;
  linha->Nivel = pai.Nivel + 1;
  Inspec1AfterItemCreate(*linha);
  if (!linha->Oculta) {
    linha->Indice = static_cast<int>(pai.Visiveis.size());
    pai.Visiveis.push_back(linha.get());
  }
  pai.Filhas.push_back(std::move(linha));
}

// "Name" is hidden only at level 0, so a "Name" row inside a category, such as a font's, stays
// shown.
void TModeloInspetor::Inspec1AfterItemCreate(TLinha& linha) const {
  if (linha.Nome == "Tag")
    linha.Oculta = true;
  else if (linha.Nome == "Name" && linha.Nivel == 0)
    linha.Oculta = true;
}

// Walks the visible tree with a stack and emits one dataChanged per parent, from its first visible
// child's name cell to its last one's value cell; subtrees of hidden rows are never reached.
void TModeloInspetor::AtualizaValores() {
  if (!FRaiz) return;
  std::vector<const TLinha*> pendentes{FRaiz.get()};
  while (!pendentes.empty()) {
    const TLinha* pai = pendentes.back();
    pendentes.pop_back();
    if (pai->Visiveis.empty()) continue;
    emit dataChanged(IndiceDe(pai->Visiveis.front(), ColunaNome),
                     IndiceDe(pai->Visiveis.back(), ColunaValor));
    for (const TLinha* f : pai->Visiveis) pendentes.push_back(f);
  }
}

// Indexes from another model or invalid ones give null; otherwise the pointer stored by
// createIndex.
TModeloInspetor::TLinha* TModeloInspetor::LinhaDe(const QModelIndex& indice) const {
  if (!indice.isValid() || indice.model() != this) return nullptr;
  return static_cast<TLinha*>(indice.internalPointer());
}

// The root maps to the invalid index, which Qt takes as the top of the tree; the row number is the
// place among the parent's visible rows.
QModelIndex TModeloInspetor::IndiceDe(const TLinha* linha, int coluna) const {
  if (linha == nullptr || linha == FRaiz.get()) return {};
  return createIndex(linha->Indice, coluna, const_cast<TLinha*>(linha));
}

QString TModeloInspetor::Nome(const QModelIndex& indice) const {
  const TLinha* l = LinhaDe(indice);
  return l ? QString::fromLatin1(l->Nome) : QString();
}

// Climbs to the root, putting each ancestor's name in front: a "Fonte" row under "Texto" gives
// "Texto.Fonte".
QString TModeloInspetor::NomeQualificado(const QModelIndex& indice) const {
  QString nome;
  for (const TLinha* l = LinhaDe(indice); l != nullptr && l != FRaiz.get(); l = l->Pai)
    nome = nome.isEmpty() ? QString::fromLatin1(l->Nome)
                          : QString::fromLatin1(l->Nome) + QLatin1Char('.') + nome;
  return nome;
}

// A row outside the parent's visible rows, or a column other than 0 or 1, gives the invalid index.
QModelIndex TModeloInspetor::index(int linha, int coluna, const QModelIndex& pai) const {
  const TLinha* p = pai.isValid() ? LinhaDe(pai) : FRaiz.get();
  if (p == nullptr || linha < 0 || linha >= static_cast<int>(p->Visiveis.size()) || coluna < 0 ||
      coluna > ColunaValor)
    return {};
  return createIndex(linha, coluna, p->Visiveis[static_cast<std::size_t>(linha)]);
}

// The parent is always indexed in the name column, as Qt expects of tree parents; top rows get the
// invalid index.
QModelIndex TModeloInspetor::parent(const QModelIndex& indice) const {
  const TLinha* l = LinhaDe(indice);
  return l ? IndiceDe(l->Pai, ColunaNome) : QModelIndex();
}

int TModeloInspetor::rowCount(const QModelIndex& pai) const {
  // Only name-column cells have children.
  if (pai.column() > 0) return 0;
  const TLinha* p = pai.isValid() ? LinhaDe(pai) : FRaiz.get();
  return p ? static_cast<int>(p->Visiveis.size()) : 0;
}

int TModeloInspetor::columnCount(const QModelIndex&) const {
  return 2;
}

// A set member shows "True" or "False" from its bit (mask 6, bit 1 gives "True"); a sub-object
// shows its class name in parentheses; any other value is formatted by TextoDoValor.
QString TModeloInspetor::TextoValor(const TLinha& l) const {
  const TPropriedade& p = *l.Propriedade;
  if (l.Bit >= 0) return (Mascara(p, *l.Objeto) >> l.Bit & 1) ? "True" : "False";
  if (TPersistent* sub = l.SubObjeto())
    return QLatin1Char('(') + QString::fromLatin1(sub->NomeClasse()) + QLatin1Char(')');
  return TextoQt(TextoDoValor(p, LeValor(*l.Objeto, p)));
}

// The root and foreign indexes carry no data.
QVariant TModeloInspetor::data(const QModelIndex& indice, int papel) const {
  const TLinha* l = LinhaDe(indice);
  if (l == nullptr || l->Propriedade == nullptr) return {};
  const bool valor = indice.column() == ColunaValor;
  const TEditorInspetor editor = l->Editor();
  switch (papel) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
      return valor ? TextoValor(*l) : QString::fromLatin1(l->Nome);
    case Qt::EditRole:
    case Qt::AccessibleTextRole:
      if (!valor) return QString::fromLatin1(l->Nome);
      // A string list starts its multi-line editor with its lines rather than the parenthesised
      // class name shown.
      if (editor == TEditorInspetor::eiLinhas)
        return LinhasQt(*static_cast<const TStringList*>(l->SubObjeto()));
      return TextoValor(*l);
    case Qt::AccessibleDescriptionRole:
      return NomeQualificado(indice);
    // A value differing from its default is drawn bold; a set member compares its own bit with
    // BitPadrao, other rows use DifereDoPadrao against the model object.
    case Qt::FontRole: {
      if (!valor) return {};
      const bool difere = l->Bit >= 0 ? ((Mascara(*l->Propriedade, *l->Objeto) >> l->Bit & 1) !=
                                         0) != BitPadrao(*l->Propriedade, l->Modelo, l->Bit)
                                      : DifereDoPadrao(*l->Propriedade, *l->Objeto, l->Modelo);
      if (!difere) return {};
      QFont fonte;
      fonte.setBold(true);
      return fonte;
    }
    case PapelEditor:
      return static_cast<int>(editor);
    case PapelOpcoes:
      if (l->Bit >= 0) return Lista(InfoBoolean().Membros);
      if (editor == TEditorInspetor::eiLista && l->Propriedade->InfoTipo)
        return Lista(l->Propriedade->InfoTipo->Membros);
      if (editor == TEditorInspetor::eiCharset) return Lista(NomesDosCharsets());
      if (editor == TEditorInspetor::eiCor) return Lista(NomesDasCores());
      return {};
    case PapelNomeQualificado:
      return NomeQualificado(indice);
    // The raw integer behind a value, such as a colour; empty for sub-objects and for values that
    // are not integers.
    case PapelOrdinal: {
      if (l->SubObjeto() != nullptr) return {};
      const TValorPropriedade v = LeValor(*l->Objeto, *l->Propriedade);
      const std::int64_t* n = std::get_if<std::int64_t>(&v);
      return n ? QVariant(static_cast<qlonglong>(*n)) : QVariant();
    }
    default:
      return {};
  }
}

Qt::ItemFlags TModeloInspetor::flags(const QModelIndex& indice) const {
  const TLinha* l = LinhaDe(indice);
  if (l == nullptr) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // Only the value cell is editable, and only for rows with an editor.
  if (indice.column() == ColunaValor && l->Editor() != TEditorInspetor::eiNenhum)
    f |= Qt::ItemIsEditable;
  // Lets views leave out the expand mark on rows with nothing visible under them.
  if (l->Visiveis.empty()) f |= Qt::ItemNeverHasChildren;
  return f;
}

bool TModeloInspetor::setData(const QModelIndex& indice, const QVariant& valor, int papel) {
  TLinha* l = LinhaDe(indice);
  if (l == nullptr || papel != Qt::EditRole || indice.column() != ColunaValor) return false;
  const TEditorInspetor editor = l->Editor();
  // Font rows are written through GravaFonte from the font dialog, never as text.
  if (editor == TEditorInspetor::eiNenhum || editor == TEditorInspetor::eiFonte) return false;
  QString texto = valor.toString();
  // Closing an editor hands its text back even when nothing was typed: that is no change.
  if (texto == data(indice, Qt::EditRole).toString()) return true;
  if (editor == TEditorInspetor::eiLinhas) texto.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  try {
    // On an EErro the message goes out in ValorRecusado and the edit is reported as not taken.
    Grava(*l, TextoWin1252(texto));
  } catch (const EErro& e) {
    emit ValorRecusado(TextoQt(e.Mensagem()));
    return false;
  }
  // Every shown value is re-read, since one write can change other properties.
  AtualizaValores();
  emit ValorConfirmado();
  return true;
}

// A set-member row takes a Boolean name, trimmed; any member but the first sets the bit, the first
// clears it. Example: mask 5 and Bit 1: the second member writes 7, the first writes 5.
void TModeloInspetor::Grava(TLinha& l, const std::string& texto) {
  const TPropriedade& p = *l.Propriedade;
  if (l.Bit >= 0) {
    const int membro = ProcuraMembro(InfoBoolean(), AparaEspacos(texto));
    if (membro < 0) throw EErro(kMensagemValorInvalido);
    const std::int64_t bit = std::int64_t{1} << l.Bit;
    const std::int64_t antes = Mascara(p, *l.Objeto);
    GravaValor(*l.Objeto, p, membro != 0 ? (antes | bit) : (antes & ~bit));
  } else if (p.Tipo == tpStringList) {
    // A string list is written through its own "Strings" property, not through the row's property.
    GravaPropriedade(*l.SubObjeto(), "Strings", texto);
  } else {
    // ValorDoTexto parses by the property's type and may throw EErro, which setData turns into a
    // refusal.
    GravaValor(*l.Objeto, p, ValorDoTexto(p, texto));
  }
}

const TPersistent* TModeloInspetor::Fonte(const QModelIndex& categoria) const {
  const TLinha* l = LinhaDe(categoria);
  return l && l->Editor() == TEditorInspetor::eiFonte ? l->SubObjeto() : nullptr;
}

// Name, Size and Style are written in that order; when one fails the ones before it stay written,
// so the values are re-read on the failure path too.
bool TModeloInspetor::GravaFonte(const QModelIndex& categoria, const std::string& nome, int tamanho,
                                 TFontStyles estilo) {
  const TLinha* l = LinhaDe(categoria);
  if (l == nullptr || l->Editor() != TEditorInspetor::eiFonte) return false;
  TPersistent& fonte = *l->SubObjeto();
  try {
    GravaPropriedade(fonte, "Name", nome);
    GravaPropriedade(fonte, "Size", std::int64_t{tamanho});
    GravaPropriedade(fonte, "Style", std::int64_t{estilo});
  } catch (const EErro& e) {
    AtualizaValores();
    emit ValorRecusado(TextoQt(e.Mensagem()));
    return false;
  }
  AtualizaValores();
  emit ValorConfirmado();
  return true;
}

}  // namespace quadrel
