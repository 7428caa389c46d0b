/*
 * Undo commands that act on the document only through paths. A structural command moves objects
 * between the layout and its own FSoltos, using the document's Retira and Repoe. A property
 * command restores one of two snapshots of an object. Both kinds are pushed after their change is
 * already in place, so their first redo is skipped. The exception is a removal, which does its
 * work on redo. Every step ends by setting the selection and calling the document's after-change
 * hook.
 */
#include "designer/Comandos.h"

#include "designer/Documento.h"

namespace quadrel {

TComandoEstrutura::TComandoEstrutura(TDocumento& documento, TTipo tipo,
                                     std::vector<TCaminho> caminhos,
                                     std::optional<TCaminho> selecaoAntes)
    : FDocumento(documento),
      FTipo(tipo),
      FCaminhos(std::move(caminhos)),
      FSelecaoAntes(selecaoAntes) {}

// Fills FSoltos one slot per path, so Repoe can put each object back at the path it came from.
void TComandoEstrutura::Retira(const std::optional<TCaminho>& selecao) {
  // Nothing stays selected while nodes leave, so the selection never lands on a neighbour.
  FDocumento.SelecionaCaminho(std::nullopt);
  FSoltos.resize(FCaminhos.size());
  // From the back, so the places of the ones still to go stay as recorded.
  for (std::size_t i = FCaminhos.size(); i-- > 0;) FSoltos[i] = FDocumento.Retira(FCaminhos[i]);
  FDocumento.SelecionaCaminho(selecao);
  FDocumento.AposEstrutura();
}

void TComandoEstrutura::Repoe() {
  // Goes in ascending order, the reverse of Retira, so earlier siblings are already back before
  // each later path is filled.
  for (std::size_t i = 0; i < FCaminhos.size(); ++i)
    FDocumento.Repoe(FCaminhos[i], std::move(FSoltos[i]));
  FSoltos.clear();
  // FCaminhos must not be empty here; the first object put back becomes the selection.
  FDocumento.SelecionaCaminho(FCaminhos.front());
  FDocumento.AposEstrutura();
}

void TComandoEstrutura::redo() {
  // Reads the flag and clears it in one step. A removal always takes its objects out, while an
  // insertion skips only its first redo.
  const bool primeiro = std::exchange(FPrimeiro, false);
  if (FTipo == teRemocao)
    Retira(std::nullopt);
  else if (!primeiro)
    Repoe();
}

void TComandoEstrutura::undo() {
  if (FTipo == teRemocao)
    Repoe();
  else
    Retira(FSelecaoAntes);
}

TComandoPropriedades::TComandoPropriedades(TDocumento& documento, TCaminho caminho,
                                           TEstadoObjeto antes, TEstadoObjeto depois, int id)
    : FDocumento(documento),
      FCaminho(caminho),
      FAntes(std::move(antes)),
      FDepois(std::move(depois)),
      FId(id) {}

void TComandoPropriedades::Aplica(const TEstadoObjeto& estado) {
  estado.Restaura(*FDocumento.ObjetoDoCaminho(FCaminho));
  FDocumento.SelecionaCaminho(FCaminho);
  FDocumento.AposPropriedades();
}

void TComandoPropriedades::redo() {
  // The change is already applied when the command is pushed, so only later redos restore FDepois.
  if (!std::exchange(FPrimeiro, false)) Aplica(FDepois);
}

void TComandoPropriedades::undo() {
  Aplica(FAntes);
}

bool TComandoPropriedades::mergeWith(const QUndoCommand* outro) {
  const auto* seguinte = static_cast<const TComandoPropriedades*>(outro);
  // The cast holds because Qt merges only commands with the same id. Example: nudges A→B then B→C
  // on one path become A→C, since FAntes is kept and FDepois is replaced.
  if (seguinte->FCaminho != FCaminho) return false;
  FDepois = seguinte->FDepois;
  return true;
}

}  // namespace quadrel
