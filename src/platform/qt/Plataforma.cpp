/*
 * Connects the model to Qt. It registers font substitutes once per process, converts Windows-1252
 * bytes to and from QString through a 256-entry table, and turns model colours into QColor.
 */
#include "platform/qt/Plataforma.h"

#include <QFont>
#include <array>
#include <mutex>

#include "platform/pdf/FonteFt.h"
#include "platform/pdf/RegrasGdi.h"
#include "util/Win1252.h"

namespace quadrel {

void IniciaPlataforma() {
  static std::once_flag feito;
  // std::call_once makes repeated or concurrent calls register the substitutes only on the first
  // one.
  std::call_once(feito, [] {
    for (const auto& s : kSubstitutosFonte)
      QFont::insertSubstitution(QString::fromLatin1(s.Face), QString::fromLatin1(s.Familia));
  });
}

namespace {
const std::array<char16_t, 256>& TabelaUnicode() {
  // The table is built on first use with one UTF-16 unit per byte, so TextoQt fills the QString
  // index by index without changing its length.
  static const std::array<char16_t, 256> tabela = [] {
    std::array<char16_t, 256> t{};
    for (int i = 0; i < 256; ++i)
      t[i] = static_cast<char16_t>(Win1252ParaUnicode(static_cast<unsigned char>(i)));
    return t;
  }();
  return tabela;
}
}  // namespace

QString TextoQt(std::string_view win1252) {
  const auto& tabela = TabelaUnicode();
  QString s(static_cast<qsizetype>(win1252.size()), Qt::Uninitialized);
  QChar* d = s.data();
  for (std::size_t i = 0; i < win1252.size(); ++i)
    d[i] = QChar(tabela[static_cast<unsigned char>(win1252[i])]);
  return s;
}

std::string TextoWin1252(const QString& texto) {
  std::string s;
  s.reserve(static_cast<std::size_t>(texto.size()));
  // Converting to UTF-32 first keeps a surrogate pair as one code point, so a character outside
  // the code page becomes a single "?".
  for (char32_t cp : texto.toStdU32String()) {
    int b = UnicodeParaWin1252(cp);
    s.push_back(b < 0 ? '?' : static_cast<char>(b));
  }
  return s;
}

QColor CorQt(TColor cor) {
  return QColor::fromRgb(CorRgb(cor));
}

}  // namespace quadrel
