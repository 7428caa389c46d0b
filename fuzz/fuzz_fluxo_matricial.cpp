// The dot-matrix stream of arbitrary codes and rows. Byte 0: bit 0 a roll, bit 1 the rows left
// unsorted, bit 2 tsLinha; byte 1 EntreLinhasDiv. The rest splits at "\n": the first 20 pieces
// are the code texts in declared order, each later piece a row: bytes 0-1 top, 2-3 left, 4-5
// width (signed, in eighths of a mm; top 0x7FFF is not a number, 0x7FFE infinite, 0x7FFD 1e300),
// byte 6 the pitch, byte 7 the style, byte 8 the alignment, the rest its text. Every call must
// end with a stream or an EErro; a stream begins with the start code and ends with the end code.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "render/FluxoMatricial.h"
#include "util/Erro.h"

namespace {

using quadrel::TloCodigosControleImpressora;

std::string TloCodigosControleImpressora::*const kCodigos[] = {
    &TloCodigosControleImpressora::Inicializacao,   &TloCodigosControleImpressora::Finalizacao,
    &TloCodigosControleImpressora::Fonte5cpi,       &TloCodigosControleImpressora::Fonte6cpi,
    &TloCodigosControleImpressora::Fonte10cpi,      &TloCodigosControleImpressora::Fonte12cpi,
    &TloCodigosControleImpressora::Fonte17cpi,      &TloCodigosControleImpressora::Fonte20cpi,
    &TloCodigosControleImpressora::AtivaNegrito,    &TloCodigosControleImpressora::DesatNegrito,
    &TloCodigosControleImpressora::AtivaItalico,    &TloCodigosControleImpressora::DesatItalico,
    &TloCodigosControleImpressora::AtivaSublinhado, &TloCodigosControleImpressora::DesatSublinhado,
    &TloCodigosControleImpressora::AtivaRiscado,    &TloCodigosControleImpressora::DesatRiscado,
    &TloCodigosControleImpressora::SaltoPagina,     &TloCodigosControleImpressora::RetornoCarro,
    &TloCodigosControleImpressora::SaltoLinha,      &TloCodigosControleImpressora::EntreLinhas,
};

int Int16(std::string_view p, std::size_t i) {
  return static_cast<std::int16_t>(static_cast<unsigned char>(p[i]) |
                                   (static_cast<unsigned char>(p[i + 1]) << 8));
}

double Posicao(std::string_view p, std::size_t i) {
  switch (Int16(p, i)) {
    case 0x7FFF:
      return std::numeric_limits<double>::quiet_NaN();
    case 0x7FFE:
      return std::numeric_limits<double>::infinity();
    case 0x7FFD:
      return 1e300;
    default:
      return Int16(p, i) / 8.0;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::string_view resto(reinterpret_cast<const char*>(data + 2), size - 2);
  std::vector<std::string_view> pedacos;
  for (std::size_t inicio = 0;;) {
    const std::size_t fim = resto.find('\n', inicio);
    pedacos.push_back(resto.substr(inicio, fim - inicio));
    if (fim == std::string_view::npos) break;
    inicio = fim + 1;
  }

  quadrel::TloLayout layout(nullptr);
  layout.Tipo = data[0] & 1 ? quadrel::trMatricialFita : quadrel::trMatricial;
  layout.CodigosControle.EntreLinhasTipo = data[0] & 4 ? quadrel::tsLinha : quadrel::tsPolegada;
  layout.CodigosControle.EntreLinhasDiv = data[1];
  quadrel::TListaRAW linhas;
  for (std::size_t i = 0; i < pedacos.size(); ++i) {
    const std::string_view p = pedacos[i];
    if (i < std::size(kCodigos)) {
      layout.CodigosControle.*kCodigos[i] = std::string(p);
      continue;
    }
    if (p.size() < 9) continue;
    auto linha = std::make_unique<quadrel::TItemListaRAW>();
    linha->TopoMM = Posicao(p, 0);
    linha->EsquerdaMM = Posicao(p, 2);
    linha->DireitaMM = linha->EsquerdaMM + Posicao(p, 4);
    linha->FonteLinha.Tamanho = static_cast<quadrel::TloTamanhoFonteRAW>(p[6] % 8);
    linha->FonteLinha.Estilo = static_cast<quadrel::TFontStyles>(p[7]);
    linha->Alinhamento = static_cast<quadrel::TAlignment>(static_cast<unsigned char>(p[8]) % 3);
    linha->TextoLinha = std::string(p.substr(9));
    linhas.push_back(std::move(linha));
  }
  if (!(data[0] & 2)) quadrel::OrdenaListaRAW(linhas);

  std::string fluxo;
  try {
    fluxo = quadrel::FluxoMatricial(layout, linhas);
  } catch (const quadrel::EErro&) {
    return 0;
  }
  const std::string inicio = quadrel::BytesCodigoControle(layout.CodigosControle.Inicializacao, "");
  const std::string fim = quadrel::BytesCodigoControle(layout.CodigosControle.Finalizacao, "");
  if (!fluxo.starts_with(inicio) || !fluxo.ends_with(fim)) std::abort();
  return 0;
}
