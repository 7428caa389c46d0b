#include "platform/qt/Plataforma.h"

#include <QFont>
#include <array>
#include <mutex>

#include "util/Win1252.h"

namespace quadrel {

void IniciaPlataforma() {
  static std::once_flag feito;
  std::call_once(feito, [] {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
  });
}

namespace {
const std::array<char16_t, 256>& TabelaUnicode() {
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
  for (char32_t cp : texto.toStdU32String()) {
    int b = UnicodeParaWin1252(cp);
    s.push_back(b < 0 ? '?' : static_cast<char>(b));
  }
  return s;
}

namespace {
// GetSysColor defaults of current Windows versions, by system colour index.
constexpr std::array<QRgb, 31> kCoresSistema = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xFFFFE1, 0x000000, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x0078D7, 0xF0F0F0};
}  // namespace

QColor CorQt(TColor cor) {
  auto bits = static_cast<std::uint32_t>(cor);
  if ((bits & 0xFF000000u) == 0xFF000000u) {
    std::uint32_t indice = bits & 0xFFu;
    return QColor::fromRgb(indice < kCoresSistema.size() ? kCoresSistema[indice] : 0u);
  }
  return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                static_cast<int>((bits >> 16) & 0xFF));
}

}  // namespace quadrel
