// The page panel: redraw, sizing, frame placement, read-out and the errors that must leave the
// view as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <vector>

#include "../util/RegionaisTeste.h"
#include "designer/widgets/PainelPagina.h"
#include "designer/widgets/QuadroItem.h"
#include "designer/widgets/VisaoPagina.h"
#include "util/Erro.h"

namespace quadrel {
namespace {

// The panel shown with a 457 x 448 scroll box, an A4 layout with one item.
class PaginaPainel : public ::testing::Test {
 protected:
  void SetUp() override {
    layout.SetPapel(TXaTipoPapel::A4);
    item->Posicao.Left = 20;
    item->Posicao.Top = 10;
    item->Posicao.Right = 60;
    item->Posicao.Bottom = 15;
    item->Texto.TextoVariavel = "'Item'";
    painel.resize(457, 448 + 2 * 41);
    painel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&painel));
    ASSERT_EQ(painel.ScrollBox1->size(), QSize(457, 448));
  }

  // Sixty framed texts down the page, some wrapped, some turned.
  std::vector<TItemLayout*> PreencheAPagina() {
    std::vector<TItemLayout*> itens;
    for (int i = 0; i < 60; ++i) {
      auto* outro = new TItemLayout(sessao);
      outro->Posicao.Top = 5 + i * 4.7;
      outro->Posicao.Left = 5 + (i * 37) % 140;
      outro->Posicao.Bottom = outro->Posicao.Top + 12;
      outro->Posicao.Right = outro->Posicao.Left + 55;
      outro->Texto.TextoVariavel = "'Item " + std::to_string(i) + " com texto'";
      outro->Texto.WordWrap = i % 5 == 0;
      if (i % 7 == 0) outro->Texto.AnguloTexto = 90;
      outro->Linhas.Espessura = i % 3;
      itens.push_back(outro);
    }
    return itens;
  }
  void DefineZoom(const char* texto) { painel.ComboZoom->setEditText(QLatin1String(texto)); }
  QPoint Rolagem() const {
    return {painel.ScrollBox1->horizontalScrollBar()->value(),
            painel.ScrollBox1->verticalScrollBar()->value()};
  }
  void Rola(int x, int y) {
    painel.ScrollBox1->horizontalScrollBar()->setValue(x);
    painel.ScrollBox1->verticalScrollBar()->setValue(y);
  }

  TloLayout layout{nullptr};
  TloSessao* sessao = new TloSessao(&layout);
  TItemLayout* item = new TItemLayout(sessao);
  TPainelPagina painel;
};

TEST_F(PaginaPainel, ComposicaoInicial) {
  EXPECT_EQ(painel.objectName(), "Panel4");
  EXPECT_EQ(painel.ComboZoom->currentText(), "36");
  EXPECT_EQ(painel.ComboZoom->count(), 18);
  EXPECT_TRUE(painel.ComboZoom->isEditable());
  EXPECT_EQ(painel.ComboZoom->geometry(), QRect(64, 11, 81, 21));
  EXPECT_EQ(painel.sCurrencyEdit1->decimals(), 2);
  EXPECT_EQ(painel.DeslocamentoCopiaMM(), 0);
  EXPECT_LT(painel.sCurrencyEdit1->minimum(), -1000);
  EXPECT_FALSE(painel.sCurrencyEdit1->accessibleName().isEmpty());
  EXPECT_EQ(painel.lbXY->text(), "...");
  EXPECT_EQ(painel.bvItem->accessibleName(), "Item selecionado");
  // No picture yet: the page panel has no size and the frame is hidden.
  EXPECT_EQ(painel.PanelImagem->size(), QSize(0, 0));
  EXPECT_FALSE(painel.bvItem->isVisible());
}

TEST_F(PaginaPainel, DesenhaNoZoomECentra) {
  painel.DesenhaPagina(&layout);
  EXPECT_EQ(painel.Image1->TamanhoFigura(), QSize(794, 1123));
  EXPECT_EQ(painel.PanelImagem->geometry(), QRect(86, 22, 286, 404));
  // The picture fills the panel inside its 1-pixel bevel.
  EXPECT_EQ(painel.Image1->geometry(), QRect(1, 1, 284, 402));

  DefineZoom("100");
  EXPECT_EQ(painel.PanelImagem->geometry(), QRect(1, 1, 794, 1123));
  EXPECT_EQ(painel.Image1->TamanhoFigura(), QSize(794, 1123));  // no redraw for a zoom
}

