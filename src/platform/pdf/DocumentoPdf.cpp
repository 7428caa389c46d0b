/*
 * Collects PDF objects as strings indexed by number, then joins them into a file with its
 * cross-reference table. A writer reserves numbers with Reserva first, so objects can name each
 * other before they exist. It then fills each object with Objeto or Fluxo and calls Arquivo last.
 * AcrescentaNumeroPdf formats the numbers that go into those bodies.
 */
#include "platform/pdf/DocumentoPdf.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace quadrel {

void AcrescentaNumeroPdf(std::string& s, double v, int decimais) {
  if (!std::isfinite(v)) v = 0;
  const double inteiro = std::nearbyint(v);
  std::array<char, 48> buf;
  char* fim;
  // Half a unit of the last decimal, for the decimals a page writes.
  static constexpr double kMeiaUnidade[] = {0.5,  0.05, 0.005, 5e-4, 5e-5,
                                            5e-6, 5e-7, 5e-8,  5e-9, 5e-10};
  decimais = std::clamp(decimais, 0, 9);
  // Near enough a whole number for the decimals asked, and small enough for long long, it is
  // written as an integer: 12.00003 at 4 decimals gives "12".
  if (std::fabs(v - inteiro) < kMeiaUnidade[decimais] && std::fabs(inteiro) < 1e15) {
    fim = std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<long long>(inteiro)).ptr;
  } else {
    // Otherwise fixed notation, then trailing zeros and a bare point are trimmed: 1.5 at 4
    // decimals is "1.5000", then "1.5". A "-0" left after trimming becomes "0".
    fim = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed, decimais)
              .ptr;
    while (fim[-1] == '0') --fim;
    if (fim[-1] == '.') --fim;
    if (fim - buf.data() == 2 && buf[0] == '-' && buf[1] == '0') {
      buf[0] = '0';
      --fim;
    }
  }
  s.append(buf.data(), fim);
}

int TDocumentoPdf::Reserva() {
  FObjetos.emplace_back();
  // Numbers start at 1, as object 0 is the free entry heading the cross-reference table.
  return static_cast<int>(FObjetos.size());
}

void TDocumentoPdf::Objeto(int numero, std::string corpo) {
  FObjetos[static_cast<std::size_t>(numero - 1)] = std::move(corpo);
}

void TDocumentoPdf::Fluxo(int numero, std::string_view dicionario, std::string_view dados) {
  std::string compactado;
  // Small streams are not worth a filter; the fastest level, as a page's content is mostly
  // repeated operators that any level packs well.
  if (dados.size() > 64) {
    uLongf tamanho = compressBound(static_cast<uLong>(dados.size()));
    compactado.resize(tamanho);
    // Flate is kept only when compress2 succeeds and the result is shorter than the data;
    // otherwise compactado is emptied and the raw bytes go out with no /Filter.
    if (compress2(reinterpret_cast<Bytef*>(compactado.data()), &tamanho,
                  reinterpret_cast<const Bytef*>(dados.data()), static_cast<uLong>(dados.size()),
                  Z_BEST_SPEED) == Z_OK &&
        tamanho < dados.size()) {
      compactado.resize(tamanho);
    } else {
      compactado.clear();
    }
  }
  const bool comprime = !compactado.empty();
  const std::string_view corpo = comprime ? std::string_view(compactado) : dados;
  std::string& o = FObjetos[static_cast<std::size_t>(numero - 1)];
  o = "<<";
  o += dicionario;
  o += "/Length ";
  o += std::to_string(corpo.size());
  if (comprime) o += "/Filter/FlateDecode";
  o += ">>\nstream\n";
  o += corpo;
  o += "\nendstream";
}

std::string TDocumentoPdf::Arquivo(int raiz, int info) const {
  std::string s = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  std::vector<std::size_t> posicoes;
  posicoes.reserve(FObjetos.size());
  // Each object's byte offset is taken just before its "N 0 obj" line, for the table below.
  for (std::size_t i = 0; i < FObjetos.size(); ++i) {
    posicoes.push_back(s.size());
    s += std::to_string(i + 1);
    s += " 0 obj\n";
    s += FObjetos[i];
    s += "\nendobj\n";
  }
  const std::size_t xref = s.size();
  s += "xref\n0 " + std::to_string(FObjetos.size() + 1) + "\n0000000000 65535 f \n";
  for (const std::size_t p : posicoes) {
    std::array<char, 24> linha;
    // Each entry is exactly 20 bytes (ten-digit offset, generation, "n", space, newline), the
    // fixed width a PDF cross-reference table uses.
    std::snprintf(linha.data(), linha.size(), "%010zu 00000 n \n", p);
    s += linha.data();
  }
  s += "trailer\n<</Size " + std::to_string(FObjetos.size() + 1) + "/Root " + std::to_string(raiz) +
       " 0 R/Info " + std::to_string(info) + " 0 R>>\nstartxref\n" + std::to_string(xref) +
       "\n%%EOF\n";
  return s;
}

}  // namespace quadrel
