#pragma once
// A whole page written to a PNG, SVG or PDF file, one drawing unit to one pixel (PNG) or at the
// layout's page size (SVG, PDF).
#include <QByteArray>
#include <QPageSize>
#include <cstdint>
#include <string>

#include "platform/pdf/Pagina.h"

class QPaintDevice;

namespace quadrel {

// The page's size for Qt's page devices (its PDF writer, a printer): the millimetres as given.
QPageSize TamanhoPaginaQt(const TPaginaMM& pagina);

// Draws the page in drawing units stretched over the whole device, as every page output does;
// false when the device cannot be painted on.
bool DesenhaPaginaNoDispositivo(QPaintDevice& dispositivo, const TPaginaMM& pagina,
                                const TDesenhoPagina& desenho);

enum TMotorPdf : std::uint8_t { mpProprio, mpQt };

// The page as a PDF file. The page's own writer (PaginaPdfPropria) makes it, with the metrics and
// geometry of the Qt surface and pictures read by the picture loader; what it leaves to Qt
// (vector pictures, faces it does not find as Qt would, text that needs another face) is made by
// Qt's engine, as mpQt asks outright. Fails with EArquivo when a page side is
// outside what PDF allows (1.06 to 5080 mm).
QByteArray PaginaPdf(const TPaginaMM& pagina, const TDesenhoPagina& desenho,
                     TMotorPdf motor = mpProprio);

// Draws the page and writes it to `caminho` (a file-system path) through the atomic writer
// (TGravacaoAtomica): the target changes only when everything succeeded, and a read-only target
// is refused before drawing. A PNG has a white background. Fails with EArquivo: the writer's
// messages when the file cannot be written, "Não foi possível gravar o arquivo \"X\": reason"
// when the format cannot hold the page (a PNG past its pixel cap, a PDF page side outside 1.06
// to 5080 mm); failures of the drawing propagate and leave the target as it was. A PNG has
// `resolucaoPng` pixels per inch: the page keeps its physical size, and the drawing is scaled
// from drawing units.
void GravaPagina(const std::string& caminho, TFormatoSaida formato, const TPaginaMM& pagina,
                 const TDesenhoPagina& desenho, int resolucaoPng = kResolucaoTela);

}  // namespace quadrel
