// AplicaMascara on the three kinds of mask that items use most; goal: 2 us a call. Long inputs
// (a text of n characters with a mask or format as long) must be linear: 10^6 characters in at
// most 50 ms, and 4x the input in at most 5x the time (compare the sizes of each case; from 1 to
// 4 million characters the data leaves the processor's caches, so 4 to 16 million shows the cost
// per character best).
#include <benchmark/benchmark.h>

#include "render/Mascara.h"
#include "util/Regional.h"

namespace {

void Mascara(benchmark::State& estado, const char* valor, const char* mascara) {
  quadrel::ConfiguracoesRegionais() = quadrel::ConfiguracoesPortuguesBrasil();
  const std::string v = valor, m = mascara;
  for (auto _ : estado) benchmark::DoNotOptimize(quadrel::AplicaMascara(v, m));
}

BENCHMARK_CAPTURE(Mascara, Numero, "R$ 1.234.567,891", "%NUM,#,##0.00");
BENCHMARK_CAPTURE(Mascara, Data, "25/12/2009 14:30", "%DAT,dd/mm/yyyy hh:nn");
BENCHMARK_CAPTURE(Mascara, Edicao, "13560000", "%TXT,00000\\-000;0;_");
BENCHMARK_CAPTURE(Mascara, DataComEdicao, "25/12/2009", "%DAT,yyyymmdd;0000\\-00\\-00;0;_");

std::string Repete(const char* pedaco, std::size_t n) {
  std::string r;
  r.reserve(n + 16);
  while (r.size() < n) r += pedaco;
  r.resize(n);
  return r;
}

enum TMascaraLonga { mlEdicaoSemLiterais, mlEdicaoComLiterais, mlEdicaoDireita, mlNumero, mlData };

void MascaraLonga(benchmark::State& estado) {
  quadrel::ConfiguracoesRegionais() = quadrel::ConfiguracoesPortuguesBrasil();
  const auto n = static_cast<std::size_t>(estado.range(0));
  std::string valor, mascara;
  switch (estado.range(1)) {
    case mlEdicaoSemLiterais:  // ";0": every literal is inserted into the text
      valor = Repete("1234567890", n);
      mascara = "%TXT," + Repete("(00) 0000\\-0000 ", n) + ";0;_";
      break;
    case mlEdicaoComLiterais:  // ";1": the literals in the text delimit the fields
      valor = Repete("(11) 3210-9876 ", n);
      mascara = "%TXT," + Repete("(00) 0000\\-0000 ", n) + ";1;_";
      break;
    case mlEdicaoDireita:  // "!": filled from the right
      valor = Repete("1234567890", n);
      mascara = "%TXT,!" + Repete("(00) 0000\\-0000 ", n) + ";0;_";
      break;
    case mlNumero:
      valor = Repete("1234567890", n);
      mascara = "%NUM," + Repete("#,##0.00 ", n);
      break;
    case mlData:
      valor = "25/12/2009 14:30";
      mascara = "%DAT," + Repete("dd/mm/yyyy hh:nn ", n);
      break;
  }
  for (auto _ : estado) benchmark::DoNotOptimize(quadrel::AplicaMascara(valor, mascara));
  estado.SetComplexityN(static_cast<std::int64_t>(n));
}
BENCHMARK(MascaraLonga)
    ->ArgNames({"n", "caso"})
    ->ArgsProduct({{1000000, 4000000, 16000000},
                   {mlEdicaoSemLiterais, mlEdicaoComLiterais, mlEdicaoDireita, mlNumero, mlData}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
