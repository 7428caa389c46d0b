/*
 * Builds the page view as a column: a bar with the zoom combo, the preview toggle and the copy
 * offset, then a scroll area holding the bevelled page panel with the picture and the item frame
 * above it, then a read-out bar. Zoom edits and scroll-area resizes both end in DimensionaTela,
 * which sizes the panel from the picture size and zoom and places the frame. DesenhaPagina records
 * a layout, hands it to the picture and keeps the scroll offsets.
 */
#include "designer/widgets/PainelPagina.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "designer/GeometriaPagina.h"
#include "designer/RelatorioErros.h"
#include "designer/widgets/QuadroItem.h"
#include "designer/widgets/VisaoPagina.h"
#include "platform/qt/Plataforma.h"
#include "render/Composicao.h"
#include "util/Erro.h"

namespace quadrel {

namespace {
constexpr int kAlturaBarra = 41;  // the zoom bar and the read-out bar

QWidget* Barra(QWidget* pai, const char* nome) {
  auto* barra = new QWidget(pai);
  barra->setObjectName(QLatin1String(nome));
  barra->setFixedHeight(kAlturaBarra);
  return barra;
}
}  // namespace

TPainelPagina::TPainelPagina(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Panel4"));
  auto* coluna = new QVBoxLayout(this);
  coluna->setContentsMargins(0, 0, 0, 0);
  coluna->setSpacing(0);

  QWidget* panel5 = Barra(this, "Panel5");
  auto* label1 = new QLabel(QStringLiteral("Zoom"), panel5);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->move(24, 16);
  ComboZoom = new QComboBox(panel5);
  ComboZoom->setObjectName(QStringLiteral("ComboZoom"));
  ComboZoom->setEditable(true);
  // Typed percentages are read as they stand and never added to the list; the start text need not
  // be one of its entries.
  ComboZoom->setInsertPolicy(QComboBox::NoInsert);
  ComboZoom->addItems({"10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "130", "150",
                       "180", "200", "250", "300", "350", "400"});
  ComboZoom->setEditText(QStringLiteral("36"));
  ComboZoom->setGeometry(64, 11, 81, 21);
  label1->setBuddy(ComboZoom);
  btnPrevia = new QToolButton(panel5);
  btnPrevia->setObjectName(QStringLiteral("btnPrevia"));
  btnPrevia->setText(QStringLiteral(u"Prévia"));
  btnPrevia->setToolTip(QStringLiteral(u"Prévia com valores de exemplo"));
  btnPrevia->setAccessibleName(btnPrevia->toolTip());
  btnPrevia->setCheckable(true);
  btnPrevia->setFocusPolicy(Qt::NoFocus);
  btnPrevia->setGeometry(152, 10, 64, 23);
  sCurrencyEdit1 = new QDoubleSpinBox(panel5);
  sCurrencyEdit1->setObjectName(QStringLiteral("sCurrencyEdit1"));
  sCurrencyEdit1->setAccessibleName(QStringLiteral(u"Deslocamento da c\u00f3pia (mm)"));
  sCurrencyEdit1->setDecimals(2);
  sCurrencyEdit1->setRange(-999999.99, 999999.99);
  sCurrencyEdit1->setValue(0);
  sCurrencyEdit1->setGeometry(304, 8, 80, 21);
  coluna->addWidget(panel5);

  ScrollBox1 = new QScrollArea(this);
  ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
  ScrollBox1->setFrameShape(QFrame::NoFrame);
  // A click on the page or the frame gives the page the keyboard, for nudging the item.
  ScrollBox1->setFocusPolicy(Qt::StrongFocus);
  ScrollBox1->setAccessibleName(QStringLiteral(u"Página"));
  // Not resizable: FConteudo keeps the size AplicaGeometria gives it, and that size sets the
  // scroll range.
  ScrollBox1->setWidgetResizable(false);
  QPalette cinza = ScrollBox1->viewport()->palette();
  cinza.setColor(QPalette::Window, QColor(128, 128, 128));
  ScrollBox1->viewport()->setPalette(cinza);
  ScrollBox1->viewport()->setBackgroundRole(QPalette::Window);
  ScrollBox1->viewport()->setAutoFillBackground(true);
  ScrollBox1->horizontalScrollBar()->setTracking(true);
  ScrollBox1->verticalScrollBar()->setTracking(true);
  FConteudo = new QWidget;
  FConteudo->setObjectName(QStringLiteral("ConteudoScrollBox1"));
  FConteudo->resize(0, 0);
  PanelImagem = new QFrame(FConteudo);
  PanelImagem->setObjectName(QStringLiteral("PanelImagem"));
  PanelImagem->setFrameStyle(QFrame::Panel | QFrame::Raised);
  PanelImagem->setLineWidth(1);
  PanelImagem->setBackgroundRole(QPalette::Base);
  PanelImagem->setAutoFillBackground(true);
  PanelImagem->setGeometry(32, 16, 241, 241);
  Image1 = new TImagemPagina(PanelImagem);
  Image1->setGeometry(1, 1, 239, 239);
  bvItem = new TQuadroItem(PanelImagem);
  bvItem->setGeometry(8, 8, 50, 50);
  // The frame starts hidden and is shown only by PosicionaBevel with an item; raise keeps it above
  // the picture, its sibling created before it.
  bvItem->hide();
  bvItem->raise();
  ScrollBox1->setWidget(FConteudo);
  ScrollBox1->installEventFilter(this);
  coluna->addWidget(ScrollBox1, 1);

  QWidget* panel3 = Barra(this, "Panel3");
  lbXY = new QLabel(QStringLiteral("..."), panel3);
  lbXY->setObjectName(QStringLiteral("lbXY"));
  lbXY->move(8, 22);
  coluna->addWidget(panel3);

  // Connections come last, so setting the start zoom text above triggers no DimensionaTela before
  // the scroll area and picture exist.
  connect(ComboZoom, &QComboBox::currentTextChanged, this,
          [this] { Relatando([this] { ComboZoomChange(); }); });
  connect(Image1, &TImagemPagina::MouseMovido, this,
          [this](int x, int y) { Relatando([&] { Image1MouseMove(x, y); }); });
  // These three are signal-to-signal forwards: no code of this panel runs, so they need no
  // Relatando.
  connect(Image1, &TImagemPagina::Clicado, this, &TPainelPagina::ImagemClicada);
  connect(bvItem, &TQuadroItem::Movido, this, &TPainelPagina::QuadroMovido);
  connect(bvItem, &TQuadroItem::Dimensionado, this, &TPainelPagina::QuadroDimensionado);
}

template <typename F>
void TPainelPagina::Relatando(F&& manipulador) {
  // Qt's signal code is not built to be unwound through: report where the handler ends.
  if (FDialogos != nullptr)
    ExecutaRelatando(*FDialogos, manipulador);
  else
    manipulador();
}

// Read afresh from the combo text on every call; nothing caches the value.
int TPainelPagina::Zoom() const {
  return ZoomDoTexto(TextoWin1252(ComboZoom->currentText()));
}

double TPainelPagina::DeslocamentoCopiaMM() const {
  return sCurrencyEdit1->value();
}

bool TPainelPagina::Previa() const {
  return btnPrevia->isChecked();
}

void TPainelPagina::DesenhaPagina(const TloLayout* layout, const TContextoDesenho& contexto,
                                  bool avaliaTexto) {
  if (!layout) return;
  // Saved because DimensionaTela scrolls to the top left; they are set back once the new range
  // exists, and QScrollBar clamps any value past it.
  const int x = ScrollBox1->horizontalScrollBar()->value();
  const int y = ScrollBox1->verticalScrollBar()->value();
  const QSize tamanho = TamanhoFiguraPagina(*layout);
  TGravacaoPagina gravacao(tamanho);
  {
    TListaRAW raw;
    DesenhaLayout(*layout, "", &gravacao.Superficie(), &raw, avaliaTexto, 0.0, contexto);
  }
  // Entrega must come before DimensionaTela, which sizes the panel from Image1's new picture size.
  gravacao.Entrega(*Image1);
  DimensionaTela();
  ScrollBox1->horizontalScrollBar()->setValue(x);
  ScrollBox1->verticalScrollBar()->setValue(y);
}

void TPainelPagina::DimensionaTela() {
  // The zoom is read first: if the text does not convert, the exception leaves before the scroll
  // position or the geometry changes.
  const int z = Zoom();
  ScrollBox1->horizontalScrollBar()->setValue(0);
  ScrollBox1->verticalScrollBar()->setValue(0);
  AplicaGeometria(GeometriaPainelPagina(Image1->TamanhoFigura(), z, ScrollBox1->size()));
  // ItemSelecionado may be empty, then the frame is hidden as for no selection.
  PosicionaBevel(ItemSelecionado ? ItemSelecionado() : nullptr);
}

namespace {
// The picture fills the page panel inside its 1-pixel bevel.
QRect AreaDentroDoPainel(const QRect& painel) {
  // Example: a 241 x 241 panel gives {1, 1, 239, 239}; a panel under 2 pixels wide or high gives a
  // zero extent, not a negative one.
  return {1, 1, std::max(painel.width() - 2, 0), std::max(painel.height() - 2, 0)};
}
}  // namespace

// Example: a panel at (32, 16) of 241 x 241 makes the ground 273 x 257, so the scroll range ends
// exactly at its right and bottom edges.
void TPainelPagina::AplicaGeometria(const QRect& painel) {
  // The scrolled ground reaches just to the panel's far edges, as the scroll range does.
  FConteudo->resize(painel.left() + painel.width(), painel.top() + painel.height());
  PanelImagem->setGeometry(painel);
  Image1->setGeometry(AreaDentroDoPainel(painel));
}

void TPainelPagina::PosicionaBevel(const TItemLayout* item) {
  // Zoom is read before the null test, so an unconvertible zoom text throws here even when the
  // call would only hide the frame.
  const int z = Zoom();
  if (!item) {
    bvItem->hide();
    return;
  }
  bvItem->setGeometry(GeometriaQuadroItem(item->Posicao, MargensDoItem(*item), z));
  bvItem->show();
  bvItem->raise();
}

void TPainelPagina::LimpaPagina() {
  Image1->Limpa();
  bvItem->hide();
  // An empty picture has no size at any zoom, so the zoom text is not read.
  AplicaGeometria(GeometriaPainelPagina(QSize(), 1, ScrollBox1->size()));
}

void TPainelPagina::PosicionaItemPeloQuadro(TItemLayout& item, const QRect& quadro) const {
  PosicionaPeloQuadro(quadro, MargensDoItem(item), Zoom(), item.Posicao);
}

void TPainelPagina::ComboZoomChange() {
  DimensionaTela();
}

void TPainelPagina::Image1MouseMove(int x, int y) {
  // The pixel position is stored before the zoom is read, so when Zoom throws, FMouseX and FMouseY
  // are current while the millimetre fields and the label keep their last values.
  FMouseX = x;
  FMouseY = y;
  const TPonteiroPagina p = PonteiroNaPagina(x, y, Zoom());
  FMouseXMM = p.XMM;
  FMouseYMM = p.YMM;
  lbXY->setText(TextoQt(TextoPonteiro(p)));
  lbXY->adjustSize();  // placed by hand, it grows with its text
}

bool TPainelPagina::eventFilter(QObject* objeto, QEvent* evento) {
  // Only the scroll area's own resize is acted on; the event still goes to the base filter, so the
  // scroll area handles it as usual.
  if (objeto == ScrollBox1 && evento->type() == QEvent::Resize)
    Relatando([this] { DimensionaTela(); });
  return QWidget::eventFilter(objeto, evento);
}

}  // namespace quadrel