// A redraw shows the raster drawn with the picture; a new size replays the picture. Both show
// the same page: the item's frame lines in the same places.
TEST_F(PaginaPainel, FiguraMostradaIgualAoReproduzir) {
  item->Linhas.Espessura = 1;
  DefineZoom("100");
  painel.DesenhaPagina(&layout);
  // The picture control is transparent over the white page panel: both are seen over white.
  auto sobreBranco = [](const QImage& imagem) {
    QImage branco(imagem.size(), QImage::Format_RGB32);
    branco.fill(Qt::white);
    QPainter(&branco).drawImage(0, 0, imagem);
    return branco;
  };
  const QImage mostrada =
      sobreBranco(painel.PanelImagem->grab(painel.Image1->geometry()).toImage());
  QImage reproduzida(painel.Image1->size(), QImage::Format_ARGB32_Premultiplied);
  reproduzida.fill(Qt::transparent);
  {
    QPainter painter(&reproduzida);
    TImagemPagina::PreparaPintor(painter, painel.Image1->TamanhoFigura(), reproduzida.size());
    painter.drawPicture(0, 0, painel.Image1->Figura());
  }
  reproduzida = sobreBranco(reproduzida);
  ASSERT_EQ(mostrada.size(), reproduzida.size());
  int escuros = 0, diferentes = 0;
  for (int y = 0; y < mostrada.height(); ++y)
    for (int x = 0; x < mostrada.width(); ++x) {
      const int a = qGray(mostrada.pixel(x, y)), b = qGray(reproduzida.pixel(x, y));
      escuros += a < 128;
      diferentes += std::abs(a - b) > 64;
    }
  EXPECT_GT(escuros, 50);  // the item's frame and text are there
  EXPECT_LE(diferentes, escuros / 10);
}

// The raster is drawn a part at a time, as parts are shown; the parts join into the page one
// pass draws: texts, turned texts and frames that cross the joins included.
TEST_F(PaginaPainel, RasterPorPartesIgualAoDeUmaVez) {
  PreencheAPagina();
  DefineZoom("100");
  painel.DesenhaPagina(&layout);
  QApplication::processEvents();  // the top of the page
  Rola(0, painel.ScrollBox1->verticalScrollBar()->maximum());
  QApplication::processEvents();                             // the bottom
  const QImage porPartes = painel.Image1->grab().toImage();  // and the middle
  painel.DesenhaPagina(&layout);
  const QImage deUmaVez = painel.Image1->grab().toImage();
  ASSERT_EQ(porPartes.size(), QSize(792, 1121));
  EXPECT_TRUE(porPartes == deUmaVez);
}

// A redraw keeps the raster but where the drawing changed; what is shown must equal a page
// drawn afresh after each kind of edit: a move, a new font, a text or frame colour (the pen or
// font changes, the calls do not), a text that wraps to more lines (every later call shifts),
// an item deleted.
TEST_F(PaginaPainel, RedesenhoRefazSoOQueMudou) {
  std::vector<TItemLayout*> itens = PreencheAPagina();
  DefineZoom("100");
  painel.DesenhaPagina(&layout);
  QApplication::processEvents();
  auto edicoes = std::vector<std::pair<const char*, std::function<void()>>>{
      {"move", [&] { itens[3]->Posicao.Top += 20; }},
      {"font", [&] { itens[8]->Texto.Fonte.SetHeight(-20); }},
      {"colours alone",
       [&] {
         itens[12]->Texto.Fonte.Color = 0x000000FF;
         itens[13]->Linhas.CorDaLinha = 0x0000FF00;
       }},
      {"more lines",
       [&] { itens[10]->Texto.TextoVariavel = "'Um texto longo que vai quebrar em linhas'"; }},
      {"delete", [&] { delete itens[20]; }},
  };
  for (const auto& [razao, edita] : edicoes) {
    SCOPED_TRACE(razao);
    edita();
    painel.DesenhaPagina(&layout);
    QApplication::processEvents();
    const QImage mostrada = painel.Image1->grab().toImage();
    painel.LimpaPagina();
    painel.DesenhaPagina(&layout);
    EXPECT_TRUE(mostrada == painel.Image1->grab().toImage());
  }
}

