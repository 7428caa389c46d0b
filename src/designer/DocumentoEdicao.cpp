// The document's editing beyond the plain commands: undo steps, the clipboard and nudges.
#include <QMimeData>

#include "designer/Copia.h"
#include "designer/Documento.h"
#include "designer/TextosDesigner.h"
#include "platform/qt/Plataforma.h"
#include "util/Arredonda.h"

namespace quadrel {

// The section's node is built from its component list, so its items keep the objects the section
// still owns, and the rows come out sorted whatever order the list has.
void TDocumento::InsereNoDaSessao(TNoArvore& raiz, int linha, TloSessao& secao,
                                  const QString& rotulo) {
  // The items go in whole: one insertion for the view however large the section is.
  auto* no = new TNoArvore(&secao, rotulo);
  QList<QStandardItem*> itens;
  itens.reserve(secao.ComponentCount());
  for (int i = 0; i < secao.ComponentCount(); ++i) {
    auto* item = static_cast<TItemLayout*>(secao.Components(i));
    itens.append(new TNoArvore(item, TextoQt(TextoTree(*item))));
  }
  no->appendRows(itens);
  raiz.insertRow(linha, no);
  OrdenaItens(no);
}

// Section nodes stay in the layout's order, so a section's row is its place in the list; item
// nodes are sorted, so an item's place is asked of its section.
TCaminho TDocumento::CaminhoDe(const TNoArvore& no) const {
  switch (no.Nivel()) {
    case 0:
      return {};
    case 1:
      return {no.row(), -1};
    default: {
      const auto* secao = static_cast<const TNoArvore*>(no.parent());
      // An item's path holds its index in the section's component list, not its sorted row: an
      // item third in the list but shown first gives {section row, 2}.
      return {secao->row(), secao->Objeto()->IndexOfComponent(no.Objeto())};
    }
  }
}

TNoArvore* TDocumento::NoDoCaminho(const TCaminho& caminho) const {
  TNoArvore* raiz = Raiz();
  // A negative section names the layout, so the root node comes back; with no tree the result is
  // null.
  if (raiz == nullptr || caminho.Sessao < 0) return raiz;
  TNoArvore* secao = raiz->Filho(caminho.Sessao);
  if (caminho.Item < 0) return secao;
  // Rows are sorted, so the item's node is found by its object, with a scan of the section's
  // nodes; null when no node holds it.
  const TComponent* item = secao->Objeto()->Components(caminho.Item);
  for (int i = 0; i < secao->rowCount(); ++i)
    if (secao->Filho(i)->Objeto() == item) return secao->Filho(i);
  return nullptr;
}

// Walks the ownership lists only, never the tree, so it needs a layout in the tree but no node for
// the object.
TComponent* TDocumento::ObjetoDoCaminho(const TCaminho& caminho) const {
  TComponent* objeto = Layout();
  if (caminho.Sessao >= 0) objeto = objeto->Components(caminho.Sessao);
  if (caminho.Item >= 0) objeto = objeto->Components(caminho.Item);
  return objeto;
}

std::optional<TCaminho> TDocumento::CaminhoSelecionado() const {
  const TNoArvore* no = NoSelecionado();
  if (no == nullptr) return std::nullopt;
  return CaminhoDe(*no);
}

TObjetoSolto TDocumento::Retira(const TCaminho& caminho) {
  TNoArvore* no = NoDoCaminho(caminho);
  TComponent* objeto = no->Objeto();
  // The label is kept with the object so Repoe puts back the same text the node showed.
  TObjetoSolto solto{std::unique_ptr<TComponent>(objeto), no->text()};
  // Out of its owner's list, the owner no longer frees it, which leaves the command's pointer as
  // its only owner.
  objeto->Owner()->RemoveComponent(objeto);
  // The nodes go without the deletion handling: their objects now belong to the command.
  no->parent()->removeRow(no->row());
  return solto;
}

// The object goes back at its recorded index, so the list order, and with it any later path of the
// same command, is as before the removal.
void TDocumento::Repoe(const TCaminho& caminho, TObjetoSolto solto) {
  TComponent* objeto = solto.Objeto.get();
  TNoArvore* raiz = Raiz();
  if (caminho.Item < 0) {
    // The list owns the section before the pointer lets go; its items never left the section
    // object, so its node is rebuilt from them.
    Layout()->InsertComponent(objeto, caminho.Sessao);
    solto.Objeto.release();
    InsereNoDaSessao(*raiz, caminho.Sessao, *static_cast<TloSessao*>(objeto), solto.Rotulo);
    return;
  }
  TNoArvore* secao = raiz->Filho(caminho.Sessao);
  secao->Objeto()->InsertComponent(objeto, caminho.Item);
  solto.Objeto.release();
  // The node is appended and then sorted, so its row comes from the sort, not from the path.
  secao->appendRow(new TNoArvore(objeto, solto.Rotulo));
  OrdenaItens(secao);
}

void TDocumento::SelecionaCaminho(const std::optional<TCaminho>& caminho) {
  TNoArvore* no = caminho ? NoDoCaminho(*caminho) : nullptr;
  Seleciona(no != nullptr ? no->index() : QModelIndex());
}

void TDocumento::AposEstrutura() {
  MarcaAlterado();
  PedeDesenho();
}

void TDocumento::AposPropriedades() {
  GuardaEstadoSelecionado();
  emit ValoresMudaram();
  AtualizaSelecionado();
}

void TDocumento::GuardaEstadoSelecionado() {
  const TNoArvore* no = NoSelecionado();
  // With no selection only the object is cleared; the old state stays but is unused, since
  // RegistraAlteracao compares against the object first.
  FObjetoEstado = no != nullptr ? no->Objeto() : nullptr;
  if (FObjetoEstado != nullptr) FEstado = TEstadoObjeto::De(*FObjetoEstado);
}

void TDocumento::RegistraAlteracao(int idComando) {
  const TNoArvore* no = NoSelecionado();
  // A late notice after the selection moved finds another object than the snapshot's, and records
  // nothing rather than mixing two objects' states.
  if (no == nullptr || no->Objeto() == nullptr || no->Objeto() != FObjetoEstado) return;
  TEstadoObjeto depois = TEstadoObjeto::De(*no->Objeto());
  // A value committed unchanged, or a frame released where it was, is no step.
  if (depois == FEstado) return;
  // The new state becomes the baseline, so each following edit is one step from the last recorded
  // one.
  TEstadoObjeto antes = std::exchange(FEstado, depois);
  FHistorico.push(new TComandoPropriedades(*this, CaminhoDe(*no), std::move(antes),
                                           std::move(depois), idComando));
}

std::unique_ptr<QMimeData> TDocumento::Copia() const {
  const TNoArvore* no = NoSelecionado();
  if (no == nullptr || no->Objeto() == nullptr) return nullptr;
  return DadosDaCopia(*no->Objeto());
}

std::unique_ptr<QMimeData> TDocumento::Recorta() {
  std::unique_ptr<QMimeData> dados = Copia();
  if (dados == nullptr) return nullptr;
  // Whether Exclui deleted anything is read from the undo stack: a declined question or a selected
  // layout pushes no step, and then the copy is dropped.
  const int passos = FHistorico.index();
  Exclui();
  return FHistorico.index() != passos ? std::move(dados) : nullptr;
}

void TDocumento::Cola(const std::string& texto) {
  // A text that is not a copy leaves here, before the layout or the tree is touched.
  TCopiaLida copia = LeCopia(texto);
  TNoArvore* raiz = Raiz();
  const std::optional<TCaminho> antes = CaminhoSelecionado();
  std::vector<TCaminho> caminhos;
  if (!copia.Sessoes.empty()) {
    if (raiz == nullptr) {
      FDialogos.Aviso(textos::NaoHaArquivoAberto());
      return;
    }
    for (auto& s : copia.Sessoes) {
      // The path is taken before insertion, as the count is the new section's index: a layout with
      // 3 sections gives {3, -1} and then {4, -1}.
      caminhos.push_back({Layout()->ComponentCount(), -1});
      auto* secao = static_cast<TloSessao*>(s.get());
      Layout()->InsertComponent(secao);
      s.release();  // the layout owns it now
      InsereNoDaSessao(*raiz, raiz->rowCount(), *secao, TextoQt(secao->Nome));
    }
  } else {
    TNoArvore* selecionado = NoSelecionado();
    if (selecionado == nullptr || selecionado->Nivel() == 0) {
      FDialogos.Aviso(textos::SelecioneItemOuSessao());
      return;
    }
    auto* secao =
        selecionado->Nivel() == 2 ? static_cast<TNoArvore*>(selecionado->parent()) : selecionado;
    for (auto& i : copia.Itens) {
      auto* item = static_cast<TItemLayout*>(i.get());
      item->Posicao.Top += FDeslocamentoCopia;
      item->Posicao.Bottom += FDeslocamentoCopia;
      // The item's path is its list index, the count before it goes in; its row is only known
      // after the sort below.
      caminhos.push_back({secao->row(), secao->Objeto()->ComponentCount()});
      secao->Objeto()->InsertComponent(item);
      i.release();  // the section owns it now
      AcrescentaItem(secao, item);
    }
    OrdenaItens(secao);
  }
  SelecionaCaminho(caminhos.front());
  FHistorico.push(new TComandoEstrutura(*this, TComandoEstrutura::teInsercao, caminhos, antes));
  AposEstrutura();
}

void TDocumento::EmpurraItem(double dxMM, double dyMM, bool redimensiona) {
  TNoArvore* no = NoSelecionado();
  if (no == nullptr || no->Nivel() != 2 || no->Objeto() == nullptr) return;
  TloPosicao& p = static_cast<TItemLayout*>(no->Objeto())->Posicao;
  // A zero delta leaves the value as it is, so an arrow along one axis never rounds the other; a
  // moved value is kept to 0.1 mm, 12.34 + 0.1 giving 12.4.
  auto soma = [](double& v, double d) {
    if (d != 0) v = ArredondaDecimo(v + d);
  };
  // All four edges shift to move the item and keep its size; resizing moves only Right and Bottom,
  // so the top-left corner stays.
  if (!redimensiona) {
    soma(p.Left, dxMM);
    soma(p.Top, dyMM);
  }
  soma(p.Right, dxMM);
  soma(p.Bottom, dyMM);
  emit ValoresMudaram();
  // The nudge id is what lets a run of nudges of one item count as one undo step.
  RegistraAlteracao(TComandoPropriedades::kIdEmpurrao);
  AtualizaSelecionado();
}

}  // namespace quadrel
