// Jobs sent in process: raw streams and drawn pages arrive at a printer of the test's own.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <regex>

#include "../cli/ProcessoCli.h"
#include "../model/MensagemErro.h"
#include "FilaTeste.h"
#include "file/ArquivoLayout.h"
#include "platform/impressao/Cups.h"
#include "platform/impressao/ImpressaoQt.h"
#include "util/Erro.h"

namespace quadrel::teste {
namespace {

// Width and height in points of the first page, as pdfinfo reads them.
std::pair<double, double> PaginaDoPdf(const std::string& pdf) {
  // The temporary folder is deleted when `pasta` leaves scope, after pdfinfo has read the file.
  QTemporaryDir pasta;
  const std::string caminho = pasta.filePath("p.pdf").toStdString();
  GravaArquivo(caminho, pdf);
  const TResultadoCli r = RodaPrograma({"pdfinfo", caminho});
  std::smatch m;
  // If pdfinfo prints no page size, {0, 0} comes back, so the caller's EXPECT_NEAR fails instead
  // of anything throwing.
  if (!std::regex_search(r.Saida, m, std::regex(R"(Page size:\s+([0-9.]+) x ([0-9.]+) pts)")))
    return {0, 0};
  return {std::stod(m[1]), std::stod(m[2])};
}

using Impressao = TTesteCups;

TEST_F(Impressao, RawJobArrivesByteForByteInTheCopiesAsked) {
  TFilaTeste fila;
  std::string bytes;
  // 768 bytes hold every byte value three times, NUL and control bytes included, so any filtering
  // or conversion on the way shows.
  for (int rodada = 0; rodada < 3; ++rodada)
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);

  // The first send must return a positive number; the second send's return is not checked.
  EXPECT_GT(EnviaTrabalhoBruto(fila.Nome(), "bytes", bytes, 1), 0);
  EXPECT_EQ(fila.Recebe(), bytes);
  EnviaTrabalhoBruto(fila.Nome(), "bytes", bytes, 2);
  // Two copies arrive as one job holding the bytes twice.
  EXPECT_EQ(fila.Recebe(), bytes + bytes);

