// Barcode texts and keywords come from layouts and their variables: every one must either be
// refused with a message of the painter or the library, or give a symbol that fits its item.
//
// First byte: bit 1 clear, the own painter (bit 0 picks the symbology, the high nibble is the bar
// height); bit 1 set, the rest up to the first line feed is the keyword field of the directive
// and what follows is the text, drawn into an item of (first byte >> 2) by (first byte >> 4)
// units.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "render/CodigoBarras.h"
#include "render/SimboloZint.h"
#include "util/Erro.h"

namespace {

void PintorProprio(std::uint8_t primeiro, std::string_view texto) {
  const auto simbologia = (primeiro & 1) ? quadrel::sbCode128C : quadrel::sbInterleaved2de5;
  const int altura = primeiro >> 4;
  try {
    quadrel::TPintorCodigoBarras pintor(simbologia, 2, 2.0, altura);
    pintor.DefineTexto(texto);
    const int largura = pintor.LarguraSimbolo();
    if (largura < 0) std::abort();
    quadrel::TBitmap bitmap(largura, altura);
    pintor.Pinta(bitmap);
    // Every symbol ends with a bar at its right edge.
    if (largura > 0 && altura > 0 && bitmap.Pixels[largura - 1] != 0) std::abort();
  } catch (const quadrel::EErro& e) {
    if (e.Mensagem() != quadrel::kMensagemCodigoNumerico) std::abort();
  }
}

void Biblioteca(std::uint8_t primeiro, std::string_view resto) {
  const std::size_t quebra = resto.find('\n');
  const std::string_view chave = resto.substr(0, quebra);
  const std::string_view texto =
      quebra == std::string_view::npos ? std::string_view{} : resto.substr(quebra + 1);
  std::optional<quadrel::TDiretivaZint> diretiva;
  try {
    diretiva = quadrel::DiretivaZint("#CODIGOBARRA#" + std::string(chave));
  } catch (const quadrel::EErro& e) {
    if (!e.Mensagem().starts_with("Unknown option \"")) std::abort();
    return;
  }
  if (!diretiva) return;
  try {
    const quadrel::TSimbolo s = quadrel::CodificaSimbolo(*diretiva, texto);
    if (s.Colunas <= 0 || s.Linhas() <= 0 ||
        s.Modulos.size() != static_cast<std::size_t>(s.Colunas) * s.Linhas() ||
        (s.Linear && s.Linhas() != 1))
      std::abort();
    const double w = primeiro >> 2, h = primeiro >> 4;
    const quadrel::TColocacaoSimbolo c = quadrel::ColocaSimbolo({0, 0, w, h}, s);
    // The symbol with its quiet zones stays inside the item.
    const double direita = c.X + (s.Colunas + s.MargemDireita) * c.Largura;
    const double inferior =
        s.Linear ? c.Y + c.Altura : c.Y + (s.LinhasTotais() - s.MargemVertical) * c.Altura;
    if (c.X < 0 || c.Y < 0 || direita > w + 1e-9 || inferior > h + 1e-9) std::abort();
  } catch (const quadrel::EErro& e) {
    const std::string m = e.Mensagem();
    if (!m.starts_with("Barcode cannot be encoded as ") && m != quadrel::kMensagemCodigoNumerico &&
        m.find(" needs ") == std::string::npos)
      std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string_view resto(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] & 2)
    Biblioteca(data[0], resto);
  else
    PintorProprio(data[0], resto);
  return 0;
}
