/*
 * Builds a one-page PDF with TSuperficiePdf, sized in whole points. PaginaPdfPropria first refuses
 * sides PDF cannot hold, then rounds the page to points. It places the drawing on the 1200-dpi
 * grid, runs the drawing on the surface, and returns the surface's Documento.
 * GravaPaginaPdfPropria wraps this in an atomic file write and turns size errors into messages
 * that name the file.
 */
#include "platform/pdf/PaginaPdf.h"

#include <cmath>

#include "file/ArquivoSistema.h"
#include "model/Papel.h"
#include "platform/pdf/ImagemSemQt.h"
#include "platform/pdf/SuperficiePdf.h"
#include "util/Erro.h"

namespace quadrel {

namespace {
// The PDF limits of 3 and 14,400 points, converted to millimetres.
constexpr double kMenorLadoPdfMM = 3 * kMMPorPolegada / kPontosPdfPorPolegada;
constexpr double kMaiorLadoPdfMM = 14400 * kMMPorPolegada / kPontosPdfPorPolegada;

// Qt's rounding of a page size to whole points: halves up.
int PontosInteiros(double mm) {
  // Adding 0.5 before truncation rounds halves up for the positive sizes ConfereLadosPdf lets
  // through. For example, 210 mm is 595.28 points, which gives 595.
  return static_cast<int>(mm * kPontosPdfPorPolegada / kMMPorPolegada + 0.5);
}
}  // namespace

void ConfereLadosPdf(const TPaginaMM& p) {
  for (double lado : {p.LarguraMM, p.AlturaMM})
    if (!(lado >= kMenorLadoPdfMM && lado <= kMaiorLadoPdfMM))
      throw EArquivo("a p\xE1gina mede " + MilimetrosNaMensagem(p.LarguraMM) + " x " +
                     MilimetrosNaMensagem(p.AlturaMM) +
                     " mm, e cada lado de uma p\xE1gina PDF vai de 1,06 a 5080 mm.");
}

TPontosPdf PontosDaPagina(const TPaginaMM& pagina) {
  return {PontosInteiros(pagina.LarguraMM), PontosInteiros(pagina.AlturaMM)};
}

std::string PaginaPdfPropria(const TPaginaMM& pagina, const TDesenhoPagina& desenho,
                             const TCarregaImagemPdf& carregaImagem) {
  ConfereLadosPdf(pagina);
  // The page Qt's writer would make: whole points, the drawing on whole dots of 1200 an inch.
  const TPontosPdf pontos = PontosDaPagina(pagina);
  // Converts points to whole 1200-dpi dots and back. For example, 595 pt is 9916.67 dots, rounded
  // to 9917, which is 595.02 pt.
  auto desenhado = [](int pt) {
    return static_cast<double>(
               std::lround(static_cast<double>(pt) * kResolucaoPdf / kPontosPdfPorPolegada)) *
           kPontosPdfPorPolegada / kResolucaoPdf;
  };
  TSuperficiePdf superficie(pontos.Largura, pontos.Altura, UnidadesDaPagina(pagina),
                            desenhado(pontos.Largura), desenhado(pontos.Altura), nullptr,
                            carregaImagem ? carregaImagem : TCarregaImagemPdf(CarregaImagemSemQt));
  desenho(superficie);
  return superficie.Documento();
}

void GravaPaginaPdfPropria(const std::string& caminho, const TPaginaMM& pagina,
                           const TDesenhoPagina& desenho) {
  // Opened first, so a protected target is refused before anything is drawn.
  TGravacaoAtomica arquivo(caminho);
  std::string pdf;
  try {
    pdf = PaginaPdfPropria(pagina, desenho);
  } catch (const EArquivo& e) {
    // FalhaGravacao never returns, so `pdf` is written only when the drawing succeeded.
    // EPaginaParaQt passes through without being caught, and the file is never confirmed.
    FalhaGravacao(caminho, e.what());
  }
  arquivo.Escreve(pdf);
  // Only Confirma replaces the target. An exception before this point leaves the target as it was.
  arquivo.Confirma();
}

}  // namespace quadrel
