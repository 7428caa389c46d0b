// The layout tree of the document: nodes, selection, and the commands that add and delete.
#include <QHash>

#include "designer/Documento.h"
#include "designer/TextosDesigner.h"
#include "platform/qt/Plataforma.h"

namespace quadrel {

namespace {

QString RotuloDoNo(const TNoArvore& no) {
  switch (no.Nivel()) {
    case 0:
      return TextoQt(static_cast<const TloLayout*>(no.Objeto())->Nome);
    case 1:
      return TextoQt(static_cast<const TloSessao*>(no.Objeto())->Nome);
    default:
      return TextoQt(TextoTree(*static_cast<const TItemLayout*>(no.Objeto())));
  }
}

int ContaDescendentes(const QStandardItem* no) {
  int n = no->rowCount();
  for (int i = 0; i < no->rowCount(); ++i) n += ContaDescendentes(no->child(i));
  return n;
}

}  // namespace

TNoArvore* TDocumento::No(const QModelIndex& indice) const {
  if (!indice.isValid()) return nullptr;
  return static_cast<TNoArvore*>(FModelo.itemFromIndex(indice));
}

TNoArvore* TDocumento::Raiz() const {
  return static_cast<TNoArvore*>(FModelo.item(0));
}

TloLayout* TDocumento::Layout() const {
  TNoArvore* raiz = Raiz();
  return raiz != nullptr ? static_cast<TloLayout*>(raiz->Objeto()) : nullptr;
}

int TDocumento::ContaNos() const {
  return ContaDescendentes(FModelo.invisibleRootItem());
}

QModelIndex TDocumento::Selecionado() const {
  const QModelIndexList selecionados = FSelecao.selectedIndexes();
  return selecionados.isEmpty() ? QModelIndex() : selecionados.constFirst();
}

void TDocumento::Seleciona(const QModelIndex& indice) {
  if (indice.isValid())
    FSelecao.setCurrentIndex(indice, QItemSelectionModel::ClearAndSelect);
  else
    FSelecao.clear();
}

void TDocumento::AoMudarSelecao() {
  const QModelIndex atual = Selecionado();
  if (atual == FUltimaSelecao) return;
  FUltimaSelecao = atual;
  GuardaEstadoSelecionado();
  emit SelecaoMudou(atual);
}

std::vector<QModelIndex> TDocumento::NosItens() const {
  std::vector<QModelIndex> itens;
  const TNoArvore* raiz = Raiz();
  if (raiz == nullptr) return itens;
  for (int s = 0; s < raiz->rowCount(); ++s) {
    const QStandardItem* secao = raiz->child(s);
    for (int i = 0; i < secao->rowCount(); ++i) itens.push_back(secao->child(i)->index());
  }
  return itens;
}

void TDocumento::OrdenaItens(TNoArvore* secao) {
  // A stable sort: items at the same place keep the order they had (file order after Open, a
  // new item after the ones it lies on).
  secao->sortChildren(0, Qt::AscendingOrder);
}

void TDocumento::LiberaObjeto(TNoArvore* no) {
  TComponent* objeto = no->Objeto();
  if (objeto == nullptr) return;
  no->SoltaObjeto();
  if (objeto == FLayout.get()) {
    FLayout.reset();
    return;
  }
  // Out of the owner's list first, so the owner never frees it again.
  if (objeto->Owner() != nullptr) objeto->Owner()->RemoveComponent(objeto);
  delete objeto;
}

void TDocumento::LiberaSubarvore(TNoArvore* no) {
  // Deepest first: every item goes before its section, every section before the layout. The
  // children go in reverse order of their owner's list, so each leaves from its back: the tree's
  // order is sorted, the list's is the file's, and a large section stays linear to free.
  if (no->hasChildren() && no->Objeto() != nullptr) {
    QHash<const TComponent*, TNoArvore*> filhos;
    filhos.reserve(no->rowCount());
    for (int i = 0; i < no->rowCount(); ++i) filhos.insert(no->Filho(i)->Objeto(), no->Filho(i));
    const TComponent* dono = no->Objeto();
    for (int i = dono->ComponentCount() - 1; i >= 0; --i)
      if (TNoArvore* filho = filhos.take(dono->Components(i))) LiberaSubarvore(filho);
    for (TNoArvore* resto : std::as_const(filhos)) LiberaSubarvore(resto);
  }
  LiberaObjeto(no);
}

void TDocumento::RemoveNo(TNoArvore* no) {
  LiberaSubarvore(no);
  // Only the root leaves an empty tree behind it.
  if (no->parent() == nullptr && FModelo.rowCount() == 1) emit ArvoreEsvaziada();
  QStandardItem* pai = no->parent() != nullptr ? no->parent() : FModelo.invisibleRootItem();
  pai->removeRow(no->row());
}

void TDocumento::EsvaziaArvore() {
  // The steps name places in the layout that goes now.
  FHistorico.clear();
  Seleciona(QModelIndex());
  for (int i = FModelo.rowCount() - 1; i >= 0; --i)
    RemoveNo(static_cast<TNoArvore*>(FModelo.item(i)));
}

void TDocumento::NovaSessao() {
  TNoArvore* raiz = Raiz();
  if (raiz == nullptr) {
    FDialogos.Aviso(textos::NaoHaArquivoAberto());
    return;
  }
  const std::optional<TCaminho> antes = CaminhoSelecionado();
  auto* no = new TNoArvore(new TloSessao(Layout()), textos::RotuloNovaSessao());
  raiz->appendRow(no);
  Seleciona(no->index());
  FHistorico.push(
      new TComandoEstrutura(*this, TComandoEstrutura::teInsercao, {CaminhoDe(*no)}, antes));
  MarcaAlterado();
}

TNoArvore* TDocumento::AcrescentaItem(TNoArvore* secao, TItemLayout* item) {
  auto* no = new TNoArvore(item, TextoQt(TextoTree(*item)));
  secao->appendRow(no);
  return no;
}

void TDocumento::CopiarDadosItem(const TItemLayout& origem, TItemLayout& novo) const {
  novo.Posicao.Top = FDeslocamentoCopia + origem.Posicao.Top;
  novo.Posicao.Bottom = FDeslocamentoCopia + origem.Posicao.Bottom;
  novo.Posicao.Left = origem.Posicao.Left;
  novo.Posicao.Right = origem.Posicao.Right;
  novo.Texto.Fonte.SetName(origem.Texto.Fonte.Name());
  novo.Texto.Fonte.SetSize(origem.Texto.Fonte.Size());
  novo.Texto.Fonte.Style = origem.Texto.Fonte.Style;
  novo.Texto.FonteRAW.Tamanho = origem.Texto.FonteRAW.Tamanho;
  novo.Texto.FonteRAW.Estilo = origem.Texto.FonteRAW.Estilo;
  novo.Linhas.Linha = origem.Linhas.Linha;
  novo.Linhas.Espessura = origem.Linhas.Espessura;
  novo.Linhas.CorDaLinha = origem.Linhas.CorDaLinha;
  novo.Linhas.RoundRect = origem.Linhas.RoundRect;
  novo.Texto.TextoVariavel = origem.Texto.TextoVariavel;
  novo.Texto.AlinhamentoHorizontal = origem.Texto.AlinhamentoHorizontal;
  novo.Texto.AlinhamentoVertical = origem.Texto.AlinhamentoVertical;
  novo.Texto.AnguloTexto = origem.Texto.AnguloTexto;
  novo.Texto.Mascara = origem.Texto.Mascara;
  novo.Texto.WordWrap = origem.Texto.WordWrap;
  novo.Texto.WordWrapCtrlEnter = origem.Texto.WordWrapCtrlEnter;
  novo.Texto.SaltoLinhaMM = origem.Texto.SaltoLinhaMM;
  novo.Imagem.Imagem = origem.Imagem.Imagem;
}

void TDocumento::NovoItem() {
  TNoArvore* selecionado = NoSelecionado();
  if (selecionado == nullptr || selecionado->Nivel() == 0) {
    FDialogos.Aviso(textos::SelecioneItemOuSessao());
    return;
  }
  const TCaminho antes = CaminhoDe(*selecionado);
  const bool copia = selecionado->Nivel() == 2;
  auto* secao = copia ? static_cast<TNoArvore*>(selecionado->parent()) : selecionado;
  auto* item = new TItemLayout(secao->Objeto());
  item->Texto.TextoVariavel = textos::kTextoNovoItem;
  if (copia) CopiarDadosItem(*static_cast<const TItemLayout*>(selecionado->Objeto()), *item);
  TNoArvore* no = AcrescentaItem(secao, item);
  Seleciona(no->index());
  OrdenaItens(secao);
  FHistorico.push(
      new TComandoEstrutura(*this, TComandoEstrutura::teInsercao, {CaminhoDe(*no)}, antes));
  MarcaAlterado();
}

void TDocumento::Exclui() {
  TNoArvore* raiz = Raiz();
  if (raiz == nullptr || raiz->rowCount() == 0) return;
  if (TNoArvore* selecionado = NoSelecionado()) {
    // The layout stays while it has sections: every command reaches it through the root node.
    if (selecionado->Nivel() == 0) return;
    if (selecionado->hasChildren() &&
        !FDialogos.Pergunta(textos::ExcluirSessao(), textos::Atencao()))
      return;
    // The command takes the node out, marks and redraws, keeping the objects for its undo.
    FHistorico.push(
        new TComandoEstrutura(*this, TComandoEstrutura::teRemocao, {CaminhoDe(*selecionado)}));
    return;
  }
  MarcaAlterado();
  PedeDesenho();
}

void TDocumento::AlterouPropriedade() {
  RegistraAlteracao();
  AtualizaSelecionado();
}

void TDocumento::AtualizaSelecionado() {
  MarcaAlterado();
  if (TNoArvore* no = NoSelecionado(); no != nullptr && no->Objeto() != nullptr) {
    const QString rotulo = RotuloDoNo(*no);
    if (no->text() != rotulo) {
      no->setText(rotulo);
      if (no->Nivel() == 2) OrdenaItens(static_cast<TNoArvore*>(no->parent()));
    }
  }
  PedeDesenho();
}

}  // namespace quadrel
