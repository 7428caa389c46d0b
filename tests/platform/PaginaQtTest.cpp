/*
 * Tests the Qt page writer: choosing the output format from a file's extension, sizing a layout's
 * page, and writing one page to PNG, SVG or PDF through GravaPagina. GravaPagina takes a target
 * path, a format, a page size in millimetres and a callback that draws on an ISuperficie. Each
 * fixture test gets a fresh temporary folder and reads its files back with Qt, the Pixels helpers
 * or the Pdf helpers. The failure tests cover a throwing drawing, an oversized page, a missing or
 * read-only target, a size limit and a full disk. In each case the message names the file, any
 * earlier file at the target keeps its bytes, and no other file is left behind.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "../comum/SistemaArquivos.h"
#include "Pdf.h"
#include "Pixels.h"
#include "platform/qt/PaginaQt.h"
#include "util/Erro.h"

namespace quadrel {
namespace {

// The extension is matched without regard to case and only after the last dot, so "e.png.txt" is
// unknown and "png", which has no dot, is unknown too.
TEST(PaginaQt, FormatByExtension) {
  struct {
    const char* Caminho;
    bool Conhecido;
    TFormatoSaida Formato;
  } casos[] = {{"a.png", true, soPng},  {"/x/b.SVG", true, soSvg}, {"c.Pdf", true, soPdf},
               {"d.jpg", false, soPng}, {"png", false, soPng},     {"e.png.txt", false, soPng}};
  for (const auto& c : casos) {
    // Preset to soPng; f is compared only when the extension is known.
    TFormatoSaida f = soPng;
    EXPECT_EQ(FormatoPelaExtensao(c.Caminho, f), c.Conhecido) << c.Caminho;
    if (c.Conhecido) {
      EXPECT_EQ(f, c.Formato) << c.Caminho;
    }
  }
}

TEST(PaginaQt, PageWithoutSizeIsA4Portrait) {
  TloLayout novo(nullptr);
  TPaginaMM p = PaginaDoLayout(novo);
  // The system's own A4, so that a new layout and an A4 one give the same files.
  EXPECT_DOUBLE_EQ(p.LarguraMM, 209.99958);
  EXPECT_DOUBLE_EQ(p.AlturaMM, 296.99966);
  // Units are 96 per inch, rounded: 209.99958 / 25.4 * 96 gives 793.7, so the width is 794.
  EXPECT_EQ(UnidadesDaPagina(p), (TTamanho{794, 1123}));  // 793.8 and 1122.66
  // 100 mm gives 377.95 units, so 378; 50 mm gives 188.98, so 189.
  EXPECT_EQ(UnidadesDaPagina({100, 50}), (TTamanho{378, 189}));
}

// A free function as well as the fixture's static, so tests outside the fixture can pass it too;
// it draws a hollow black frame with a 4-unit pen from 40,40 to 200,120.
void GravaPaginaQtMoldura(ISuperficie& s) {
  s.DefinePincelVazio();
  s.DefineCaneta(psSolid, 4, clBlack);
  s.Retangulo({40, 40, 200, 120});
}

class GravaPaginaQt : public ::testing::Test {
 protected:
  // FPasta is a new temporary folder for each test and is removed with the fixture, so no test
  // sees another's files.
  std::string Caminho(const char* nome) const { return (FPasta.path() + "/" + nome).toStdString(); }
  static void Moldura(ISuperficie& s) { GravaPaginaQtMoldura(s); }
  QByteArray Le(const std::string& c) const {
    QFile f(QString::fromStdString(c));
    // An unreadable file yields an empty array, so comparisons against the expected bytes fail
    // instead of throwing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QTemporaryDir FPasta;
};

TEST_F(GravaPaginaQt, PngHasOnePixelPerUnitOnWhite) {
  std::string c = Caminho("pagina.png");
  GravaPagina(c, soPng, {100, 50}, Moldura);
  QImage img(QString::fromStdString(c));
  // The PNG size equals UnidadesDaPagina for 100 x 50 mm, one pixel per unit.
  ASSERT_EQ(img.size(), QSize(378, 189));
  EXPECT_EQ(img.pixelColor(5, 5), QColor(Qt::white));
  // The dark box may sit a few pixels off the frame's 40 and 199, because the 4-wide pen spreads
  // around the rectangle's edges.
  QRect caixa = teste::CaixaEscura(img);
  EXPECT_LE(std::abs(caixa.left() - 40), 2);
  EXPECT_LE(std::abs(caixa.right() - 199), 3);
}

TEST_F(GravaPaginaQt, SvgAndPdfHaveThePageSize) {
  std::string svg = Caminho("pagina.svg");
  GravaPagina(svg, soSvg, {210, 297}, Moldura);
  QByteArray s = Le(svg);
  // The page size goes in millimetres, while the viewBox is in units: 210 mm gives 794 and 297 mm
  // gives 1123.
  EXPECT_TRUE(s.contains("width=\"210mm\" height=\"297mm\"")) << s.left(400).toStdString();
  EXPECT_TRUE(s.contains("viewBox=\"0 0 794 1123\""));

  // Text names the face it was measured with, which other programs can find.
  GravaPagina(svg, soSvg, {210, 297}, [](ISuperficie& s) {
    TFont fonte;
    fonte.SetName("Tahoma");
    s.DefineFonte(fonte);
    s.EscreveTexto(10, 10, {0, 0, 700, 100}, "Quadrel");
  });
  EXPECT_TRUE(Le(svg).contains("font-family=\"DejaVu Sans\""));

  std::string pdf = Caminho("pagina.pdf");
  GravaPagina(pdf, soPdf, {100, 50}, Moldura);
  QByteArray d = Le(pdf);
  EXPECT_TRUE(d.startsWith("%PDF-"));
  // 100 x 50 mm in whole points, as PDF pages are laid out.
  EXPECT_EQ(teste::CaixaMidia(d), QSizeF(283, 142))
      << d.mid(d.indexOf("/MediaBox"), 60).toStdString();
}

TEST_F(GravaPaginaQt, SvgStaysWellFormedWhateverTheTextHolds) {
  // Control characters take no room on the page; XML forbids most of them.
  std::string svg = Caminho("controles.svg");
  GravaPagina(svg, soSvg, {100, 50}, [](ISuperficie& s) {
    // The control characters \x01, \x0C, \x1F, \r and \n must vanish, and <&> must be escaped so
    // that it reads back as itself.
    s.EscreveTexto(10, 10, {0, 0, 378, 189}, "A\x01\x0C\x1F\r\nB<&>");
  });
  QXmlStreamReader leitor(Le(svg));
  QString texto;
  // Joins the text of every text element, so the check does not depend on how the writer splits
  // runs.
  while (!leitor.atEnd())
    if (leitor.readNext() == QXmlStreamReader::StartElement && leitor.name() == u"text")
      texto += leitor.readElementText();
  EXPECT_FALSE(leitor.hasError()) << leitor.errorString().toStdString();
  EXPECT_EQ(texto, QString("AB<&>"));
}

// The drawing throws after it has drawn, so output already exists when the failure arrives.
TEST_F(GravaPaginaQt, FailedDrawingLeavesTheTargetAsItWas) {
  for (TFormatoSaida f : {soPng, soSvg, soPdf}) {
    std::string c = Caminho("existente");
    {
      QFile a(QString::fromStdString(c));
      ASSERT_TRUE(a.open(QIODevice::WriteOnly));
      a.write("antes");
    }
    EXPECT_THROW(GravaPagina(c, f, {100, 50},
                             [](ISuperficie& s) {
                               Moldura(s);
                               throw EErro("Barcode must be numeric");
                             }),
                 EErro);
    EXPECT_EQ(Le(c), "antes");
    // Only the original file is left, so no partly written file remains under any name.
    EXPECT_EQ(QDir(FPasta.path()).entryList(QDir::Files), QStringList{"existente"});
  }
}

struct TCasoFormato {
  TFormatoSaida Formato;
  const char* Nome;
};
// Shared by the tests below, one target name per format.
const TCasoFormato kFormatos[] = {{soPng, "p.png"}, {soSvg, "p.svg"}, {soPdf, "p.pdf"}};

// Pages no file of the format can hold fail before anything is drawn or written, saying why.
TEST_F(GravaPaginaQt, PageTheFormatCannotHoldFailsWithTheReason) {
  // The start of every expected message, which goes on with the target in quotes, a colon and the
  // reason.
  const std::string nao = "N\xE3o foi poss\xEDvel gravar o arquivo \"";
  struct {
    const char* Porque;
    TFormatoSaida Formato;
    TPaginaMM Pagina;
    const char* Motivo;
  } casos[] = {
      {"378,000 pixels square is past any image's memory",
       soPng,
       {100000, 100000},
       "a imagem teria 378000 x 378000 pixels, mais que o limite de 536870912 pixels (2 GiB de "
       "mem\xF3ria)."},
      {"a PDF page side ends at 14,400 points (Qt would turn it into A4)",
       soPdf,
       {1e9, 297},
       "a p\xE1gina mede 1000000000 x 297 mm, e cada lado de uma p\xE1gina PDF vai de 1,06 a "
       "5080 mm."},
      {"a PDF page side starts at 3 points",
       soPdf,
       {210, 0.5},
       "a p\xE1gina mede 210 x 0,5 mm, e cada lado de uma p\xE1gina PDF vai de 1,06 a 5080 mm."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Porque);
    // Only PNG and PDF cases appear here, so two names cover them.
    const std::string alvo = Caminho(c.Formato == soPng ? "p.png" : "p.pdf");
    bool desenhou = false;
    try {
      // The callback only records that it ran, which proves that the size check comes before any
      // drawing.
      GravaPagina(alvo, c.Formato, c.Pagina, [&](ISuperficie&) { desenhou = true; });
      // Reached only when GravaPagina returns normally.
      ADD_FAILURE();
    } catch (const EArquivo& e) {
      EXPECT_EQ(e.Mensagem(), nao + alvo + "\": " + c.Motivo);
    }
    EXPECT_FALSE(desenhou);
    // The refusal creates no file at all.
    EXPECT_TRUE(QDir(FPasta.path()).entryList(QDir::Files).isEmpty());
  }
  // The largest PDF page still works.
  GravaPagina(Caminho("p.pdf"), soPdf, {5080, 5080}, Moldura);
  // 5080 mm is 200 inches, and 200 * 72 gives 14400 points, the upper end of the range quoted in
  // the message.
  EXPECT_EQ(teste::CaixaMidia(Le(Caminho("p.pdf"))), QSizeF(14400, 14400));
}

TEST_F(GravaPaginaQt, UnwritableTargetFailsWithItsNameAndTheReason) {
  // The target's directories do not exist, so creating the file fails.
  std::string c = Caminho("nao/existe/p.png");
  try {
    GravaPagina(c, soPng, {10, 10}, Moldura);
    ADD_FAILURE();
  } catch (const EArquivo& e) {
    EXPECT_EQ(e.Mensagem(), "Cannot create file \"" + c + "\". No such file or directory");
  }
  // A line break in the name stays on the message's one line.
  c = Caminho("nao\nexiste/p.svg");
  try {
    GravaPagina(c, soSvg, {10, 10}, Moldura);
    ADD_FAILURE();
  } catch (const EArquivo& e) {
    // The line break shows in the message as a backslash and an n.
    EXPECT_EQ(e.Mensagem(), "Cannot create file \"" + Caminho("nao\\nexiste/p.svg") +
                                "\". No such file or directory");
  }
}

TEST_F(GravaPaginaQt, ReadOnlyTargetIsRefusedBeforeDrawing) {
  for (const auto& f : kFormatos) {
    SCOPED_TRACE(f.Nome);
    const std::string alvo = Caminho(f.Nome);
    {
      QFile a(QString::fromStdString(alvo));
      ASSERT_TRUE(a.open(QIODevice::WriteOnly));
      a.write("antes");
      // The file is made read-only after it is written, so the refusal must come from opening the
      // target, before any drawing.
      a.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    bool desenhou = false;
    try {
      GravaPagina(alvo, f.Formato, {100, 50}, [&](ISuperficie&) { desenhou = true; });
      ADD_FAILURE();
    } catch (const EArquivo& e) {
      EXPECT_EQ(e.Mensagem(), "Cannot create file \"" + alvo + "\". Permission denied");
    }
    EXPECT_FALSE(desenhou);
    EXPECT_EQ(Le(alvo), "antes");
  }
}

// A write that fails at any point leaves the previous page as it was and says why.
TEST_F(GravaPaginaQt, FileSizeLimitFailsEveryKindAndKeepsThePreviousPage) {
  for (const auto& f : kFormatos) {
    SCOPED_TRACE(f.Nome);
    const std::string alvo = Caminho(f.Nome);
    {
      QFile a(QString::fromStdString(alvo));
      ASSERT_TRUE(a.open(QIODevice::WriteOnly));
      a.write("antes");
    }
    try {
      // Scoped inside the try, so it is gone before the file is read back and removed.
      teste::TLimiteTamanho limite(64);
      GravaPagina(alvo, f.Formato, {100, 50}, Moldura);
      ADD_FAILURE();
    } catch (const EArquivo& e) {
      EXPECT_EQ(e.Mensagem(), "Cannot write file \"" + alvo + "\". File too large");
    }
    EXPECT_EQ(Le(alvo), "antes");
    // Hidden files are counted too, so a temporary file left behind under a dot name would fail
    // the check.
    EXPECT_EQ(QDir(FPasta.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // Removing the target keeps the count of one valid for the next format's file.
    QFile::remove(QString::fromStdString(alvo));
  }
}

TEST(GravaPaginaDiscoCheio, FullDiskFailsEveryKindAndKeepsThePreviousPage) {
  teste::TDiscoPequeno disco("64k");
  // Without the small disk the test is skipped, and the reason is reported.
  if (!disco.Pronto()) GTEST_SKIP() << disco.Motivo();
  const std::string enchimento = disco.Caminho("enchimento");
  for (const auto& f : kFormatos) {
    SCOPED_TRACE(f.Nome);
    const std::string alvo = disco.Caminho(f.Nome);
    {
      QFile a(QString::fromStdString(alvo));
      ASSERT_TRUE(a.open(QIODevice::WriteOnly));
      a.write("antes");
    }
    // Every free block taken, so the page's first write meets a full disk.
    {
      QFile e(QString::fromStdString(enchimento));
      // Unbuffered, so each write reaches the disk and its failure is seen at once.
      ASSERT_TRUE(e.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
      const QByteArray bloco(4096, 'x');
      // Whole blocks first, then single bytes until even one byte fails, so no free byte remains.
      while (e.write(bloco) == bloco.size()) {
      }
      while (e.write(bloco.left(1)) == 1) {
      }
    }
    try {
      // The free function, because this test has no fixture and so no Moldura.
      GravaPagina(alvo, f.Formato, {100, 50}, GravaPaginaQtMoldura);
      ADD_FAILURE() << "a full disk reported success";
    } catch (const EArquivo& e) {
      EXPECT_EQ(e.Mensagem(), "Cannot write file \"" + alvo + "\". No space left on device");
    }
    QFile a(QString::fromStdString(alvo));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), "antes");
    // Only the target and the filler, so the failed write left no other file.
    EXPECT_EQ(disco.Entradas(), 2);
    // Frees the disk before the next format tries.
    QFile::remove(QString::fromStdString(enchimento));
    QFile::remove(QString::fromStdString(alvo));
  }
}

}  // namespace
}  // namespace quadrel
