#pragma once
// Character-grid pages: each item becomes rows of fixed-pitch characters snapped to its pitch
// grid (RAW list entries), shown on screen in a fixed-pitch font.
#include <memory>
#include <string>
#include <vector>

#include "model/Layout.h"
#include "render/Superficie.h"

namespace quadrel {

// One row of a character-grid page; positions in mm from the page's top-left corner.
struct TItemListaRAW {
  double EsquerdaMM = 0;
  double DireitaMM = 0;
  double TopoMM = 0;
  TloFonteRAW FonteLinha;  // a copy of the item's FonteRAW
  TAlignment Alinhamento = taLeftJustify;
  std::string TextoLinha;
};

// The list owns its entries.
using TListaRAW = std::vector<std::unique_ptr<TItemListaRAW>>;

int CaracteresPorPolegada(TloTamanhoFonteRAW tamanho);
// Average character width, in drawing units, of the screen font that shows the pitch.
int LarguraFonteTela(TloTamanhoFonteRAW tamanho);
// The screen font of a row: "Courier New", cell height 20, the pitch's average width, the style.
TDescricaoFonte FonteTelaRAW(const TloFonteRAW& fonte);

// Appends the item's rows and returns their height in mm (rows x SaltoLinhaMM); 0 and nothing
// evaluated when the list is absent. `posicao` replaces the item's stored position.
double GeraItensRAW(const TItemLayout& item, const TloPosicao& posicao, TListaRAW* lista,
                    bool avaliaTexto, double deslocamentoMM);
double GeraItensRAW(const TItemLayout& item, TListaRAW* lista, bool avaliaTexto,
                    double deslocamentoMM);

// -1, 0 or 1: by TopoMM, then EsquerdaMM (a position that is not a number sorts last).
int ComparaItensRAW(const TItemListaRAW& a, const TItemListaRAW& b);
void OrdenaListaRAW(TListaRAW& lista);

// Draws every entry in list order; nothing when either is absent.
void DesenhaListaRAW(ISuperficie* canvas, const TListaRAW* lista);

// Releases every entry; the list stays, empty, ready to be filled again.
void LiberaListaRAW(TListaRAW& lista);

}  // namespace quadrel
