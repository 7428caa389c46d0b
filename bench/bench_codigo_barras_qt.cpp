// A page of 100 QR Codes of 300 characters each: encoded by the library, and the whole page
// written as a PDF (the goal is the whole `quadrel-cli render` process within 100 ms).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <string>

#include "MainQt.h"
#include "platform/qt/PaginaQt.h"
#include "render/Composicao.h"
#include "render/SimboloZint.h"

namespace quadrel {
namespace {

// A consultation address and key: 300 characters, different for every item.
std::string TextoQr(int i) {
  std::string t =
      "https://www.nfce.fazenda.sp.gov.br/NFCeConsultaPublica/Paginas/"
      "ConsultaQRCode.aspx?p=3509121234512300014365001" +
      std::to_string(100000000 + i) + "|2|1|1|";
  while (t.size() < 300) t += static_cast<char>('A' + (t.size() * 7 + i) % 26);
  return t;
}

struct TPaginaQr {
  TloLayout layout{nullptr};

  TPaginaQr() {
    layout.RestauraPapel(TXaTipoPapel::Custom, poRetrato, 260, 260);
    layout.MargemSuperiorMM = 5;
    layout.MargemEsquerdaMM = 5;
    auto* sessao = new TloSessao(&layout);
    for (int i = 0; i < 100; ++i) {
      auto* item = new TItemLayout(sessao);
      item->Posicao.Top = i / 10 * 25.0;
      item->Posicao.Left = i % 10 * 25.0;
      item->Posicao.Bottom = item->Posicao.Top + 25;
      item->Posicao.Right = item->Posicao.Left + 25;
      item->Texto.TextoVariavel = "'" + TextoQr(i) + "'";
      item->Imagem.Imagem = "#CODIGOBARRA#BCQRCODE";
    }
  }
};

void BM_CodificaQr300(benchmark::State& state) {
  std::vector<std::string> textos;
  for (int i = 0; i < 100; ++i) textos.push_back(TextoQr(i));
  for (auto _ : state)
    for (const auto& t : textos) benchmark::DoNotOptimize(CodificaSimbolo({}, t));
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_CodificaQr300)->Unit(benchmark::kMillisecond);

void BM_GravaPaginaPdf100Qr(benchmark::State& state) {
  TPaginaQr pagina;
  QTemporaryDir pasta;
  const std::string saida = (pasta.path() + "/p.pdf").toStdString();
  for (auto _ : state)
    GravaPagina(saida, soPdf, PaginaDoLayout(pagina.layout), [&](ISuperficie& s) {
      DesenhaLayout(pagina.layout, "", &s, nullptr, false, 0, {"", ""});
    });
}
BENCHMARK(BM_GravaPaginaPdf100Qr)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quadrel

int main(int argc, char** argv) {
  return quadrel::ExecutaBenchmarksQt<QGuiApplication>(argc, argv);
}
