/*
 * Builds the designer's main window and routes its user actions into the document. The constructor
 * lays out a horizontal splitter holding the left panel (toolbar, tree, inspector) and the page
 * panel. It then wires document signals to the tree, inspector, page and save action. The command
 * slots run TDocumento commands through ExecutaRelatando, so failures are reported through
 * IDialogos instead of leaving the handler. The size given at start is the outer size: the
 * constructor centres the window once, and the first showEvent takes the frame out and centres it
 * again.
 */
#include "designer/widgets/FormQuadrel.h"

#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QSplitter>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWindow>

#include "designer/GeometriaPagina.h"
#include "designer/RelatorioErros.h"

namespace quadrel {

namespace {

// The window's outer size at start, and the fixed parts of its composition, in pixels.
constexpr QSize kTamanhoJanela(773, 568);
constexpr int kLarguraPainelEsquerdo = 297;
constexpr int kBordaPainelEsquerdo = 4;
constexpr int kAlturaBarra = 30;
constexpr int kAlturaArvore = 229;
constexpr int kLarguraDivisor = 3;
constexpr QSize kTamanhoBotao(23, 22);
constexpr int kTopoBotoes = 3;
constexpr int kRecuoArvore = 15;

}  // namespace

TFormQuadrel::TFormQuadrel(IDialogos& dialogos, QWidget* pai)
    : QWidget(pai),
      FDialogos(dialogos),
      FDocumento(dialogos),
      FXaRelatorio1(std::make_unique<TXaRelatorio>(nullptr)) {
  // The report component has no parent; the unique_ptr owns it.
  FXaRelatorio1->SetPapel(TXaTipoPapel::A4);
  FXaRelatorio1->SetOrientacao(poRetrato);
  setObjectName(QStringLiteral("FormQuadrel"));
  setWindowTitle(QStringLiteral("Quadrel"));
  setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  // The Button role with auto-fill paints the window in the palette's button colour rather than
  // its window colour.
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);

  FSplitter2 = new QSplitter(Qt::Horizontal, this);
  FSplitter2->setObjectName(QStringLiteral("Splitter2"));
  FSplitter2->setHandleWidth(kLarguraDivisor);
  FSplitter2->setChildrenCollapsible(false);
  // CriaPainelEsquerdo creates FtvItens, FInspec1 and FacSalvar, which LigaInspetorEPagina,
  // CriaAcoesEdicao and AtualizaEstado use later in this constructor, so it must come first.
  FSplitter2->addWidget(CriaPainelEsquerdo());
  // FPanel4 must also exist before those calls; the splitter becomes its parent.
  FPanel4 = new TPainelPagina;
  FSplitter2->addWidget(FPanel4);
  // The left panel keeps its width when the window is resized; the page area takes the rest.
  FSplitter2->setStretchFactor(0, 0);
  FSplitter2->setStretchFactor(1, 1);
  // This gives 297 pixels to the left panel and 773 − 297 − 3 = 473 to the page; the divider's 3
  // pixels are taken out.
  FSplitter2->setSizes(
      {kLarguraPainelEsquerdo, kTamanhoJanela.width() - kLarguraPainelEsquerdo - kLarguraDivisor});

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(FSplitter2);

  auto* fechar = new QAction(this);
  QList<QKeySequence> atalhos = QKeySequence::keyBindings(QKeySequence::Close);
  // Platforms without a quit key of their own still close with the usual Ctrl+Q.
  const QList<QKeySequence> sair = QKeySequence::keyBindings(QKeySequence::Quit);
  // When the platform has no Quit binding, Ctrl+Q is added; otherwise its own Quit keys join the
  // Close keys.
  atalhos += sair.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Q)} : sair;
  fechar->setShortcuts(atalhos);
  // Closing goes through closeEvent, so these keys also pass through the save prompt.
  connect(fechar, &QAction::triggered, this, &QWidget::close);
  addAction(fechar);

  connect(&FDocumento, &TDocumento::SelecaoMudou, this, &TFormQuadrel::tvItensChange);
  LigaInspetorEPagina();
  CriaAcoesEdicao();
  CriaAcaoImprimir();
  connect(&FDocumento, &TDocumento::EstadoMudou, this, &TFormQuadrel::AtualizaEstado);
  // EstadoMudou keeps the save button current from now on; this direct call sets it for the
  // starting document.
  AtualizaEstado();

  resize(kTamanhoJanela);
  // This first centring uses a size that still ignores the frame; showEvent centres again once the
  // frame is known.
  Centraliza();
}

