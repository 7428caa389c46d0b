#pragma once
// The inspector's rows: the published properties of one bound object, sorted by name, with
// sub-objects as category rows and sets as one yes/no row per member. Values are shown and read
// through the property layer and written through the class setters.
#include <QAbstractItemModel>
#include <QStringList>
#include <memory>
#include <string>

#include "model/Propriedades.h"
#include "model/Tipos.h"

namespace quadrel {

// How a row's value is edited.
enum class TEditorInspetor {
  eiNenhum,   // a category without a value of its own
  eiTexto,    // a line of text (strings, numbers, a set as "[...]")
  eiLista,    // one of the listed names (enumerations, Booleans, set members)
  eiCharset,  // a listed name or a number
  eiCor,      // a colour name, "$00BBGGRR" or a colour dialog
  eiFonte,    // the font category: a font dialog
  eiLinhas,   // a string list: multi-line text
};

class TModeloInspetor : public QAbstractItemModel {
  Q_OBJECT

 public:
  enum TPapel {
    PapelEditor = Qt::UserRole + 1,  // TEditorInspetor as int
    PapelOpcoes,                     // QStringList of the names offered by list editors
    PapelNomeQualificado,            // "Texto.Fonte"
    PapelOrdinal,                    // the number behind an ordinal value (a colour, ...)
  };
  enum TColuna { ColunaNome = 0, ColunaValor = 1 };

  explicit TModeloInspetor(QObject* pai = nullptr);
  ~TModeloInspetor() override;

  // Removes every row.
  void Limpa();
  // Rows for the object's properties (none for null). The object is not owned and must outlive
  // the binding.
  void Vincula(TPersistent* objeto);
  TPersistent* Objeto() const { return FObjeto; }

  // Re-reads every value shown: one write can change other properties, and a setter may keep
  // the old value.
  void AtualizaValores();

  // The row's property name and its name qualified by its ancestors' names.
  QString Nome(const QModelIndex& indice) const;
  QString NomeQualificado(const QModelIndex& indice) const;

  // Writes a font chosen in a dialog into the font of a category row (Name, Size, Style), as
  // one committed change.
  bool GravaFonte(const QModelIndex& categoria, const std::string& nome, int tamanho,
                  TFontStyles estilo);
  // The font of a category row, or null.
  const TPersistent* Fonte(const QModelIndex& categoria) const;

  QModelIndex index(int linha, int coluna, const QModelIndex& pai = {}) const override;
  QModelIndex parent(const QModelIndex& indice) const override;
  int rowCount(const QModelIndex& pai = {}) const override;
  int columnCount(const QModelIndex& pai = {}) const override;
  QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& indice, const QVariant& valor, int papel = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& indice) const override;

 signals:
  // A new value was written (Inspec1ItemValueChanged runs on it).
  void ValorConfirmado();
  // A typed value was refused; nothing changed.
  void ValorRecusado(const QString& mensagem);

 private:
  struct TLinha;
  TLinha* LinhaDe(const QModelIndex& indice) const;
  QModelIndex IndiceDe(const TLinha* linha, int coluna) const;
  void CriaFilhos(TLinha& pai, TPersistent& objeto, const TPersistent* modelo);
  void Acrescenta(TLinha& pai, std::unique_ptr<TLinha> linha);
  // Hides the rows named "Tag" at every level and the top-level "Name".
  void Inspec1AfterItemCreate(TLinha& linha) const;
  QString TextoValor(const TLinha& linha) const;
  void Grava(TLinha& linha, const std::string& texto);

  TPersistent* FObjeto = nullptr;
  std::unique_ptr<TLinha> FRaiz;
};

}  // namespace quadrel
