#pragma once
// Splitting item texts into lines. Both splitters append to `destino` and never clear it.
//
// Widths that admit no character (a width or count below that of the next character, zero or
// negative ones included) still end: such a character is placed alone on its own line, so no
// text is lost, and the text comes out one character a line.
//
// QuebraTextoLargura measures each distinct character once on the surface, in its current font,
// and takes the width of a line as the sum of its characters' widths (text extents without
// kerning), so the work grows linearly with the text.
#include <string>

#include "model/Layout.h"
#include "render/Superficie.h"

namespace quadrel {

// Lines at most `largura` drawing units wide, line breaks counting as spaces; with
// `quebraCtrlEnter`, lines strictly narrower than `largura` and every line break ends a line.
void QuebraTextoLargura(const std::string& texto, int largura, TStringList& destino,
                        bool quebraCtrlEnter, ISuperficie& superficie);

// Lines of at most `maximo` characters, line breaks counting as spaces.
void QuebraTextoCaracteres(const std::string& texto, int maximo, TStringList& destino);

}  // namespace quadrel
