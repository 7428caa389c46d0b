#include "platform/qt/SuperficieQt.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <algorithm>

#include "platform/qt/FigurasGdi.h"
#include "platform/qt/Plataforma.h"

namespace quadrel {

namespace {
// Text needs only the colour; the rest matches the usual one-unit frame pen, so that a page of
// framed texts does not switch pens (a recorded picture stores every switch).
QPen CanetaTexto(TColor cor) {
  return QPen(CorQt(cor), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

}  // namespace

TSuperficieQt::TSuperficieQt(QPainter* painter, TCacheFontes* fontes)
    : FPainter(painter),
      FFontes(fontes ? fontes : &CacheFontesProcesso()),
      FDescricao(DescricaoDaFonte(TFont())),
      FCaneta(QColor(Qt::black), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin),
      FCanetaTexto(CanetaTexto(FDescricao.Cor)),
      FTransformacaoBase(painter->worldTransform()),
      FNomeiaInstalada(painter->device() == nullptr ||
                       painter->device()->devType() != QInternal::Picture),
      FSvg(painter->paintEngine() != nullptr &&
           painter->paintEngine()->type() == QPaintEngine::SVG) {}

void TSuperficieQt::DefinePincelVazio() {
  FPainter->setBrush(Qt::NoBrush);
}

void TSuperficieQt::DefineCaneta(TPenStyle estilo, int largura, TColor cor) {
  FCaneta = CanetaGdi(estilo, largura, cor, FRecuoCaneta);
  if (FModo == mpFigura) FPainter->setPen(FCaneta);
}

void TSuperficieQt::DefineFonte(const TFont& fonte) {
  DefineFonte(DescricaoDaFonte(fonte));
}

void TSuperficieQt::DefineFonte(const TDescricaoFonte& descricao) {
  if (FFonte && descricao == FDescricao) return;
  if (descricao.Cor != FDescricao.Cor) {
    FCanetaTexto = CanetaTexto(descricao.Cor);
    if (FModo == mpTexto) FModo = mpNenhum;
  }
  FDescricao = descricao;
  FFonte = &FFontes->Fonte(descricao);
}

TDescricaoFonte TSuperficieQt::FonteAtual() const {
  return FDescricao;
}

TTamanho TSuperficieQt::MedeTexto(std::string_view texto) {
  if (!FFonte) FFonte = &FFontes->Fonte(FDescricao);
  return {FFonte->Largura(texto), FFonte->Altura};
}

void TSuperficieQt::DefineTextoPorGlifos(bool ligado) {
  FPorGlifos = ligado;
}

void TSuperficieQt::PoeFonteNoPintor() {
  if (FFonteNoPintor != FFonte) {
    FPainter->setFont(FSvg               ? FFonte->FonteSvg
                      : FNomeiaInstalada ? FFonte->FonteInstalada
                                         : FFonte->Fonte);
    FFonteNoPintor = FFonte;
  }
}

void TSuperficieQt::DesenhaTextoEm(QPoint p, std::string_view texto) {
  // Lines are drawn by their own glyph runs only: a run carries no decoration.
  if (FPorGlifos && !FDescricao.Sublinhado && !FDescricao.Riscado &&
      FFonte->Glifos(texto, FGlifos)) {
    FPainter->drawGlyphRun(p, FGlifos);
    return;
  }
  PoeFonteNoPintor();
  std::string guarda;
  FPainter->drawText(p, TextoQt(SemControles(texto, guarda)));
}

void TSuperficieQt::PreparaTexto() {
  if (!FFonte) FFonte = &FFontes->Fonte(FDescricao);
  if (FModo != mpTexto) {
    FPainter->setPen(FCanetaTexto);
    FModo = mpTexto;
  }
}

void TSuperficieQt::PreparaFigura() {
  if (FPainter->hasClipping()) FPainter->setClipping(false);
  if (FGirado) {
    FPainter->setWorldTransform(FTransformacaoBase);
    FGirado = false;
  }
  if (FModo != mpFigura) {
    FPainter->setPen(FCaneta);
    FModo = mpFigura;
  }
}

void TSuperficieQt::EscreveTexto(int x, int y, const TRetangulo& recorte, std::string_view texto) {
  const QRect clip(recorte.Left, recorte.Top, recorte.Right - recorte.Left,
                   recorte.Bottom - recorte.Top);
  if (clip.width() <= 0 || clip.height() <= 0 || texto.empty()) return;
  PreparaTexto();
  const int ascendente = FFonte->Ascendente;
  const bool reto = FDescricao.Escapamento % 3600 == 0;
  // Clipping costs a recorded picture a region per text: skip it when the text's ink lies
  // inside the rectangle anyway.
  const QRect tinta = TintaTexto(*FFonte, x, y, FDescricao.Escapamento, texto);
  const bool contido = clip.contains(tinta);
  if (FSvg) {
    PoeFonteNoPintor();
    std::string guarda;
    EscreveTextoSvg(x, y, contido ? QRect() : clip, TextoQt(SemControles(texto, guarda)));
    return;
  }
  // Every clip change costs the output a state change (a PDF a saved and restored graphics
  // state): a clip that holds the ink, or that is the one wanted, stays.
  const bool recortando = FPainter->hasClipping();
  if (contido) {
    if (recortando && !FRecorte.contains(tinta)) FPainter->setClipping(false);
  } else if (!recortando || FRecorte != clip) {
    // The clip stays upright; only the text turns.
    if (FGirado) FPainter->setWorldTransform(FTransformacaoBase);
    FGirado = false;
    FPainter->setClipRect(clip);
    FRecorte = clip;
  }
  if (reto) {
    if (FGirado) FPainter->setWorldTransform(FTransformacaoBase);
    FGirado = false;
    DesenhaTextoEm(QPoint(x, y + ascendente), texto);
    return;
  }
  FPainter->setWorldTransform(QTransform().translate(x, y).rotate(-FDescricao.Escapamento / 10.0) *
                              FTransformacaoBase);
  FGirado = true;
  DesenhaTextoEm(QPoint(0, ascendente), texto);
}

// SVG keeps neither a font's width nor (in the generator) a clip: the unstretched face is
// scaled to the width the text was laid out with, and a text that crosses its rectangle goes in
// as its outline cut to the rectangle, as the other outputs show it.
void TSuperficieQt::EscreveTextoSvg(int x, int y, const QRect& recorte, const QString& s) {
  QTransform t;
  t.translate(x, y).rotate(-FDescricao.Escapamento / 10.0).scale(FFonte->EscalaSvg, 1.0);
  if (FPainter->hasClipping()) FPainter->setClipping(false);
  if (recorte.isNull()) {
    FPainter->setWorldTransform(t * FTransformacaoBase);
    FGirado = true;
    FPainter->drawText(QPoint(0, FFonte->Ascendente), s);
    return;
  }
  QPainterPath contorno;
  contorno.addText(0, FFonte->Ascendente, FFonte->FonteSvg, s);
  QPainterPath area;
  area.addRect(recorte);
  if (FGirado) FPainter->setWorldTransform(FTransformacaoBase);
  FGirado = false;
  FPainter->fillPath(t.map(contorno).intersected(area), FCanetaTexto.color());
}

void TSuperficieQt::Linha(TPonto de, TPonto para) {
  PreparaFigura();
  FPainter->drawLine(QPoint(de.X, de.Y), QPoint(para.X, para.Y));
}

void TSuperficieQt::Retangulo(const TRetangulo& r) {
  PreparaFigura();
  FPainter->drawRect(ContornoFigura(r, FRecuoCaneta));
}

void TSuperficieQt::RetanguloArredondado(const TRetangulo& r, int larguraCanto, int alturaCanto) {
  PreparaFigura();
  FPainter->drawRoundedRect(ContornoFigura(r, FRecuoCaneta), larguraCanto / 2.0, alturaCanto / 2.0,
                            Qt::AbsoluteSize);
}

void TSuperficieQt::DesenhaImagem(const TRetangulo& destino, const std::string& arquivo) {
  auto it = FImagens.find(arquivo);
  if (it == FImagens.end()) it = FImagens.emplace(arquivo, CarregaImagem(arquivo)).first;
  PreparaFigura();
  DesenhaImagemQt(*FPainter, destino, it->second);
}

void TSuperficieQt::ConheceImagem(const std::string& arquivo, const TImagemQt& imagem) {
  FImagens.insert_or_assign(arquivo, imagem);
}

void TSuperficieQt::DesenhaBitmap(const TRetangulo& destino, const TBitmap& bitmap) {
  if (bitmap.Largura <= 0 || bitmap.Altura <= 0 ||
      bitmap.Pixels.size() < static_cast<std::size_t>(bitmap.Largura) * bitmap.Altura)
    return;
  const double w = destino.Right - destino.Left, h = destino.Bottom - destino.Top;
  if (w == 0 || h == 0) return;
  PreparaFigura();
  // Modules must stay crisp in every output: no smoothing, no antialiased edges.
  const bool suave = FPainter->testRenderHint(QPainter::Antialiasing);
  FPainter->setRenderHint(QPainter::Antialiasing, false);
  const double sx = w / bitmap.Largura, sy = h / bitmap.Altura;
  std::vector<TFaixa> faixas;
  if (FaixasDoBitmap(bitmap, faixas)) {
    for (const TFaixa& f : faixas) {
      QRectF r(QPointF(destino.Left + f.X0 * sx, destino.Top + f.Y0 * sy),
               QPointF(destino.Left + f.X1 * sx, destino.Top + f.Y1 * sy));
      FPainter->fillRect(r.normalized(), QColor::fromRgb(f.Cor));
    }
  } else {
    QImage imagem(reinterpret_cast<const uchar*>(bitmap.Pixels.data()), bitmap.Largura,
                  bitmap.Altura, bitmap.Largura * 4, QImage::Format_RGB32);
    DesenhaImagemQt(*FPainter, destino, TImagemQt{imagem, nullptr}, false);
  }
  FPainter->setRenderHint(QPainter::Antialiasing, suave);
}

}  // namespace quadrel
