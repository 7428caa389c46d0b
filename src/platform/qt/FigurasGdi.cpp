#include "platform/qt/FigurasGdi.h"

#include <QTransform>
#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/qt/Plataforma.h"

namespace quadrel {

QPen CanetaGdi(TPenStyle estilo, int largura, TColor cor, int& recuo) {
  QPen p(CorQt(cor));
  // Width 0 is the one-pixel pen of the device; GDI draws wider dashed pens solid.
  p.setWidth(std::max(largura, 0));
  const bool larga = largura > 1;
  p.setCapStyle(larga ? Qt::RoundCap : Qt::FlatCap);
  p.setJoinStyle(larga ? Qt::RoundJoin : Qt::MiterJoin);
  switch (estilo) {
    case psClear:
      p.setStyle(Qt::NoPen);
      break;
    case psDash:
      p.setStyle(larga ? Qt::SolidLine : Qt::DashLine);
      break;
    case psDot:
      p.setStyle(larga ? Qt::SolidLine : Qt::DotLine);
      break;
    case psDashDot:
      p.setStyle(larga ? Qt::SolidLine : Qt::DashDotLine);
      break;
    case psDashDotDot:
      p.setStyle(larga ? Qt::SolidLine : Qt::DashDotDotLine);
      break;
    case psSolid:
    case psInsideFrame:
      p.setStyle(Qt::SolidLine);
      break;
  }
  recuo = estilo == psInsideFrame && larga ? largura / 2 : 0;
  return p;
}

QRectF ContornoFigura(const TRetangulo& r, int recuo) {
  const int l = std::min(r.Left, r.Right), t = std::min(r.Top, r.Bottom);
  const int d = std::max(r.Left, r.Right) - 1, b = std::max(r.Top, r.Bottom) - 1;
  const int k = recuo;
  return QRectF(QPointF(l + k, t + k), QPointF(std::max(l + k, d - k), std::max(t + k, b - k)));
}

namespace {
// Above this many runs a bitmap is a picture rather than bars, and goes in as an image.
constexpr std::size_t kMaximoFaixas = 20000;
}  // namespace

bool FaixasDoBitmap(const TBitmap& b, std::vector<TFaixa>& faixas) {
  const auto largura = static_cast<std::size_t>(b.Largura);
  int y0 = 0;
  for (int y = 1; y <= b.Altura; ++y) {
    const std::uint32_t* linha = b.Pixels.data() + static_cast<std::size_t>(y0) * largura;
    if (y < b.Altura && std::memcmp(linha, linha + (y - y0) * largura, largura * 4) == 0) continue;
    for (int x0 = 0; x0 < b.Largura;) {
      int x1 = x0 + 1;
      while (x1 < b.Largura && linha[x1] == linha[x0]) ++x1;
      faixas.push_back({x0, x1, y0, y, linha[x0]});
      if (faixas.size() > kMaximoFaixas) return false;
      x0 = x1;
    }
    y0 = y;
  }
  return true;
}

std::string_view SemControles(std::string_view texto, std::string& guarda) {
  auto controle = [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; };
  if (std::none_of(texto.begin(), texto.end(), controle)) return texto;
  guarda.clear();
  std::remove_copy_if(texto.begin(), texto.end(), std::back_inserter(guarda), controle);
  return guarda;
}

QRect TintaTexto(TFonteQt& fonte, int x, int y, int escapamento, std::string_view texto) {
  const int antes = fonte.TintaAntes(texto);
  const QRect celula(antes, 0, fonte.Largura(texto) - antes + fonte.TintaDepois(texto),
                     fonte.Altura);
  if (escapamento % 3600 == 0) return celula.translated(x, y);
  QTransform giro;
  giro.translate(x, y).rotate(-escapamento / 10.0);
  return giro.mapRect(celula);
}

}  // namespace quadrel
