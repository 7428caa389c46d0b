/*
 * Turns the results of the GDI rules into Qt values: a pen with its dash style, a figure's real
 * outline, and a text's ink box as a QRect.
 */
#include "platform/qt/FigurasGdi.h"

namespace quadrel {

QPen CanetaGdi(TPenStyle estilo, int largura, TColor cor, int& recuo) {
  const TCanetaGdi c = CanetaGdiDe(estilo, largura, cor);
  QPen p(QColor::fromRgb(c.Cor));
  p.setWidth(c.Largura);
  // Round pens get round caps and joins; the others get flat caps and mitred joins.
  p.setCapStyle(c.Redonda ? Qt::RoundCap : Qt::FlatCap);
  p.setJoinStyle(c.Redonda ? Qt::RoundJoin : Qt::MiterJoin);
  switch (c.Traco) {
    case TTracoGdi::Nenhum:
      p.setStyle(Qt::NoPen);
      break;
    case TTracoGdi::Cheio:
      p.setStyle(Qt::SolidLine);
      break;
    case TTracoGdi::Tracos:
      p.setStyle(Qt::DashLine);
      break;
    case TTracoGdi::Pontos:
      p.setStyle(Qt::DotLine);
      break;
    case TTracoGdi::TracoPonto:
      p.setStyle(Qt::DashDotLine);
      break;
    case TTracoGdi::TracoPontoPonto:
      p.setStyle(Qt::DashDotDotLine);
      break;
  }
  // A QPen has no place for the inside-frame pull-in, so it goes back through the out parameter.
  recuo = c.Recuo;
  return p;
}

QRectF ContornoFigura(const TRetangulo& r, int recuo) {
  const TRetanguloReal c = ContornoFiguraGdi(r, recuo);
  return QRectF(QPointF(c.Left, c.Top), QPointF(c.Right, c.Bottom));
}

QRect TintaTexto(TFonteQt& fonte, int x, int y, int escapamento, std::string_view texto) {
  const TRetangulo c = CaixaTinta(fonte.TintaAntes(texto), fonte.Largura(texto),
                                  fonte.TintaDepois(texto), fonte.Altura, x, y, escapamento);
  // QRect keeps right and bottom inclusive, so the box's excluded edges become Right - 1 and
  // Bottom - 1.
  return QRect(QPoint(c.Left, c.Top), QPoint(c.Right - 1, c.Bottom - 1));
}

}  // namespace quadrel
