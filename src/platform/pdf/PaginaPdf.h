#pragma once
// A page written as PDF by the page's own writer (TSuperficiePdf), with faces read by FreeType:
// no Qt is needed, so `quadrel-cli` renders such a page without loading it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/pdf/Pagina.h"

namespace quadrel {

// Thrown for a drawing the own writer leaves to Qt's PDF engine (a vector picture, a face it
// cannot find as Qt would, text that needs another face's glyphs or tab stops): the page is
// then written with Qt instead.
struct EPaginaParaQt {};

// Qt's picture loader refuses pictures above its allocation limit (256 MiB of 32-bit pixels): the
// readers without Qt leave those to it.
inline constexpr std::uint64_t kMaiorImagemQt = 256ull << 20;

// A raster picture as the writer embeds it: rows from the top, 0xAARRGGBB per pixel.
struct TImagemPdf {
  int Largura = 0, Altura = 0;
  std::vector<std::uint32_t> Pixels;
};
// Reads the picture file the engine named (its bytes as found); false for a picture the own
// writer cannot embed (a vector one), which then goes to Qt. Fails as the picture loader fails.
using TCarregaImagemPdf = std::function<bool(const std::string& arquivo, TImagemPdf& imagem)>;

constexpr int kPontosPdfPorPolegada = 72;
// Qt's PDF engine draws on whole dots of 1200 an inch; the own writer places the drawing as it.
constexpr int kResolucaoPdf = 1200;

// Fails with EArquivo (the reason alone) when a page side is outside what PDF allows, 3 to
// 14,400 points (1.06 to 5080 mm): Qt would silently make such a page A4.
void ConfereLadosPdf(const TPaginaMM& pagina);

// The page's size in whole points, as Qt's page size rounds the millimetres.
struct TPontosPdf {
  int Largura = 0, Altura = 0;
};
TPontosPdf PontosDaPagina(const TPaginaMM& pagina);

// The page as a PDF file. Fails with EArquivo (the reason alone) when a page side is outside what
// PDF allows (1.06 to 5080 mm); throws EPaginaParaQt as above. Without a picture loader the
// pictures CarregaImagemSemQt reads go in, and the others go to Qt.
std::string PaginaPdfPropria(const TPaginaMM& pagina, const TDesenhoPagina& desenho,
                             const TCarregaImagemPdf& carregaImagem = {});

// PaginaPdfPropria written to `caminho` through the atomic writer (TGravacaoAtomica): the target
// changes only when the whole page is written. Fails as GravaPagina does; on EPaginaParaQt the
// target is left as it was.
void GravaPaginaPdfPropria(const std::string& caminho, const TPaginaMM& pagina,
                           const TDesenhoPagina& desenho);

}  // namespace quadrel