TFormQuadrel::~TFormQuadrel() {
  // The tree view outlives the document member; it must let go of its models first.
  FtvItens->setModel(nullptr);
}

QWidget* TFormQuadrel::CriaPainelEsquerdo() {
  auto* painel = new QWidget;
  painel->setObjectName(QStringLiteral("Panel1"));
  // The minimum width fits the six toolbar buttons plus both borders: 2·4 + 6·23 = 146 pixels.
  painel->setMinimumWidth(2 * kBordaPainelEsquerdo + 6 * kTamanhoBotao.width());
  auto* layout = new QVBoxLayout(painel);
  layout->setContentsMargins(kBordaPainelEsquerdo, kBordaPainelEsquerdo, kBordaPainelEsquerdo,
                             kBordaPainelEsquerdo);
  layout->setSpacing(0);
  layout->addWidget(CriaBarraFerramentas());

  FtvItens = new QTreeView;
  FtvItens->setObjectName(QStringLiteral("tvItens"));
  FtvItens->setAccessibleName(QStringLiteral(u"Árvore do layout"));
  FtvItens->setHeaderHidden(true);
  FtvItens->setFrameShape(QFrame::NoFrame);
  FtvItens->setIndentation(kRecuoArvore);
  FtvItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FtvItens->setSelectionMode(QAbstractItemView::SingleSelection);
  FtvItens->setModel(FDocumento.Modelo());
  // The tree shares the document's selection model, so a selection made through the document and a
  // click in the tree are the same selection. It is set after setModel, which would otherwise
  // replace it.
  FtvItens->setSelectionModel(FDocumento.Selecao());
  // The selection stays as visible as with the focus when the tree loses it.
  QPalette paleta = FtvItens->palette();
  // The inactive highlight colours are copied from the active ones.
  for (auto papel : {QPalette::Highlight, QPalette::HighlightedText})
    paleta.setColor(QPalette::Inactive, papel, paleta.color(QPalette::Active, papel));
  FtvItens->setPalette(paleta);

  // Delete acts on the tree only, so it never takes the key from a text box.
  auto* excluirTecla = new QAction(FtvItens);
  excluirTecla->setShortcut(QKeySequence::Delete);
  excluirTecla->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(excluirTecla, &QAction::triggered, this, &TFormQuadrel::btnExcluirClick);
  FtvItens->addAction(excluirTecla);

  // The inspector gets the dialogs by pointer and has no parent until the splitter adopts it.
  FInspec1 = new TInspetor(&FDialogos);

  FSplitter1 = new QSplitter(Qt::Vertical);
  FSplitter1->setObjectName(QStringLiteral("Splitter1"));
  FSplitter1->setHandleWidth(kLarguraDivisor);
  FSplitter1->setChildrenCollapsible(false);
  FSplitter1->addWidget(FtvItens);
  FSplitter1->addWidget(FInspec1);
  FSplitter1->setStretchFactor(0, 0);
  FSplitter1->setStretchFactor(1, 1);
  // The splitter scales sizes that exceed the panel's height, so the inspector takes whatever the
  // 229-pixel tree leaves; on later resizes only the inspector grows.
  FSplitter1->setSizes({kAlturaArvore, kTamanhoJanela.height()});
  layout->addWidget(FSplitter1, 1);
  return painel;
}

QAction* TFormQuadrel::CriaAcao(const QString& dica, TIconeBotao icone, const QKeySequence& atalho,
                                void (TFormQuadrel::*comando)()) {
  // Added to the window, the action's shortcut works anywhere in it, and the same action drives
  // its toolbar button.
  auto* acao = new QAction(IconeBotao(icone), dica, this);
  acao->setToolTip(dica);
  acao->setShortcut(atalho);
  connect(acao, &QAction::triggered, this, comando);
  addAction(acao);
  return acao;
}

// Buttons sit at fixed x positions rather than in a layout. The file buttons step by the 23-pixel
// width (3, 26, 49, 72), and the gap before 193 sets the item commands apart.
void TFormQuadrel::CriaBotao(QWidget* barra, const char* nome, int x, QAction* acao) {
  auto* botao = new QToolButton(barra);
  botao->setObjectName(QString::fromLatin1(nome));
  botao->setDefaultAction(acao);
  // Screen readers announce the button by its tooltip, since it shows only an icon.
  botao->setAccessibleName(acao->toolTip());
  botao->setAutoRaise(true);
  // Clicking a button leaves the keyboard focus where it was.
  botao->setFocusPolicy(Qt::NoFocus);
  botao->setToolButtonStyle(Qt::ToolButtonIconOnly);
  botao->setIconSize(QSize(16, 16));
  botao->setGeometry(QRect(QPoint(x, kTopoBotoes), kTamanhoBotao));
}

