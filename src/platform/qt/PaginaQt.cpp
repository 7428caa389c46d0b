#include "platform/qt/PaginaQt.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "model/Papel.h"
#include "platform/qt/Plataforma.h"
#include "platform/qt/SuperficieQt.h"
#include "render/ItemGrafico.h"
#include "util/Erro.h"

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
[[noreturn]] void FalhaGravacao(const QString& nome) {
  throw EArquivo("N\xE3o foi poss\xEDvel gravar o arquivo \"" + TextoWin1252(nome) + "\"");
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
    throw EArquivo("");
  QImage imagem(std::max(u.Largura, 1), std::max(u.Altura, 1), QImage::Format_RGB32);
  imagem.fill(Qt::white);
  imagem.setDotsPerMeterX(static_cast<int>(std::lround(resolucao / 0.0254)));
  imagem.setDotsPerMeterY(imagem.dotsPerMeterX());
  {
    QPainter painter(&imagem);
    if (resolucao != kResolucaoTela) painter.scale(escala, escala);
    Desenha(painter, desenho);
  }
  if (!imagem.save(&saida, "PNG")) throw EArquivo("");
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
  if (saida.write(svg) != svg.size()) throw EArquivo("");
}

void GravaPdf(QIODevice& saida, const TPaginaMM& p, const TTamanho& u,
              const TDesenhoPagina& desenho) {
  QPdfWriter escritor(&saida);
  escritor.setCreator(QStringLiteral("Quadrel"));
  escritor.setPageSize(QPageSize(QSizeF(p.LarguraMM, p.AlturaMM), QPageSize::Millimeter, QString(),
                                 QPageSize::ExactMatch));
  escritor.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter painter;
  if (!painter.begin(&escritor)) throw EArquivo("");
  painter.setWindow(0, 0, u.Largura, u.Altura);
  painter.setViewport(0, 0, escritor.width(), escritor.height());
  Desenha(painter, desenho);
  painter.end();
}
}  // namespace

void GravaPagina(const std::string& caminho, TFormatoSaida formato, const TPaginaMM& pagina,
                 const TDesenhoPagina& desenho, int resolucaoPng) {
  const QString nome = QFile::decodeName(caminho.c_str());
  const TTamanho u = UnidadesDaPagina(pagina);
  QSaveFile arquivo(nome);
  if (!arquivo.open(QIODevice::WriteOnly)) FalhaGravacao(nome);
  try {
    switch (formato) {
      case soPng:
        GravaPng(arquivo, u, resolucaoPng, desenho);
        break;
      case soSvg:
        GravaSvg(arquivo, pagina, u, desenho);
        break;
      case soPdf:
        GravaPdf(arquivo, pagina, u, desenho);
        break;
    }
  } catch (const EArquivo&) {
    FalhaGravacao(nome);
  }
  if (!arquivo.commit()) FalhaGravacao(nome);
}

}  // namespace quadrel