TEST_F(PaginaPainel, PaginaSemTamanhoEhA4) {
  TloLayout novo(nullptr);
  new TloSessao(&novo);
  painel.DesenhaPagina(&novo);
  EXPECT_EQ(painel.Image1->TamanhoFigura(), QSize(794, 1123));
  painel.DesenhaPagina(nullptr);  // no tree: nothing happens
  EXPECT_EQ(painel.Image1->TamanhoFigura(), QSize(794, 1123));
}

TEST_F(PaginaPainel, RedesenhoGuardaARolagemEZoomVoltaAoInicio) {
  DefineZoom("100");
  painel.DesenhaPagina(&layout);
  Rola(120, 300);
  ASSERT_EQ(Rolagem(), QPoint(120, 300));
  item->Posicao.Top = 40;
  painel.DesenhaPagina(&layout);
  EXPECT_EQ(Rolagem(), QPoint(120, 300));
  DefineZoom("130");
  EXPECT_EQ(Rolagem(), QPoint(0, 0));
}

TEST_F(PaginaPainel, QuadroSegueOItemEOZoom) {
  painel.ItemSelecionado = [this] { return item; };
  painel.DesenhaPagina(&layout);
  EXPECT_TRUE(painel.bvItem->isVisible());
  EXPECT_EQ(painel.bvItem->geometry(), QRect(24, 11, 60, 13));
  DefineZoom("100");
  EXPECT_EQ(painel.bvItem->geometry(), QRect(73, 35, 157, 25));

  layout.MargemSuperiorMM = 5;
  layout.MargemEsquerdaMM = 10;
  painel.PosicionaBevel(item);
  EXPECT_EQ(painel.bvItem->geometry(), QRect(110, 54, 157, 25));

  painel.PosicionaItemPeloQuadro(*item, painel.bvItem->geometry());
  EXPECT_DOUBLE_EQ(item->Posicao.Top, 10.1);
  EXPECT_DOUBLE_EQ(item->Posicao.Left, 19.9);

  painel.ItemSelecionado = [] { return nullptr; };
  painel.DimensionaTela();
  EXPECT_FALSE(painel.bvItem->isVisible());
  painel.PosicionaBevel(item);
  EXPECT_TRUE(painel.bvItem->isVisible());
  painel.PosicionaBevel(nullptr);
  EXPECT_FALSE(painel.bvItem->isVisible());
}

TEST_F(PaginaPainel, LimpaPagina) {
  painel.DesenhaPagina(&layout);
  painel.PosicionaBevel(item);
  painel.LimpaPagina();
  EXPECT_EQ(painel.Image1->TamanhoFigura(), QSize(0, 0));
  EXPECT_EQ(painel.PanelImagem->size(), QSize(0, 0));
  EXPECT_FALSE(painel.bvItem->isVisible());
}

TEST_F(PaginaPainel, LeituraDoPonteiro) {
  TRegionaisDoTeste regionais;
  painel.DesenhaPagina(&layout);
  QMouseEvent movimento(QEvent::MouseMove, QPointF(100, 20),
                        painel.Image1->mapToGlobal(QPointF(100, 20)), Qt::NoButton, Qt::NoButton,
                        Qt::NoModifier);
  QApplication::sendEvent(painel.Image1, &movimento);
  EXPECT_EQ(painel.FMouseX, 100);
  EXPECT_EQ(painel.FMouseY, 20);
  EXPECT_DOUBLE_EQ(painel.FMouseXMM, 73.5);
  EXPECT_DOUBLE_EQ(painel.FMouseYMM, 14.7);
  EXPECT_EQ(painel.lbXY->text(), "X: 100   Y: 20   X(mm): 73,5   Y(mm): 14,7");
}

