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
#include "platform/qt/Plataforma.h"
#include "platform/qt/SuperficiePdf.h"
#include "platform/qt/SuperficieQt.h"
#include "render/ItemGrafico.h"
#include "util/Erro.h"
#include "util/Texto.h"

namespace quadrel {

bool FormatoPelaExtensao(const std::string& caminho, TFormatoSaida& formato) {
  const QString ext = QFileInfo(QFile::decodeName(caminho.c_str())).suffix().toLower();
  if (ext == QLatin1String("png"))
    formato = soPng;
  else if (ext == QLatin1String("svg"))
    formato = soSvg;
  else if (ext == QLatin1String("pdf"))
    formato = soPdf;
  else
    return false;
  return true;
}

TPaginaMM PaginaDoLayout(const TloLayout& layout) {
  TPaginaMM p{layout.PagLarguraMM(), layout.PagAlturaMM()};
  if (p.LarguraMM <= 0 || p.AlturaMM <= 0)
    TamanhoPapelMM(TXaTipoPapel::A4, poRetrato, p.AlturaMM, p.LarguraMM);
  return p;
}

TTamanho UnidadesDaPagina(const TPaginaMM& pagina) {
  return {UnidadesDeMM(pagina.LarguraMM), UnidadesDeMM(pagina.AlturaMM)};
}

namespace {
// A page the format cannot take: the file is named and the reason said.
[[noreturn]] void FalhaGravacao(const std::string& caminho, const std::string& motivo) {
  throw EArquivo("N\xE3o foi poss\xEDvel gravar o arquivo \"" + NomeEmMensagem(caminho) +
                 "\": " + motivo);
}

void Desenha(QPainter& painter, const TDesenhoPagina& desenho) {
  TSuperficieQt superficie(&painter);
  desenho(superficie);
}

// Sizes come from the layout file: a page beyond what a 32-bit image could ever hold (2 GB) is
// refused before memory is asked for, rather than left to the system's mercy.
constexpr long long kMaximoPixelsPng = 1LL << 29;

void GravaPng(QIODevice& saida, const TTamanho& unidades, int resolucao,
              const TDesenhoPagina& desenho) {
  const double escala = static_cast<double>(resolucao) / kResolucaoTela;
  const TTamanho u = resolucao == kResolucaoTela
                         ? unidades
                         : TTamanho{static_cast<int>(std::lround(unidades.Largura * escala)),
                                    static_cast<int>(std::lround(unidades.Altura * escala))};
  if (static_cast<long long>(std::max(u.Largura, 1)) * std::max(u.Altura, 1) > kMaximoPixelsPng)
    throw EArquivo("a imagem teria " + std::to_string(u.Largura) + " x " +
                   std::to_string(u.Altura) + " pixels, mais que o limite de " +
                   std::to_string(kMaximoPixelsPng) + " pixels (2 GiB de mem\xF3ria).");
  QImage imagem(std::max(u.Largura, 1), std::max(u.Altura, 1), QImage::Format_RGB32);
  imagem.fill(Qt::white);
  imagem.setDotsPerMeterX(static_cast<int>(std::lround(resolucao / 0.0254)));
  imagem.setDotsPerMeterY(imagem.dotsPerMeterX());
  {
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
  gerador.setSize(QSize(u.Largura, u.Altura));
  gerador.setViewBox(QRect(0, 0, u.Largura, u.Altura));
  gerador.setTitle(QStringLiteral("Quadrel"));
  {
    QPainter painter(&gerador);
    Desenha(painter, desenho);
  }
  // The generator derives millimetres from a whole-number resolution; state the page exactly.
  QByteArray svg = buffer.data();
  static const QRegularExpression tamanho(
      QStringLiteral("<svg width=\"[^\"]*\" height=\"[^\"]*\""));
  QString texto = QString::fromUtf8(svg);
  texto.replace(tamanho, QStringLiteral("<svg width=\"%1mm\" height=\"%2mm\"")
                             .arg(QString::number(p.LarguraMM, 'g', 12),
                                  QString::number(p.AlturaMM, 'g', 12)));
  svg = texto.toUtf8();
  if (saida.write(svg) != svg.size()) throw EArquivo("o SVG n\xE3o coube na mem\xF3ria.");
}

std::string MilimetrosNaMensagem(double mm) {
  return TextoWin1252(QString::number(mm, 'g', 12).replace(QLatin1Char('.'), QLatin1Char(',')));
}

constexpr int kPontosPdfPorPolegada = 72;
constexpr int kResolucaoPdf = 1200;

// A PDF page side runs from 3 to 14,400 points; Qt silently turns a size outside into A4.
constexpr double kMenorLadoPdfMM = 3 * kMMPorPolegada / kPontosPdfPorPolegada;
constexpr double kMaiorLadoPdfMM = 14400 * kMMPorPolegada / kPontosPdfPorPolegada;

QByteArray PdfDoQt(const TPaginaMM& p, const TDesenhoPagina& desenho) {
  QByteArray bytes;
  QBuffer saida(&bytes);
  saida.open(QIODevice::WriteOnly);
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
  const TTamanho u = UnidadesDaPagina(pagina);
  painter.setWindow(0, 0, u.Largura, u.Altura);
  painter.setViewport(0, 0, dispositivo.width(), dispositivo.height());
  Desenha(painter, desenho);
  return true;
}

QByteArray PaginaPdf(const TPaginaMM& p, const TDesenhoPagina& desenho, TMotorPdf motor) {
  for (double lado : {p.LarguraMM, p.AlturaMM})
    if (!(lado >= kMenorLadoPdfMM && lado <= kMaiorLadoPdfMM))
      throw EArquivo("a p\xE1gina mede " + MilimetrosNaMensagem(p.LarguraMM) + " x " +
                     MilimetrosNaMensagem(p.AlturaMM) +
                     " mm, e cada lado de uma p\xE1gina PDF vai de 1,06 a 5080 mm.");
  const TTamanho u = UnidadesDaPagina(p);
  if (motor == mpQt) return PdfDoQt(p, desenho);
  // The page Qt's writer would make: whole points, the drawing on whole dots of 1200 an inch.
  const QSize pontos = TamanhoPaginaQt(p).sizePoints();
  auto desenhado = [](int pt) {
    return static_cast<double>(
               std::lround(static_cast<double>(pt) * kResolucaoPdf / kPontosPdfPorPolegada)) *
           kPontosPdfPorPolegada / kResolucaoPdf;
  };
  std::string pdf;
  try {
    TSuperficiePdf superficie(pontos.width(), pontos.height(), u, desenhado(pontos.width()),
                              desenhado(pontos.height()));
    desenho(superficie);
    pdf = superficie.Documento();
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
  arquivo.Escreve(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  arquivo.Confirma();
}

}  // namespace quadrel
