/*
 * Draws the toolbar icons in code. IconeBotao builds each QIcon from four pixmaps: 16 and 32
 * pixels, each in Normal and Disabled mode. Imagem makes every pixmap by clearing it to
 * transparent and scaling the painter from the 16-unit grid to its side. Desenha then picks the
 * picture for the enum value. Pictures are layered from shared pieces (page, disk, plus sign), so
 * a piece drawn later covers the ones before it.
 */
#include "designer/widgets/Icones.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace quadrel {

namespace {

// Every picture is drawn on a 16 x 16 grid and scaled to the pixmap's size.
constexpr int kGrade = 16;

// Colours shared among the pictures; the disk blue also fills the bar on the new-session page.
const QColor kContorno(60, 60, 60);
const QColor kPapel(255, 255, 255);
const QColor kPasta(232, 184, 64);
const QColor kDisco(52, 96, 168);
const QColor kMais(40, 150, 60);
const QColor kExcluir(200, 40, 40);

// A page with its top right corner folded. Coordinates end in .5 so a 1-unit pen at 16 px covers
// exactly one pixel column or row instead of blurring across two.
void Pagina(QPainter& p) {
  QPainterPath folha;
  folha.moveTo(3.5, 1.5);
  folha.lineTo(9.5, 1.5);
  folha.lineTo(12.5, 4.5);
  folha.lineTo(12.5, 14.5);
  folha.lineTo(3.5, 14.5);
  folha.closeSubpath();
  p.setPen(QPen(kContorno, 1));
  p.setBrush(kPapel);
  p.drawPath(folha);
  // The fold is stroked after the filled outline so the paper fill does not hide it.
  p.drawPolyline(QPolygonF({{9.5, 1.5}, {9.5, 4.5}, {12.5, 4.5}}));
}

// The plus sign centred at (12, 12) in the lower right corner, drawn last by its callers so it
// lies over the base picture; flat caps keep each arm exactly 7 units long.
void Mais(QPainter& p) {
  p.setPen(QPen(kMais, 2.2, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(12, 8.5), QPointF(12, 15.5));
  p.drawLine(QPointF(8.5, 12), QPointF(15.5, 12));
}

// A floppy disk: blue body, white label at the top, grey shutter at the bottom, each rectangle
// filled over the previous one.
void Disco(QPainter& p) {
  p.setPen(QPen(kContorno, 1));
  p.setBrush(kDisco);
  p.drawRect(QRectF(1.5, 1.5, 13, 13));
  p.setBrush(kPapel);
  p.drawRect(QRectF(4.5, 1.5, 7, 5));
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(QRectF(4.5, 9.5, 7, 5));
}

void Desenha(QPainter& p, TIconeBotao icone) {
  switch (icone) {
    case TIconeBotao::ibNovoArquivo:
      Pagina(p);
      break;
    case TIconeBotao::ibAbrirArquivo: {
      p.setPen(QPen(kContorno, 1));
      // The folder's back is a darker shade, drawn first; the front flap in the plain colour is
      // drawn over it.
      p.setBrush(kPasta.darker(115));
      p.drawPolygon(
          QPolygonF({{1.5, 3.5}, {5.5, 3.5}, {7, 5}, {13.5, 5}, {13.5, 13.5}, {1.5, 13.5}}));
      p.setBrush(kPasta);
      p.drawPolygon(QPolygonF({{1.5, 13.5}, {4, 7.5}, {15.5, 7.5}, {13.5, 13.5}}));
      break;
    }
    case TIconeBotao::ibSalvar:
      Disco(p);
      break;
    case TIconeBotao::ibSalvarComo:
      Disco(p);
      // A pencil across the corner: write under another name.
      p.setPen(QPen(kContorno, 0.8));
      p.setBrush(kPasta);
      p.drawPolygon(QPolygonF({{8.5, 15.5}, {9, 12.5}, {14.5, 7}, {16, 8.5}, {10.5, 14}}));
      break;
    case TIconeBotao::ibNovaSessao:
      Pagina(p);
      p.setPen(Qt::NoPen);
      p.setBrush(kDisco);
      p.drawRect(QRectF(4, 5, 8, 3));
      Mais(p);
      break;
    case TIconeBotao::ibNovoItem:
      p.setPen(QPen(kContorno, 1, Qt::DashLine));
      p.setBrush(kPapel);
      p.drawRect(QRectF(1.5, 2.5, 10, 7));
      p.setPen(QPen(kContorno, 1.4));
      p.drawLine(QPointF(4, 5), QPointF(9, 5));
      p.drawLine(QPointF(6.5, 5), QPointF(6.5, 8.5));
      Mais(p);
      break;
    case TIconeBotao::ibExcluir:
      p.setPen(QPen(kExcluir, 2.6, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
      p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
      break;
  }
}

// At side 32 the scale is 2, so a 1-unit pen becomes 2 pixels wide and the whole picture doubles.
// The disabled picture is painted at 35% opacity here rather than left for Qt to derive.
QPixmap Imagem(TIconeBotao icone, int lado, QIcon::Mode modo) {
  QPixmap pixmap(lado, lado);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(double(lado) / kGrade, double(lado) / kGrade);
  if (modo == QIcon::Disabled) p.setOpacity(0.35);
  Desenha(p, icone);
  return pixmap;
}

}  // namespace

QIcon IconeBotao(TIconeBotao icone) {
  QIcon resultado;
  // Two sizes per mode let QIcon pick the nearer pixmap for the size a button asks for.
  for (int lado : {16, 32})
    for (QIcon::Mode modo : {QIcon::Normal, QIcon::Disabled})
      resultado.addPixmap(Imagem(icone, lado, modo), modo);
  return resultado;
}

}  // namespace quadrel
