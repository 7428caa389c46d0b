#include "platform/impressao/ImpressaoQt.h"

#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/impressao/Cups.h"
#include "platform/qt/PaginaLayoutQt.h"
#include "platform/qt/PaginaQt.h"
#include "platform/qt/Plataforma.h"
#include "util/Erro.h"

namespace quadrel {

namespace {

void DesenhaNoDispositivo(QPaintDevice& dispositivo, const TPaginaMM& pagina,
                          const TDesenhoPagina& desenho) {
  if (!DesenhaPaginaNoDispositivo(dispositivo, pagina, desenho))
    throw EErro(
        "A impress\xE3o n\xE3o p\xF4"
        "de ser iniciada.");
}

void PreparaPagina(QPrinter& impressora, const TPaginaMM& pagina) {
  impressora.setFullPage(true);
  impressora.setPageOrientation(QPageLayout::Portrait);
  if (!impressora.setPageSize(TamanhoPaginaQt(pagina)) ||
      !impressora.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter))
    throw EErro("A impressora n\xE3o aceita uma p\xE1gina de " +
                TextoWin1252(QString::number(pagina.LarguraMM, 'g', 12)) + " x " +
                TextoWin1252(QString::number(pagina.AlturaMM, 'g', 12)) + " mm.");
}

}  // namespace

void ImprimePagina(QPrinter& impressora, const TloLayout& layout, const std::string& secao,
                   bool avaliaTexto, const TContextoDesenho& contexto) {
  const TPaginaMM pagina = PaginaDoLayout(layout);
  const TDesenhoPagina desenho = DesenhoDoLayout(layout, secao, avaliaTexto, contexto);
  // A page Qt has begun goes to the printer even when the drawing fails midway (abort does
  // nothing on CUPS), so the page is drawn once where nothing is printed to meet its errors.
  QImage ensaio(1, 1, QImage::Format_RGB32);
  DesenhaNoDispositivo(ensaio, pagina, desenho);

  const bool viaCups = impressora.outputFormat() == QPrinter::NativeFormat;
  std::string nome;
  // An instance ("printer/instance") prints on its printer.
  if (viaCups)
    nome = ImpressoraDoTrabalho(impressora.printerName().section('/', 0, 0).toStdString());
  PreparaPagina(impressora, pagina);
  DesenhaNoDispositivo(impressora, pagina, desenho);
  if (viaCups) ConfereEnvioQt(nome);
}

void ImprimeLayout(const TloLayout& layout, const std::string& secao, bool avaliaTexto,
                   const TContextoDesenho& contexto, const TTrabalhoImpressao& trabalho) {
  if (layout.Tipo != trGrafico) {
    ImprimeMatricial(layout, secao, avaliaTexto, contexto, trabalho);
    return;
  }
  ConfereCopias(trabalho.Copias);
  const std::string nome = ImpressoraDoTrabalho(trabalho.Impressora);
  // Given an unknown printer, QPrinter stays on the default one without a word.
  const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(nome));
  if (info.isNull()) throw EErro(MensagemImpressoraInexistente(nome));
  QPrinter impressora(info, QPrinter::HighResolution);
  impressora.setCopyCount(trabalho.Copias);
  impressora.setDocName(QString::fromStdString(trabalho.Titulo));
  ImprimePagina(impressora, layout, secao, avaliaTexto, contexto);
}

}  // namespace quadrel
