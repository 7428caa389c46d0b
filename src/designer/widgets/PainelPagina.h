#pragma once
// The right side of the main window ("Panel4"): the zoom box and the copy offset on top, the
// page in a grey scroll box, the pointer read-out at the bottom. The page panel holds the page
// picture and, above it, the item frame.
//
// For the window:
// - DesenhaPagina(layout) after every change that redraws (new, open, delete, an edit, a frame
//   move); DimensionaTela() runs by itself when the zoom text changes and when the scroll box is
//   resized, so the window's resize needs no call of its own.
// - ItemSelecionado: the item of the selected node at level 2, or null; read whenever the page is
//   sized so the frame follows the selection. PosicionaBevel(item) on every selection change.
// - LimpaPagina() when the tree empties.
// - btnPrevia: when it is down, the window draws evaluated with the sample values.
// - QuadroMovido / QuadroDimensionado: the frame's final rectangle; the window writes it into
//   the selected item with PosicionaItemPeloQuadro, refreshes the inspector and runs
//   AlterouPropriedade.
// - ImagemClicada: a click on the page outside the frame, the pointer at FMouseXMM, FMouseYMM;
//   the window picks the item with EscolheItemNoPonto over its item nodes and selects it.
// Every operation that reads the zoom fails with EConversao when the number in the zoom text
// exceeds 2147483647, and then leaves the view's geometry as it was; inside Qt's event handlers
// the error goes on to the application's error report.
#include <QRect>
#include <QWidget>
#include <functional>

#include "model/Layout.h"
#include "render/ItemGrafico.h"

class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QScrollArea;
class QToolButton;

namespace quadrel {

class IDialogos;
class TImagemPagina;
class TQuadroItem;

class TPainelPagina : public QWidget {
  Q_OBJECT

 public:
  explicit TPainelPagina(QWidget* parent = nullptr);

  // Where the handlers Qt runs (zoom typed, pointer moved, scroll box resized) report their
  // errors; without it they leave by exception, to the application's report.
  void DefineDialogos(IDialogos* dialogos) { FDialogos = dialogos; }

  // Records the whole page anew (no offset; evaluation off unless asked, for the preview) and
  // shows it at the zoom, the scroll position kept. Nothing happens without a layout. When
  // drawing fails the error propagates and the previous picture, size and place stay.
  void DesenhaPagina(const TloLayout* layout, const TContextoDesenho& contexto = {},
                     bool avaliaTexto = false);
  // Whether the preview button is down: the window then draws with the sample values.
  bool Previa() const;
  // Sizes and places the page panel for the zoom, scrolls to the top left, places the frame.
  void DimensionaTela();
  // Frames the item as drawn (its layout's margins included); null hides the frame.
  void PosicionaBevel(const TItemLayout* item);
  // No picture: the page panel shrinks to nothing and the frame hides.
  void LimpaPagina();

  // The zoom percentage of the box's text (EConversao when it is too large).
  int Zoom() const;
  // The item's position from a frame rectangle reported by the frame, at the current zoom.
  void PosicionaItemPeloQuadro(TItemLayout& item, const QRect& quadro) const;
  // The vertical offset used when an item is copied.
  double DeslocamentoCopiaMM() const;

  std::function<const TItemLayout*()> ItemSelecionado;

  // The last pointer position over the page picture, in its pixels and in page millimetres.
  int FMouseX = 0;
  int FMouseY = 0;
  double FMouseXMM = 0;
  double FMouseYMM = 0;

  QComboBox* ComboZoom;
  // Beside the zoom box, off at start; the window redraws when it is toggled.
  QToolButton* btnPrevia;
  QDoubleSpinBox* sCurrencyEdit1;
  QLabel* lbXY;
  QScrollArea* ScrollBox1;
  QFrame* PanelImagem;
  TImagemPagina* Image1;
  TQuadroItem* bvItem;

 signals:
  void QuadroMovido(const QRect& quadro);
  void QuadroDimensionado(const QRect& quadro);
  void ImagemClicada();

 public slots:
  void ComboZoomChange();
  void Image1MouseMove(int x, int y);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void AplicaGeometria(const QRect& painel);
  template <typename F>
  void Relatando(F&& manipulador);

  QWidget* FConteudo;  // what ScrollBox1 scrolls: the grey ground under the page panel
  IDialogos* FDialogos = nullptr;
};

}  // namespace quadrel
