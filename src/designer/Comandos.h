#pragma once
// The undo commands of the document. They name objects by their place in the layout (a path),
// never by pointer, so an object taken out and put back (a new object each time it is read from
// a copy) is found again; objects out of the layout belong to the command that took them out.
#include <QString>
#include <QUndoCommand>
#include <memory>
#include <optional>
#include <vector>

#include "designer/EstadoObjeto.h"
#include "model/Componente.h"

namespace quadrel {

class TDocumento;

// Where an object sits: its section's place in the layout's list and its place in the section's
// list; -1 where the path stops (the layout is {-1, -1}, a section {s, -1}).
struct TCaminho {
  int Sessao = -1;
  int Item = -1;
  bool operator==(const TCaminho&) const = default;
};

// An object out of the layout and the tree, with the label its node had.
struct TObjetoSolto {
  std::unique_ptr<TComponent> Objeto;
  QString Rotulo;
};

// Objects put into the layout (new section, new item, paste) or taken out of it (delete). The
// paths are in ascending order and all under one owner.
class TComandoEstrutura : public QUndoCommand {
 public:
  enum TTipo : std::uint8_t { teInsercao, teRemocao };

  // An insertion is pushed once its objects are in place, so its first redo does nothing; a
  // removal takes them out on its first redo, as Delete does. `selecaoAntes` is what was
  // selected before an insertion, selected again when it is undone.
  TComandoEstrutura(TDocumento& documento, TTipo tipo, std::vector<TCaminho> caminhos,
                    std::optional<TCaminho> selecaoAntes = std::nullopt);

  void undo() override;
  void redo() override;

 private:
  void Retira(const std::optional<TCaminho>& selecao);
  void Repoe();

  TDocumento& FDocumento;
  TTipo FTipo;
  std::vector<TCaminho> FCaminhos;
  std::vector<TObjetoSolto> FSoltos;  // the objects while they are out, in the order of FCaminhos
  std::optional<TCaminho> FSelecaoAntes;
  bool FPrimeiro = true;
};

// The published state of one object before and after a change (an inspector edit, a frame move
// or resize, a nudge). Pushed after the change, so its first redo does nothing.
class TComandoPropriedades : public QUndoCommand {
 public:
  // Nudges of one item merge into one step.
  static constexpr int kIdEmpurrao = 1;

  TComandoPropriedades(TDocumento& documento, TCaminho caminho, TEstadoObjeto antes,
                       TEstadoObjeto depois, int id = -1);

  void undo() override;
  void redo() override;
  int id() const override { return FId; }
  bool mergeWith(const QUndoCommand* outro) override;

 private:
  void Aplica(const TEstadoObjeto& estado);

  TDocumento& FDocumento;
  TCaminho FCaminho;
  TEstadoObjeto FAntes, FDepois;
  int FId;
  bool FPrimeiro = true;
};

}  // namespace quadrel