  const std::vector<TImpressora> lista = ListaImpressoras();
  // The test's queue must appear among the printers CUPS lists.
  EXPECT_TRUE(std::any_of(lista.begin(), lista.end(),
                          [&](const TImpressora& i) { return i.Nome == fila.Nome(); }));
}

TEST_F(Impressao, GraphicPageArrivesAsADocumentOfTheLayoutsPageSizeHoldingItsTexts) {
  TFilaTeste fila;
  std::unique_ptr<TloLayout> recibo = AbreLayoutRaiz(Exemplo("recibo.lo"));
  ImprimeLayout(*recibo, "", false, {}, {fila.Nome(), 1, "recibo"});

  const std::string pdf = fila.Recebe();
  // A graphic page must arrive as a PDF, checked by its leading bytes.
  ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(TextoDoPdf(pdf).find("TOTAL R$"), std::string::npos);
  // 80 x 160 mm; Qt keeps a page size in whole points.
  const auto [largura, altura] = PaginaDoPdf(pdf);
  // 80 mm is 80 / 25.4 × 72 ≈ 226.77 pt and 160 mm ≈ 453.54 pt; the tolerance of 1 allows for Qt's
  // whole points.
  EXPECT_NEAR(largura, 80 / 25.4 * 72, 1);
  EXPECT_NEAR(altura, 160 / 25.4 * 72, 1);
}

TEST_F(Impressao, FailuresAreErrorsAndLeaveNoJob) {
  TFilaTeste fila;
  std::unique_ptr<TloLayout> recibo = AbreLayoutRaiz(Exemplo("recibo.lo"));
  std::unique_ptr<TloLayout> nota = AbreLayoutRaiz(Exemplo("nota-matricial.lo"));
  // A picture that is not one fails the drawing midway, after the texts before it.
  QTemporaryDir pasta;
  const std::string ruim = pasta.filePath("ruim.png").toStdString();
  GravaArquivo(ruim, "not a picture");
  std::unique_ptr<TloLayout> comImagemRuim = AbreLayoutRaiz(Exemplo("recibo.lo"));
  // The new item's owner is the layout's last component, so the item is drawn with that
  // component's contents.
  auto* item = new TItemLayout(comImagemRuim->Components(comImagemRuim->ComponentCount() - 1));
  // Places the picture at 150–155 mm from the top and 5–20 mm from the left, below the texts that
  // come before it.
  item->Posicao.Top = 150;
  item->Posicao.Bottom = 155;
  item->Posicao.Left = 5;
  item->Posicao.Right = 20;
  item->Imagem.Imagem = ruim;

  // The name is built from the queue's own unique name plus a suffix, so no queue of that name
  // exists.
  const std::string inexistente = fila.Nome() + "-nao-existe";
  struct TCaso {
    const char* Motivo;
    std::function<void()> Acao;
    std::string Mensagem;
  };
  const std::vector<TCaso> casos = {
      {"a printer that does not exist",
       [&] {
         ImprimeLayout(*nota, "", false, {}, {inexistente, 1, "nota"});
       },
       MensagemImpressoraInexistente(inexistente)},
      {"a graphic page to a missing printer does not go to the default one, as QPrinter would",
       [&] {
         ImprimeLayout(*recibo, "", false, {}, {inexistente, 1, "recibo"});
       },
       "A impressora \"" + inexistente + "\" n\xE3o existe."},
      {"no copies", [&] { EnviaTrabalhoBruto(fila.Nome(), "t", "x", 0); },
       "O n\xFAmero de c\xF3pias vai de 1 a 9999."},
      {"more copies than CUPS takes", [&] { EnviaTrabalhoBruto(fila.Nome(), "t", "x", 10000); },
       MensagemCopiasInvalidas()},
      {"a page whose drawing fails midway is not half printed",
       [&] {
         ImprimeLayout(*comImagemRuim, "", false, {}, {fila.Nome(), 1, "recibo"});
       },
       "N\xE3o foi poss\xEDvel ler a imagem \"" + ruim + "\""},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Motivo);
    EXPECT_EQ(MensagemDe(c.Acao), c.Mensagem);
  }
  // After all five cases, including the drawing that failed halfway, the queue holds no job at
  // all.
  EXPECT_EQ(fila.Trabalhos(), 0);
}

// Qt's print support drops CUPS' answer to the page it hands over; the refusal must still show.
TEST_F(Impressao, AJobTheQueueRefusesIsAnErrorWithCupsReasonForBothKinds) {
  TFilaTeste fila;
  // The queue refuses jobs before any job is sent.
  fila.RecusaTrabalhos();
  std::unique_ptr<TloLayout> recibo = AbreLayoutRaiz(Exemplo("recibo.lo"));
  std::unique_ptr<TloLayout> nota = AbreLayoutRaiz(Exemplo("nota-matricial.lo"));
  const std::string inicio = "A impressora \"" + fila.Nome() + "\" recusou o trabalho: ";
  // recibo goes down the graphic path and nota down the raw path; both must report the refusal.
  for (const TloLayout* layout : {recibo.get(), nota.get()}) {
    SCOPED_TRACE(layout->Nome);
    const std::string m = MensagemDe([&] {
      ImprimeLayout(*layout, "", false, {}, {fila.Nome(), 1, "t"});
    });
    EXPECT_EQ(m.substr(0, inicio.size()), inicio);
    // Text after the fixed prefix must carry the reason CUPS gave.
    EXPECT_GT(m.size(), inicio.size()) << "CUPS' reason";
  }
  EXPECT_EQ(fila.Trabalhos(), 0);
}

}  // namespace
}  // namespace quadrel::teste
