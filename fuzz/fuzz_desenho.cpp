// A whole page drawn from arbitrary layout bytes: whatever reads must draw, as a graphic page and
// as a character grid, with texts as written and evaluated, failing only with the system's own
// messages. The page's texts are then written through the atomic writer, under a file-size limit
// for odd first bytes: a write that fails must leave the previous file exactly as it was and
// nothing else in its folder; one that succeeds must leave the page's bytes.
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "LayoutFuzz.h"
#include "file/ArquivoSistema.h"
#include "render/Composicao.h"
#include "render/Matricial.h"
#include "render/SuperficieGravacao.h"
#include "util/Erro.h"

namespace {

std::string LeTudo(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// One folder for the whole run, holding the target alone between inputs; a plain array, so it
// outlives every string when the run ends and the folder is removed.
char gPasta[64];

const char* Pasta() {
  if (gPasta[0] == '\0') {
    const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    std::snprintf(gPasta, sizeof gPasta, "%s/quadrel-fuzz-pagina-XXXXXX", base);
    if (::mkdtemp(gPasta) == nullptr) std::abort();
    ::signal(SIGXFSZ, SIG_IGN);
    std::atexit([] {
      std::error_code erro;
      std::filesystem::remove_all(gPasta, erro);
    });
  }
  return gPasta;
}

void ConfereGravacao(const std::string& pagina, bool limita) {
  const std::string alvo = std::string(Pasta()) + "/pagina.txt";
  const std::string antes = "previous page\n";
  { std::ofstream(alvo, std::ios::binary) << antes; }
  struct rlimit original {};
  ::getrlimit(RLIMIT_FSIZE, &original);
  if (limita) {
    struct rlimit limite = original;
    limite.rlim_cur = pagina.size() / 2;
    ::setrlimit(RLIMIT_FSIZE, &limite);
  }
  bool gravou = true;
  try {
    quadrel::GravaArquivoAtomico(alvo, pagina);
  } catch (const quadrel::EArquivo&) {
    gravou = false;
  }
  ::setrlimit(RLIMIT_FSIZE, &original);
  const std::string depois = LeTudo(alvo);
  if (gravou ? depois != pagina : depois != antes) std::abort();
  int entradas = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(Pasta())) ++entradas;
  if (entradas != 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quadrel;
  const std::unique_ptr<TloLayout> layout = LayoutDosBytes(data, size);
  if (!layout) return 0;
  // Pictures are never looked up: no folder is searched.
  TContextoDesenho contexto;
  contexto.PastaPrograma.clear();
  for (TloTipoRelatorio tipo : {layout->Tipo, trGrafico, trMatricial}) {
    layout->Tipo = tipo;
    for (bool avalia : {false, true}) {
      TSuperficieGravacao superficie;
      TListaRAW lista;
      try {
        DesenhaLayout(*layout, "", &superficie, &lista, avalia, 0, contexto);
      } catch (const EErro&) {
        // Barcodes that are not numbers, oversized character codes: the system's messages.
      }
      if (tipo == trGrafico && !avalia) {
        std::string pagina;
        for (const std::string& t : superficie.Textos()) pagina += t + "\n";
        ConfereGravacao(pagina, size > 0 && (data[0] & 1) != 0);
      }
      LiberaListaRAW(lista);
    }
  }
  return 0;
}
