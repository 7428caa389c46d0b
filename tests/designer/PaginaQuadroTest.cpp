// The item frame driven by the mouse: what it reports when the button is released.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "designer/widgets/QuadroItem.h"

namespace quadrel {
namespace {

// Fixture: a 60x40 frame at (100,100) inside a 400x400 parent that is shown on screen. Members are
// built in declaration order, so pai exists before the frame is parented to it, and the frame
// exists before the two spies connect to it. The spies record every Movido and Dimensionado from
// construction on.
class PaginaQuadro : public ::testing::Test {
 protected:
  void SetUp() override {
    pai.resize(400, 400);
    quadro->setGeometry(100, 100, 60, 40);
    pai.show();
    // QTest mouse events reach the frame only once the window is actually exposed; an ASSERT in
    // SetUp stops the test before any drag is attempted.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pai));
  }

  // Presses at `inicio` (in the frame's coordinates), moves by each step in turn (in the
  // parent's fixed coordinates, whatever the frame does meanwhile) and releases.
  void Arrasta(QPoint inicio, const std::vector<QPoint>& passos) {
    // The global anchor is taken once, before the press, so each step stays an offset from a fixed
    // screen point. mapFromGlobal is then redone per step because the frame may have moved or
    // resized since the last event.
    const QPoint global = quadro->mapToGlobal(inicio);
    QTest::mousePress(quadro, Qt::LeftButton, {}, inicio);
    QPoint atual = global;
    for (const QPoint& passo : passos) {
      atual = global + passo;
      QTest::mouseMove(quadro, quadro->mapFromGlobal(atual));
    }
    // With no steps, atual is still the press point, so the release lands where the press did.
    QTest::mouseRelease(quadro, Qt::LeftButton, {}, quadro->mapFromGlobal(atual));
  }

  QWidget pai;
  // Parented to pai, so Qt deletes it together with the fixture's widget; no explicit delete is
  // needed.
  TQuadroItem* quadro = new TQuadroItem(&pai);
  QSignalSpy movido{quadro, &TQuadroItem::Movido};
  QSignalSpy dimensionado{quadro, &TQuadroItem::Dimensionado};
};

// First argument of the latest emission as a rect; it needs at least one emission, hence the
// ASSERT_EQ on the count before each call.
QRect Relatado(const QSignalSpy& spy) {
  return spy.at(spy.count() - 1).at(0).toRect();
}

TEST_F(PaginaQuadro, ArrastarPorDentroMove) {
  // Steps are offsets from the press point, so the last one decides: 100+25=125 and 100-12=88,
  // size unchanged. Two moves still give one Movido, so the report comes on release.
  Arrasta({30, 20}, {{5, 2}, {25, -12}});
  EXPECT_EQ(quadro->geometry(), QRect(125, 88, 60, 40));
  ASSERT_EQ(movido.count(), 1);
  EXPECT_EQ(Relatado(movido), QRect(125, 88, 60, 40));
  EXPECT_EQ(dimensionado.count(), 0);
}

TEST_F(PaginaQuadro, CliqueSemMoverRelataMovimento) {
  // A click with no movement still reports a move, carrying the unchanged geometry.
  QTest::mouseClick(quadro, Qt::LeftButton, {}, QPoint(30, 20));
  ASSERT_EQ(movido.count(), 1);
  EXPECT_EQ(Relatado(movido), QRect(100, 100, 60, 40));
}

TEST_F(PaginaQuadro, ArrastarAFaixaDimensiona) {
  struct TCaso {
    const char* razao;
    QPoint inicio;  // in the frame
    QPoint passo;
    QRect final;
  };
  // x=59 and y=39 are the last pixel column and row; x=1 still falls in the 2-pixel left band.
  // Worked example: the top-left case starts at (100,100,60,40) and moves by (10,5), giving x 110,
  // y 105, 50 wide and 35 high.
  const TCaso casos[] = {
      {"right edge", {59, 20}, {15, 7}, {100, 100, 75, 40}},
      {"bottom edge", {30, 39}, {9, 10}, {100, 100, 60, 50}},
      {"left edge, 2-pixel band", {1, 20}, {-10, 3}, {90, 100, 70, 40}},
      {"top-left corner (QTest takes (0, 0) for the centre)", {1, 1}, {10, 5}, {110, 105, 50, 35}},
      {"bottom-right corner", {59, 39}, {-20, -10}, {100, 100, 40, 30}},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.razao);
    quadro->setGeometry(100, 100, 60, 40);
    dimensionado.clear();
    Arrasta(c.inicio, {c.passo});
    EXPECT_EQ(quadro->geometry(), c.final);
    ASSERT_EQ(dimensionado.count(), 1);
    EXPECT_EQ(Relatado(dimensionado), c.final);
  }
  EXPECT_EQ(movido.count(), 0);
}

TEST_F(PaginaQuadro, PassarDaBordaOpostaNormaliza) {
  // The right edge dragged 100 pixels left: 40 pixels beyond the left edge.
  Arrasta({59, 20}, {{-50, 0}, {-100, 0}});
  EXPECT_EQ(quadro->geometry(), QRect(60, 100, 40, 40));
  ASSERT_EQ(dimensionado.count(), 1);
  EXPECT_EQ(Relatado(dimensionado), QRect(60, 100, 40, 40));

  // The top edge dragged 70 pixels down: 30 below the bottom one.
  quadro->setGeometry(100, 100, 60, 40);
  // 100+70=170 passes the bottom at 140, giving 140..170, height 30; dimensionado is not cleared,
  // so Relatado reads this latest report.
  Arrasta({30, 0}, {{0, 70}});
  EXPECT_EQ(Relatado(dimensionado), QRect(100, 140, 60, 30));
}

TEST_F(PaginaQuadro, PonteiroMostraOQueOArrastoFaz) {
  struct TCaso {
    QPoint ponto;
    Qt::CursorShape forma;
  };
  const TCaso casos[] = {
      {{30, 20}, Qt::SizeAllCursor},   {{0, 20}, Qt::SizeHorCursor},
      {{59, 20}, Qt::SizeHorCursor},   {{30, 1}, Qt::SizeVerCursor},
      {{30, 38}, Qt::SizeVerCursor},   {{0, 0}, Qt::SizeFDiagCursor},
      {{59, 39}, Qt::SizeFDiagCursor}, {{59, 0}, Qt::SizeBDiagCursor},
      {{1, 38}, Qt::SizeBDiagCursor},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.ponto.x() << "," << c.ponto.y());
    // Built by hand with no button held, so it is a hover; (0,0) is delivered as a real corner
    // point, which the QTest helpers would take for the centre. sendEvent is synchronous, so the
    // cursor is already updated when it is read.
    QMouseEvent movimento(QEvent::MouseMove, c.ponto, quadro->mapToGlobal(QPointF(c.ponto)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(quadro, &movimento);
    EXPECT_EQ(quadro->cursor().shape(), c.forma);
  }
}

}  // namespace
}  // namespace quadrel
