/*
 * Encodes a drawn page as PNG, SVG or PDF in memory, then writes it through an atomic file writer.
 * PNG and SVG draw through a TSuperficieQt on a QPainter. PDF first tries the page's own writer,
 * and falls back to Qt's PDF engine when that writer throws EPaginaParaQt. PNG pixels follow the
 * drawing units scaled by the chosen resolution, while SVG and PDF keep the page's millimetres.
 */
#include "platform/qt/PaginaQt.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "file/ArquivoSistema.h"
#include "model/Papel.h"
#include "platform/pdf/PaginaPdf.h"
#include "platform/qt/ImagemQt.h"
#include "platform/qt/Plataforma.h"
#include "platform/qt/SuperficieQt.h"
#include "render/ItemGrafico.h"
#include "util/Erro.h"
#include "util/Texto.h"

namespace quadrel {

namespace {
// Every output goes through this one function, so the drawing always sees a Qt surface, whatever
// the format.
void Desenha(QPainter& painter, const TDesenhoPagina& desenho) {
  TSuperficieQt superficie(&painter);
  desenho(superficie);
}

// Sizes come from the layout file: a page beyond what a 32-bit image could ever hold (2 GB) is
// refused before memory is asked for, rather than left to the system's mercy.
constexpr long long kMaximoPixelsPng = 1LL << 29;

void GravaPng(QIODevice& saida, const TTamanho& unidades, int resolucao,
              const TDesenhoPagina& desenho) {
  // `escala` is pixels per drawing unit. At kResolucaoTela one unit is one pixel; at twice that
  // resolution, a page 100 units wide becomes 200 pixels.
  const double escala = static_cast<double>(resolucao) / kResolucaoTela;
  const TTamanho u = resolucao == kResolucaoTela
                         ? unidades
                         : TTamanho{static_cast<int>(std::lround(unidades.Largura * escala)),
                                    static_cast<int>(std::lround(unidades.Altura * escala))};
  // The product is taken in 64-bit arithmetic, on the sides clamped to at least 1, before any
  // memory is allocated. 1 << 29 pixels at four bytes each is 2 GiB.
  if (static_cast<long long>(std::max(u.Largura, 1)) * std::max(u.Altura, 1) > kMaximoPixelsPng)
    throw EArquivo("a imagem teria " + std::to_string(u.Largura) + " x " +
                   std::to_string(u.Altura) + " pixels, mais que o limite de " +
                   std::to_string(kMaximoPixelsPng) + " pixels (2 GiB de mem\xF3ria).");
  // Sides of zero or less become one pixel, so an empty page still gives a valid image.
  QImage imagem(std::max(u.Largura, 1), std::max(u.Altura, 1), QImage::Format_RGB32);
  imagem.fill(Qt::white);
  // Storing the resolution in dots per metre (one inch is 0.0254 m) lets viewers show the page at
  // its physical size.
  imagem.setDotsPerMeterX(static_cast<int>(std::lround(resolucao / 0.0254)));
  imagem.setDotsPerMeterY(imagem.dotsPerMeterX());
  {
    // The painter lives in its own block, so it ends before save reads the finished image.
    QPainter painter(&imagem);
    if (resolucao != kResolucaoTela) painter.scale(escala, escala);
    Desenha(painter, desenho);
  }
  if (!imagem.save(&saida, "PNG")) throw EArquivo("o codificador PNG falhou.");
}

void GravaSvg(QIODevice& saida, const TPaginaMM& p, const TTamanho& u,
              const TDesenhoPagina& desenho) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator gerador;
  gerador.setOutputDevice(&buffer);
  // Size and view box are both in drawing units, so the SVG's coordinates are the layout's own.
  gerador.setSize(QSize(u.Largura, u.Altura));
  gerador.setViewBox(QRect(0, 0, u.Largura, u.Altura));
  gerador.setTitle(QStringLiteral("Quadrel"));
  {
    QPainter painter(&gerador);
    Desenha(painter, desenho);
  }
  // The generator derives millimetres from a whole-number resolution; state the page exactly.
  QByteArray svg = buffer.data();
  // Replaces the width and height attributes of the root element with the page's exact
  // millimetres, at up to 12 significant digits, and leaves the view box alone.
  static const QRegularExpression tamanho(
      QStringLiteral("<svg width=\"[^\"]*\" height=\"[^\"]*\""));
  QString texto = QString::fromUtf8(svg);
  texto.replace(tamanho, QStringLiteral("<svg width=\"%1mm\" height=\"%2mm\"")
                             .arg(QString::number(p.LarguraMM, 'g', 12),
                                  QString::number(p.AlturaMM, 'g', 12)));
  svg = texto.toUtf8();
  if (saida.write(svg) != svg.size()) throw EArquivo("o SVG n\xE3o coube na mem\xF3ria.");
}

QByteArray PdfDoQt(const TPaginaMM& p, const TDesenhoPagina& desenho) {
  QByteArray bytes;
  QBuffer saida(&bytes);
  saida.open(QIODevice::WriteOnly);
  // kResolucaoPdf, the page's millimetres and zero margins mean DesenhaPaginaNoDispositivo's
  // viewport covers the whole sheet.
  QPdfWriter escritor(&saida);
  escritor.setCreator(QStringLiteral("Quadrel"));
  escritor.setResolution(kResolucaoPdf);
  escritor.setPageSize(TamanhoPaginaQt(p));
  escritor.setPageMargins(QMarginsF(0, 0, 0, 0));
  if (!DesenhaPaginaNoDispositivo(escritor, p, desenho))
    throw EArquivo(
        "o PDF n\xE3o p\xF4"
        "de ser iniciado.");
  return bytes;
}

// Raster pictures for the own writer, as the Qt surface loads them; vector ones go to Qt.
bool CarregaImagemPdf(const std::string& arquivo, TImagemPdf& imagem) {
  // A load failure throws from CarregaImagem. An SVG or an empty raster returns false. Otherwise
  // the pixels are copied row by row into a packed array of width × height ARGB values, top row
  // first.
  const TImagemQt carregada = CarregaImagem(arquivo);
  if (carregada.Vetor || carregada.Raster.isNull()) return false;
  const QImage argb = carregada.Raster.convertToFormat(QImage::Format_ARGB32);
  imagem.Largura = argb.width();
  imagem.Altura = argb.height();
  imagem.Pixels.resize(static_cast<std::size_t>(imagem.Largura) * imagem.Altura);
  for (int y = 0; y < imagem.Altura; ++y) {
    const auto* linha = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    std::copy(linha, linha + imagem.Largura,
              imagem.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * imagem.Largura);
  }
  return true;
}

void GravaPdf(QIODevice& saida, const TPaginaMM& p, const TDesenhoPagina& desenho) {
  const QByteArray pdf = PaginaPdf(p, desenho);
  if (saida.write(pdf) != pdf.size()) throw EArquivo("o PDF n\xE3o coube na mem\xF3ria.");
}
}  // namespace