QWidget* TFormQuadrel::CriaBarraFerramentas() {
  auto* barra = new QWidget;
  barra->setObjectName(QStringLiteral("Panel2"));
  barra->setFixedHeight(kAlturaBarra);
  barra->setAutoFillBackground(true);
  QPalette paleta = barra->palette();
  paleta.setColor(QPalette::Window, QColor(232, 232, 232));
  barra->setPalette(paleta);

  using I = TIconeBotao;
  // An empty sequence gives the action no shortcut.
  const QKeySequence nenhum;
  CriaBotao(barra, "btnNovoArquivo", 3,
            CriaAcao(QStringLiteral("Novo Arquivo"), I::ibNovoArquivo, QKeySequence::New,
                     &TFormQuadrel::btnNovoArquivoClick));
  CriaBotao(barra, "btnAbrirArquivo", 26,
            CriaAcao(QStringLiteral("Abrir Arquivo"), I::ibAbrirArquivo, QKeySequence::Open,
                     &TFormQuadrel::btnAbrirArquivoClick));
  // The save action is kept so AtualizaEstado can enable and disable it.
  FacSalvar = CriaAcao(QStringLiteral("Salvar"), I::ibSalvar, QKeySequence::Save,
                       &TFormQuadrel::btnSalvarClick);
  CriaBotao(barra, "btnSalvar", 49, FacSalvar);
  CriaBotao(
      barra, "btnSalvarComo", 72,
      CriaAcao(QStringLiteral("Salvar Como"), I::ibSalvarComo,
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &TFormQuadrel::btnSalvarComoClick));
  CriaBotao(barra, "btnNovaSessao", 193,
            CriaAcao(QStringLiteral(u"Nova Sessão"), I::ibNovaSessao, nenhum,
                     &TFormQuadrel::btnNovaSessaoClick));
  CriaBotao(barra, "btnNovoItem", 216,
            CriaAcao(QStringLiteral("Novo Item"), I::ibNovoItem, nenhum,
                     &TFormQuadrel::btnNovoItemClick));
  CriaBotao(
      barra, "btnExcluir", 239,
      CriaAcao(QStringLiteral("Excluir"), I::ibExcluir, nenhum, &TFormQuadrel::btnExcluirClick));
  return barra;
}

void TFormQuadrel::Executa(void (TDocumento::*comando)()) {
  // Errors are reported here, where the handler ends, rather than unwound through Qt's signal
  // dispatch, which does not expect exceptions.
  ExecutaRelatando(FDialogos, [&] { (FDocumento.*comando)(); });
}

void TFormQuadrel::btnNovoArquivoClick() {
  Executa(&TDocumento::Novo);
}
void TFormQuadrel::btnAbrirArquivoClick() {
  Executa(&TDocumento::Abre);
}
void TFormQuadrel::btnSalvarClick() {
  ExecutaRelatando(FDialogos, [this] { FDocumento.Salva(); });
}
void TFormQuadrel::btnSalvarComoClick() {
  Executa(&TDocumento::SalvaComo);
}
void TFormQuadrel::btnNovaSessaoClick() {
  Executa(&TDocumento::NovaSessao);
}
void TFormQuadrel::btnNovoItemClick() {
  Executa(&TDocumento::NovoItem);
}
void TFormQuadrel::btnExcluirClick() {
  Executa(&TDocumento::Exclui);
}

void TFormQuadrel::AtualizaEstado() {
  FacSalvar->setEnabled(FDocumento.SalvarHabilitado());
}

void TFormQuadrel::LigaInspetorEPagina() {
  // When the tree empties, the inspector is hidden and the page is cleared.
  connect(&FDocumento, &TDocumento::ArvoreEsvaziada, this, [this] {
    FInspec1->hide();
    FPanel4->LimpaPagina();
  });
  connect(&FDocumento, &TDocumento::DesenhaPagina, this, &TFormQuadrel::DesenhaPagina);
  connect(FInspec1, &TInspetor::ValorConfirmado, this, &TFormQuadrel::Inspec1ItemValueChanged);
  FPanel4->DefineDialogos(&FDialogos);
  // The page panel asks for the item through this callback whenever it needs one, so it always
  // sees the current selection.
  FPanel4->ItemSelecionado = [this] { return static_cast<const TItemLayout*>(ItemSelecionado()); };
  // The document starts with the panel's current copy offset and then follows every change of the
  // spin box.
  FDocumento.DefineDeslocamentoCopia(FPanel4->DeslocamentoCopiaMM());
  connect(FPanel4->sCurrencyEdit1, &QDoubleSpinBox::valueChanged, this,
          [this](double mm) { FDocumento.DefineDeslocamentoCopia(mm); });
  connect(FPanel4, &TPainelPagina::QuadroMovido, this, &TFormQuadrel::bvItemMoved);
  // Moving and sizing the frame end in the same handler, which rebuilds the item's position from
  // the frame rectangle.
  connect(FPanel4, &TPainelPagina::QuadroDimensionado, this, &TFormQuadrel::bvItemMoved);
  connect(FPanel4, &TPainelPagina::ImagemClicada, this, &TFormQuadrel::Image1Click);
}

