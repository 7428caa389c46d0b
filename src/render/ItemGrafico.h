#pragma once
// Drawing one item of a graphic layout: barcode, picture, frame or line, and its text (wrapped,
// aligned and rotated) inside the item's rectangle.
#include <string>

#include "model/Layout.h"
#include "render/Superficie.h"

namespace quadrel {

// Where picture files without a folder are found: first in the program's folder, then beside
// the layout file being drawn (users keep their logos there). Folders are file-system paths
// (UTF-8) ending with "/"; an empty folder is not searched.
struct TContextoDesenho {
  std::string PastaPrograma = PastaDoPrograma();
  std::string PastaLayout;

  // Folder of the running program (that of /proc/self/exe), with its trailing "/".
  static std::string PastaDoPrograma();
  // The folder of a layout file (a file-system path), with its trailing "/": "./" for a bare name.
  static std::string PastaDoArquivo(const std::string& caminhoLayout);
  // The context of drawing the layout file at that path.
  static TContextoDesenho DoArquivo(const std::string& caminhoLayout);
};

// Millimetres to drawing units, halves to even.
int UnidadesDeMM(long double mm);

// The file a picture name (Windows-1252) refers to, as a file-system path (UTF-8): names with
// "/" or "\" as they are, others looked up in the context's folders; empty when there is no such
// file. This path is what the surface's DesenhaImagem receives.
std::string LocalizaImagem(const std::string& nome, const TContextoDesenho& contexto);

// Draws the item and returns the height of its text in millimetres (lines x SaltoLinhaMM).
// `posicao` replaces the item's stored position (composition passes it shifted by the margins);
// `deslocamentoMM` is added to its top and bottom.
double DesenhaItemGrafico(const TItemLayout& item, const TloPosicao& posicao, ISuperficie& canvas,
                          bool avaliaTexto, double deslocamentoMM,
                          const TContextoDesenho& contexto = {});
double DesenhaItemGrafico(const TItemLayout& item, ISuperficie& canvas, bool avaliaTexto,
                          double deslocamentoMM, const TContextoDesenho& contexto = {});

}  // namespace quadrel
