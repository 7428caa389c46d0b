#pragma once
// Splitting item texts into lines. Both splitters append to `destino` and never clear it.
//
// Widths that admit no character (a width or count below that of the next character, zero or
// negative ones included) still end: such a character is placed alone on its own line, so no
// text is lost, and the text comes out one character a line.
//
// QuebraTextoLargura measures in the surface's current font. Each distinct character is measured
// once, and the sum of their widths settles every candidate line that is clearly narrower or
// wider than the limit; only lines near the limit are measured whole, so the work stays close to
// linear in the text.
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
