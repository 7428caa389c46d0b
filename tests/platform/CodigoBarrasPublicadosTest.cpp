// The two published symbologies keep their own painter: a page of them must keep every pixel
// it had before other symbologies were added.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <cstdint>

#include "platform/qt/PaginaLayoutQt.h"
#include "platform/qt/PaginaQt.h"

namespace quadrel {
namespace {

// Folds each byte, row by row, into 64 bits by xor then multiply, with wraparound; any changed or
// moved byte changes the result. It reads width * 4 bytes per row, which is why the caller
// converts to a four-byte format first.
std::uint64_t HashPixels(const QImage& img) {
  std::uint64_t h = 14695981039346656037ull;
  for (int y = 0; y < img.height(); ++y) {
    const uchar* linha = img.constScanLine(y);
    for (int i = 0; i < img.width() * 4; ++i) h = (h ^ linha[i]) * 1099511628211ull;
  }
  return h;
}

// Every keyword that falls to the own painter, on items of awkward sizes and margins.
void PreenchePagina(TloLayout& layout) {
  // Items whose text is the name codigo take this value; quoted texts are used literally.
  layout.ValoresVariaveis.Add("codigo=1234567");
  // Edges are in millimetres, several of them fractional. The directives vary in case, spacing and
  // trailing options.
  struct {
    const char* Diretiva;
    const char* Texto;
    double Left, Top, Right, Bottom;
  } itens[] = {{"#CODIGOBARRA#BCCODE128C", "'12345678'", 10, 10, 60, 30},
               {"#CODIGOBARRA#", "'12345678'", 10, 35, 73.3, 52.7},
               {"#CODIGOBARRA#BCCODE_2_5_INTERLEAVED", "codigo", 12.1, 60, 47.9, 71.1},
               {"#CODIGOBARRA# bccode128c ", "codigo", 80, 10, 140.4, 33.3},
               {"#CODIGOBARRA#BCQRCODEX", "'98765432109'", 80, 40, 101, 60},
               {"#CODIGOBARRA#BCCODE128C M", "'0011223344'", 80, 65, 150, 75}};
  // One section holds every item, so all six are drawn on a single page.
  auto* secao = new TloSessao(&layout);
  for (const auto& i : itens) {
    auto* item = new TItemLayout(secao);
    item->Posicao.Left = i.Left;
    item->Posicao.Top = i.Top;
    item->Posicao.Right = i.Right;
    item->Posicao.Bottom = i.Bottom;
    item->Texto.TextoVariavel = i.Texto;
    item->Imagem.Imagem = i.Diretiva;
  }
}

TEST(CodigoBarrasPublicados, SamePixelsAsTheirOwnPainterAlwaysDrew) {
  TloLayout layout(nullptr);
  PreenchePagina(layout);
  QTemporaryDir pasta;
  struct {
    int Dpi;
    std::uint64_t Hash;
  } casos[] = {
      {96, 838200904382805516ull}, {203, 17080343474120167409ull}, {300, 297070242850737881ull}};
  // Each resolution overwrites the same file before it is read back.
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.Dpi) + " dpi");
    const std::string png = (pasta.path() + "/p.png").toStdString();
    GravaPaginaLayout(png, soPng, layout, "", false, {}, c.Dpi);
    // Converting to RGB32 makes the hash independent of the format the PNG was saved in.
    EXPECT_EQ(HashPixels(QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32)),
              c.Hash);
  }
}

}  // namespace
}  // namespace quadrel
