/*
 * Loads picture files into either a raster QImage or an SVG renderer, and draws either kind
 * stretched into a rectangle. CarregaImagem chooses the decoder from the extension alone and
 * reports unreadable files as EErro. It also gives bitmaps a colour key. DesenhaImagemQt mirrors
 * the painter for rectangles with a negative width or height, then draws into a positive
 * rectangle.
 */
#include "platform/qt/ImagemQt.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSvgRenderer>
#include <cstdlib>

#include "platform/pdf/ImagemSemQt.h"
#include "platform/qt/Plataforma.h"
#include "util/Erro.h"

namespace quadrel {

namespace {
QString NomeQt(const std::string& arquivo) {
  // QFile::decodeName turns the engine's file-name bytes into a QString, so QFile opens the same
  // file the engine found.
  return QFile::decodeName(QByteArray(arquivo.data(), static_cast<qsizetype>(arquivo.size())));
}

[[noreturn]] void FalhaFormato(const QString& nome) {
  throw EErro("Formato de imagem n\xE3o suportado: \"" + TextoWin1252(nome) + "\"");
}

[[noreturn]] void FalhaLeitura(const QString& nome) {
  throw EErro("N\xE3o foi poss\xEDvel ler a imagem \"" + TextoWin1252(nome) + "\"");
}

// The image is converted to ARGB32 first, so each scanline can be handed over as QRgb values. The
// bottom-left pixel supplies the key for every row; for example, a 10×4 bitmap takes its key from
// pixel (0, 3).
QImage ComChaveTransparente(QImage imagem) {
  imagem = std::move(imagem).convertToFormat(QImage::Format_ARGB32);
  const QRgb chave = imagem.pixel(0, imagem.height() - 1);
  for (int y = 0; y < imagem.height(); ++y)
    ApagaChaveTransparente(
        {reinterpret_cast<QRgb*>(imagem.scanLine(y)), static_cast<std::size_t>(imagem.width())},
        chave);
  return imagem;
}
}  // namespace

TImagemQt CarregaImagem(const std::string& arquivo) {
  const QString nome = NomeQt(arquivo);
  const QString ext = QFileInfo(nome).suffix().toLower();
  TImagemQt r;
  if (ext == QLatin1String("svg")) {
    QFile f(nome);
    if (!f.open(QIODevice::ReadOnly)) FalhaLeitura(nome);
    r.Vetor = std::make_shared<QSvgRenderer>(f.readAll());
    if (!r.Vetor->isValid()) FalhaLeitura(nome);
    return r;
  }
  QByteArray formato;
  if (ext == QLatin1String("bmp"))
    formato = "bmp";
  else if (ext == QLatin1String("ico"))
    formato = "ico";
  else if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
    formato = "jpeg";
  else if (ext == QLatin1String("png"))
    formato = "png";
  else
    FalhaFormato(nome);
  // The extension decides, as it always has: a PNG named .bmp is not a bitmap.
  QImageReader leitor(nome, formato);
  // Content sniffing is off, so only the decoder named by the extension is tried. Auto-transform
  // applies any orientation stored in the file.
  leitor.setDecideFormatFromContent(false);
  leitor.setAutoTransform(true);
  if (!leitor.read(&r.Raster) || r.Raster.isNull()) FalhaLeitura(nome);
  if (formato == "bmp") r.Raster = ComChaveTransparente(std::move(r.Raster));
  return r;
}

void DesenhaImagemQt(QPainter& painter, const TRetangulo& destino, const TImagemQt& imagem,
                     bool suave) {
  const int w = destino.Right - destino.Left;
  const int h = destino.Bottom - destino.Top;
  // A rectangle of zero width or height draws nothing and leaves the painter untouched.
  if (w == 0 || h == 0) return;
  const bool espelha = w < 0 || h < 0;
  // The origin moves to the rectangle's first corner and the negative axis flips. For example,
  // Left 100 and Right 40 give w = -60 and an x scale of -1, so the target 0..60 lands on device x
  // 100 down to 40.
  if (espelha) {
    painter.save();
    painter.translate(destino.Left, destino.Top);
    painter.scale(w < 0 ? -1 : 1, h < 0 ? -1 : 1);
  }
  const QRectF alvo =
      espelha ? QRectF(0, 0, std::abs(w), std::abs(h)) : QRectF(destino.Left, destino.Top, w, h);
  if (imagem.Vetor) {
    imagem.Vetor->render(&painter, alvo);
  } else if (!imagem.Raster.isNull()) {
    // The caller's smoothing hint is saved and put back afterwards, so only this drawImage uses
    // `suave`.
    const bool antes = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, suave);
    painter.drawImage(alvo, imagem.Raster);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, antes);
  }
  if (espelha) painter.restore();
}

}  // namespace quadrel