TItemLayout* TFormQuadrel::ItemSelecionado() const {
  TNoArvore* no = FDocumento.NoSelecionado();
  // Only nodes at level 2 or deeper can be items; at those levels an object that is not a
  // TItemLayout still gives null through dynamic_cast.
  if (no == nullptr || no->Nivel() < 2) return nullptr;
  return dynamic_cast<TItemLayout*>(no->Objeto());
}

void TFormQuadrel::tvItensChange(const QModelIndex& no) {
  TNoArvore* n = FDocumento.No(no);
  // A node chosen on the page may sit in a collapsed section: the tree opens to show it.
  if (no.isValid()) FtvItens->scrollTo(no);
  // With no node the inspector gets null; the flag is true only for nodes at level 2.
  FInspec1->InspecionaObjeto(n != nullptr ? n->Objeto() : nullptr, n != nullptr && n->Nivel() == 2);
  ExecutaRelatando(FDialogos, [this] { FPanel4->PosicionaBevel(ItemSelecionado()); });
}

void TFormQuadrel::Inspec1ItemValueChanged() {
  Executa(&TDocumento::AlterouPropriedade);
}

void TFormQuadrel::bvItemMoved(const QRect& quadro) {
  ExecutaRelatando(FDialogos, [&] {
    TItemLayout* item = ItemSelecionado();
    // With no item selected the frame change does nothing.
    if (item == nullptr) return;
    // The item moves first, then the inspector shows its new values, then the document records the
    // change.
    FPanel4->PosicionaItemPeloQuadro(*item, quadro);
    FInspec1->AtualizaValores();
    FDocumento.AlterouPropriedade();
  });
}

void TFormQuadrel::Image1Click() {
  ExecutaRelatando(FDialogos, [this] {
    // Items are collected in the order of nos, so the chosen position maps straight back to its
    // node.
    const std::vector<QModelIndex> nos = FDocumento.NosItens();
    std::vector<const TItemLayout*> itens;
    itens.reserve(nos.size());
    for (const QModelIndex& i : nos)
      itens.push_back(static_cast<TItemLayout*>(FDocumento.No(i)->Objeto()));
    const int escolhido = EscolheItemNoPonto(itens, FPanel4->FMouseXMM, FPanel4->FMouseYMM);
    // A negative result means no item is under the pointer, and the selection is left unchanged.
    if (escolhido >= 0) FDocumento.Seleciona(nos[static_cast<std::size_t>(escolhido)]);
  });
}

void TFormQuadrel::closeEvent(QCloseEvent* evento) {
  // Starting false means an error in PodeFechar, reported by ExecutaRelatando, keeps the window
  // open.
  bool podeFechar = false;
  ExecutaRelatando(FDialogos, [&] { podeFechar = FDocumento.PodeFechar(); });
  if (podeFechar)
    evento->accept();
  else
    evento->ignore();
}

void TFormQuadrel::Centraliza() {
  if (QScreen* tela = screen()) {
    QRect area = tela->availableGeometry();
    QRect quadro = frameGeometry();
    // For example, an available area centred at (960, 520) with a 773 × 568 frame moves the
    // top-left corner to (574, 236).
    move(area.center() - QPoint(quadro.width() / 2, quadro.height() / 2));
  }
}

void TFormQuadrel::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  // Only the first show adjusts the size; showing the window again keeps whatever size the user
  // gave it.
  if (FJaMostrada) return;
  FJaMostrada = true;
  // The size at start is the outer size: the frame, once known, comes out of it.
  if (QWindow* janela = windowHandle()) {
    const QMargins m = janela->frameMargins();
    // Null margins leave the size as it is. Margins of 8, 31, 8 and 8, for example, shrink 773 ×
    // 568 to 757 × 529.
    if (!m.isNull()) {
      resize(kTamanhoJanela.shrunkBy(m));
      Centraliza();
    }
  }
}

}  // namespace quadrel
