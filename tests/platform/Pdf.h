#pragma once
// What the tests read back from a PDF file: its page size, its text and its pixels.
#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>

namespace quadrel::teste {

// The page's media box in points (width, height); empty when there is none.
inline QSizeF CaixaMidia(const QByteArray& pdf) {
  static const QRegularExpression caixa(
      QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])"));
  const auto m = caixa.match(QString::fromLatin1(pdf));
  return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// True when poppler's tools are there to read a PDF back (setup installs them).
inline bool TemPoppler() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// The page's text as pdftotext copies it out (layout kept).
inline QString TextoPdf(const QByteArray& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"),
          {QStringLiteral("-layout"), QStringLiteral("-"), QStringLiteral("-")});
  p.write(pdf);
  p.closeWriteChannel();
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The page rasterised by poppler at `dpi`.
inline QImage PixelsPdf(const QByteArray& pdf, int dpi) {
  QTemporaryDir pasta;
  QFile f(pasta.filePath(QStringLiteral("p.pdf")));
  if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size()) return {};
  f.close();
  QProcess::execute(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                     QStringLiteral("-singlefile"), f.fileName(), pasta.filePath("r")});
  return QImage(pasta.filePath(QStringLiteral("r.png"))).convertToFormat(QImage::Format_RGB32);
}

}  // namespace quadrel::teste
