#pragma once
// A layout's page as every output sees it, without Qt: its size, its drawing units, the file
// formats it is written in and the drawing of its items.
#include <cstdint>
#include <functional>
#include <string>

#include "model/Layout.h"
#include "render/ItemGrafico.h"
#include "render/Superficie.h"

namespace quadrel {

enum TFormatoSaida : std::uint8_t { soPng, soSvg, soPdf };

// The extension of a path's file name, the part after its last dot, in ASCII capitals; empty
// when the name has no dot. Output formats and picture files are chosen by it.
std::string ExtensaoMaiuscula(const std::string& caminho);

// By the extension of the path, letter case ignored; false when it names none of the formats.
bool FormatoPelaExtensao(const std::string& caminho, TFormatoSaida& formato);

struct TPaginaMM {
  double LarguraMM = 0;
  double AlturaMM = 0;
};

// The layout's page size; a page without a size (a new layout) is an A4 portrait page.
TPaginaMM PaginaDoLayout(const TloLayout& layout);
// round(3.78 x width) by round(3.78 x height) drawing units.
TTamanho UnidadesDaPagina(const TPaginaMM& pagina);

using TDesenhoPagina = std::function<void(ISuperficie&)>;

// A drawing unit is a pixel of a 96-dpi screen.
constexpr int kResolucaoTela = 96;

// The page of `layout` as a drawing: all sections (an empty `secao`) or the one named, the item
// texts evaluated or as written. The one drawing that files and printers get; it refers to its
// arguments, which must outlive it.
TDesenhoPagina DesenhoDoLayout(const TloLayout& layout, const std::string& secao, bool avaliaTexto,
                               const TContextoDesenho& contexto);

// A page the format cannot take: EArquivo naming the file and saying why.
[[noreturn]] void FalhaGravacao(const std::string& caminho, const std::string& motivo);

// Millimetres as messages write them: up to 12 significant digits, a decimal comma.
std::string MilimetrosNaMensagem(double mm);

}  // namespace quadrel
