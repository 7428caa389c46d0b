/*
 * Records a report page into a QPicture through TImagemPaginaQt and checks what the picture shows.
 * The report owns the page image, and the test keeps a reference to read the picture afterwards.
 * It checks the default drawing tools, shows that changing orientation mid-page discards what was
 * drawn while keeping the pen, brush and font, and replays the recorded picture onto a white image
 * to check the pixels.
 */
#include "platform/qt/ImagemPaginaQt.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "Pixels.h"

namespace quadrel {
namespace {

// The recording is replayed onto a white image, so anything left unpainted stays white and does
// not count as dark.
QImage Reproduz(const QPicture& imagem, int largura, int altura) {
  QImage i = teste::ImagemBranca(largura, altura);
  QPainter p(&i);
  p.drawPicture(0, 0, imagem);
  return i;
}

bool Vermelho(QRgb p) {
  return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
}

TEST(ImagemPaginaQt, ThePageOfTheReportIsRecordedAndRestartsEmptyWithTheSameTools) {
  auto nova = std::make_unique<TImagemPaginaQt>();
  TImagemPaginaQt& imagem = *nova;
  // The report takes ownership of the page image. The reference taken before the move is how the
  // test reads the result.
  TXaRelatorio r(nullptr, std::move(nova));
  r.AbrePagina();
  ISuperficiePagina* canvas = r.CanvasPagina();
  ASSERT_NE(canvas, nullptr);
  const TFerramentasDesenho inicial = canvas->Ferramentas();
  EXPECT_EQ(inicial.EstiloCaneta, psSolid);
  EXPECT_EQ(inicial.LarguraCaneta, 1);
  EXPECT_EQ(inicial.CorCaneta, clBlack);
  EXPECT_FALSE(inicial.PincelVazio);
  EXPECT_EQ(inicial.CorPincel, clWhite);

  // 0x0000FF is $00BBGGRR red, which Vermelho checks for later.
  canvas->DefineCaneta(psSolid, 3, 0x0000FF);
  canvas->DefinePincelVazio();
  TDescricaoFonte fonte;
  fonte.Face = "Tahoma";
  fonte.Altura = -13;
  canvas->DefineFonte(fonte);
  canvas->Retangulo({10, 10, 100, 100});
  const TFerramentasDesenho ferramentas = canvas->Ferramentas();
  EXPECT_EQ(ferramentas.Fonte, fonte);

  // Turning the page to landscape restarts it. The first rectangle must vanish, but the canvas
  // must keep the 3-pixel red pen, the empty brush and the font.
  r.SetOrientacao(poPaisagem);
  ASSERT_NE(r.CanvasPagina(), nullptr);
  EXPECT_EQ(r.CanvasPagina()->Ferramentas(), ferramentas);
  r.CanvasPagina()->Retangulo({200, 20, 300, 60});
  r.FechaPagina();

  EXPECT_EQ(imagem.Imagem().boundingRect(), QRect(0, 0, 1123, 794));
  const QImage vista = Reproduz(imagem.Imagem(), 1123, 794);
  EXPECT_EQ(teste::ContaSe(vista, QRect(0, 0, 120, 120), Vermelho), 0) << "the old page is gone";
  // The box is one pixel wider than the rectangle on its top-left side because the 3-pixel pen
  // straddles the edges.
  EXPECT_EQ(teste::CaixaEscura(vista), QRect(199, 19, 102, 42));
  EXPECT_TRUE(Vermelho(vista.pixel(200, 40)));
}

}  // namespace
}  // namespace quadrel