QPageSize TamanhoPaginaQt(const TPaginaMM& p) {
  return QPageSize(QSizeF(p.LarguraMM, p.AlturaMM), QPageSize::Millimeter, QString(),
                   QPageSize::ExactMatch);
}

bool DesenhaPaginaNoDispositivo(QPaintDevice& dispositivo, const TPaginaMM& pagina,
                                const TDesenhoPagina& desenho) {
  QPainter painter;
  if (!painter.begin(&dispositivo)) return false;
  // The window is in drawing units and the viewport in device pixels, so the page fills the device
  // whatever its resolution.
  const TTamanho u = UnidadesDaPagina(pagina);
  painter.setWindow(0, 0, u.Largura, u.Altura);
  painter.setViewport(0, 0, dispositivo.width(), dispositivo.height());
  Desenha(painter, desenho);
  return true;
}

QByteArray PaginaPdf(const TPaginaMM& p, const TDesenhoPagina& desenho, TMotorPdf motor) {
  // Page sides are checked before either engine runs, so both refuse the same pages.
  ConfereLadosPdf(p);
  if (motor == mpQt) return PdfDoQt(p, desenho);
  std::string pdf;
  // When the own writer throws EPaginaParaQt, its partial output is dropped and the whole page is
  // drawn again by Qt's engine.
  try {
    pdf = PaginaPdfPropria(p, desenho, CarregaImagemPdf);
  } catch (const EPaginaParaQt&) {
    return PdfDoQt(p, desenho);
  }
  return QByteArray(pdf.data(), static_cast<qsizetype>(pdf.size()));
}

void GravaPagina(const std::string& caminho, TFormatoSaida formato, const TPaginaMM& pagina,
                 const TDesenhoPagina& desenho, int resolucaoPng) {
  const TTamanho u = UnidadesDaPagina(pagina);
  // Opened first, so a protected target is refused before anything is drawn. The page is
  // encoded in memory and handed to the one atomic writer, which checks every write and the
  // sync (QSaveFile does not report a failed final flush).
  TGravacaoAtomica arquivo(caminho);
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    try {
      switch (formato) {
        case soPng:
          GravaPng(buffer, u, resolucaoPng, desenho);
          break;
        case soSvg:
          GravaSvg(buffer, pagina, u, desenho);
          break;
        case soPdf:
          GravaPdf(buffer, pagina, desenho);
          break;
      }
    } catch (const EArquivo& e) {
      FalhaGravacao(caminho, e.what());
    }
  }
  // The bytes reach the writer only once the whole page has been encoded; the target changes only
  // through Confirma.
  arquivo.Escreve(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  arquivo.Confirma();
}

}  // namespace quadrel
