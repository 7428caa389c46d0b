// A face cut for a PDF page from arbitrary tables: the cutter either refuses the face or gives a
// face whose own tables are sound (a directory inside the file, offsets that rise and stay inside
// the outlines, the glyph count it was given), never reads or writes outside what it was given.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "file/SubconjuntoTrueType.h"

namespace {

constexpr std::array<const char*, 9> kTabelas = {"head", "hhea", "maxp", "loca", "glyf",
                                                 "hmtx", "cvt ", "fpgm", "prep"};

std::uint32_t U16(const std::string& s, std::size_t p) {
  return (static_cast<std::uint32_t>(static_cast<unsigned char>(s.at(p))) << 8) |
         static_cast<unsigned char>(s.at(p + 1));
}
std::uint32_t U32(const std::string& s, std::size_t p) {
  return (U16(s, p) << 16) | U16(s, p + 2);
}

void Confere(bool condicao) {
  if (!condicao) std::abort();
}

}  // namespace

// Input: the glyphs asked for (a count byte, then two bytes each), then for each of the nine
// tables in the order above a two-byte length and that many bytes (short tables end the input).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  using namespace quadrel;
  std::size_t p = 0;
  auto le = [&](std::size_t n) {
    std::string s(reinterpret_cast<const char*>(dados) + p, std::min(n, tamanho - p));
    p += s.size();
    return s;
  };
  if (tamanho < 1) return 0;
  const std::size_t quantos = dados[p++];
  std::vector<std::uint32_t> glifos;
  for (std::size_t i = 0; i < quantos && p + 2 <= tamanho; ++i, p += 2)
    glifos.push_back((static_cast<std::uint32_t>(dados[p]) << 8) | dados[p + 1]);
  std::array<std::string, kTabelas.size()> tabelas;
  for (std::string& t : tabelas) {
    if (p + 2 > tamanho) break;
    const std::size_t n = (static_cast<std::size_t>(dados[p]) << 8) | dados[p + 1];
    p += 2;
    t = le(n);
  }
  const TLeTabela tabela = [&](const char* tag) {
    for (std::size_t i = 0; i < kTabelas.size(); ++i)
      if (std::strcmp(tag, kTabelas[i]) == 0) return tabelas[i];
    return std::string();
  };

  const auto metricas = MetricasTrueType(tabela);
  const auto face = SubconjuntoTrueType(tabela, glifos);
  if (!face) return 0;
  Confere(metricas.has_value());
  const std::string& f = face->Arquivo;
  Confere(f.size() >= 12 && f.size() % 4 == 0);
  const std::uint32_t n = U16(f, 4);
  Confere(12 + 16 * static_cast<std::size_t>(n) <= f.size());
  std::string loca, glyf, maxp;
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::size_t e = 12 + 16 * static_cast<std::size_t>(i);
    const std::uint32_t inicio = U32(f, e + 8), comprimento = U32(f, e + 12);
    Confere(inicio % 4 == 0 && inicio <= f.size() && comprimento <= f.size() - inicio);
    const std::string tag = f.substr(e, 4), corpo = f.substr(inicio, comprimento);
    if (tag == "loca") loca = corpo;
    if (tag == "glyf") glyf = corpo;
    if (tag == "maxp") maxp = corpo;
  }
  // The cut face counts its glyphs up to its last one in use, each with a rising offset.
  Confere(maxp.size() >= 6 && !loca.empty() && loca.size() % 4 == 0);
  const std::uint32_t total = U16(maxp, 4);
  Confere(total >= 1 && total <= static_cast<std::uint32_t>(metricas->NumeroGlifos) &&
          loca.size() == 4 * (static_cast<std::size_t>(total) + 1));
  std::uint32_t anterior = 0;
  for (std::uint32_t g = 0; g <= total; ++g) {
    const std::uint32_t o = U32(loca, 4 * g);
    Confere(o >= anterior && o <= glyf.size());
    anterior = o;
  }
  return 0;
}