// A click goes to what lies on top: the frame inside its rectangle, the picture elsewhere.
TEST_F(PaginaPainel, CliqueNaFiguraENoQuadro) {
  painel.DesenhaPagina(&layout);
  painel.PosicionaBevel(item);
  QSignalSpy clique(&painel, &TPainelPagina::ImagemClicada);
  QSignalSpy movido(&painel, &TPainelPagina::QuadroMovido);
  auto clica = [&](QPoint noPainel) {
    QWindow* janela = painel.windowHandle();
    QTest::mouseClick(janela, Qt::LeftButton, {},
                      janela->mapFromGlobal(painel.PanelImagem->mapToGlobal(noPainel)));
  };
  clica(QPoint(200, 300));
  EXPECT_EQ(clique.count(), 1);
  EXPECT_EQ(movido.count(), 0);
  clica(QPoint(50, 17));  // inside the frame (24, 11, 60, 13)
  EXPECT_EQ(clique.count(), 1);
  ASSERT_EQ(movido.count(), 1);
  EXPECT_EQ(movido.at(0).at(0).toRect(), QRect(24, 11, 60, 13));
}

TEST_F(PaginaPainel, ZoomGrandeDemaisFalhaEGuardaAGeometria) {
  TRegionaisDoTeste regionais;
  painel.ItemSelecionado = [this] { return item; };
  painel.DesenhaPagina(&layout);
  painel.Image1MouseMove(100, 20);
  const QRect pagina = painel.PanelImagem->geometry();
  const QRect quadro = painel.bvItem->geometry();
  const TloPosicao posicao = item->Posicao;

  // The change handler lets the error go on to the application's report. (Set without the
  // signal: an exception unwinding through Qt's own frames skips their cleanups.)
  {
    const QSignalBlocker bloqueio(painel.ComboZoom);
    DefineZoom("99999999999");
  }
  EXPECT_THROW(painel.ComboZoomChange(), EConversao);
  EXPECT_THROW(painel.DimensionaTela(), EConversao);
  EXPECT_THROW(painel.PosicionaBevel(item), EConversao);
  EXPECT_THROW(painel.PosicionaItemPeloQuadro(*item, QRect(0, 0, 10, 10)), EConversao);
  EXPECT_THROW(painel.Image1MouseMove(5, 5), EConversao);
  EXPECT_THROW(painel.DesenhaPagina(&layout), EConversao);  // recorded, then not sized
  EXPECT_EQ(painel.PanelImagem->geometry(), pagina);
  EXPECT_EQ(painel.bvItem->geometry(), quadro);
  EXPECT_TRUE(painel.bvItem->isVisible());
  EXPECT_EQ(item->Posicao.Top, posicao.Top);
  EXPECT_EQ(item->Posicao.Left, posicao.Left);
  EXPECT_EQ(painel.lbXY->text(), "X: 100   Y: 20   X(mm): 73,5   Y(mm): 14,7");

  DefineZoom("100");
  EXPECT_EQ(painel.PanelImagem->geometry(), QRect(1, 1, 794, 1123));
}

// The second item's "#NOTNULL" test evaluates an oversized character code after the first item
// has put an entry in the RAW list; those entries are released all the same.
TEST_F(PaginaPainel, RedesenhoQueFalhaGuardaAFiguraAnterior) {
  painel.DesenhaPagina(&layout);
  const QPicture anterior = painel.Image1->Figura();
  const QRect pagina = painel.PanelImagem->geometry();

  TloLayout ruim(nullptr);
  ruim.Tipo = trMatricial;
  ruim.SetPapel(TXaTipoPapel::A5);
  TloSessao* s = new TloSessao(&ruim);
  auto* bom = new TItemLayout(s);
  bom->Posicao.Right = 50;
  bom->Posicao.Bottom = 5;
  bom->Texto.TextoVariavel = "'1'";
  auto* falho = new TItemLayout(s);
  falho->Imagem.Imagem = "#NOTNULL";
  falho->Texto.TextoVariavel = "#99999999999";
  EXPECT_THROW(painel.DesenhaPagina(&ruim), EConversao);
  EXPECT_EQ(painel.Image1->TamanhoFigura(), QSize(794, 1123));
  const QPicture& atual = painel.Image1->Figura();
  EXPECT_EQ(QByteArray(atual.data(), static_cast<int>(atual.size())),
            QByteArray(anterior.data(), static_cast<int>(anterior.size())));
  EXPECT_EQ(painel.PanelImagem->geometry(), pagina);
}

}  // namespace
}  // namespace quadrel
