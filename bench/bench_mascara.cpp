// AplicaMascara on the three kinds of mask that items use most; goal: 2 us a call.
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

}  // namespace

BENCHMARK_MAIN();
