#pragma once
// PNG pictures read without Qt, for the own PDF writer: the pixels Qt's picture loader gives for
// the same file, or nothing when this reader is not sure of that (the page then goes to Qt).
#include <string_view>

#include "platform/pdf/PaginaPdf.h"

namespace quadrel {

// The bytes of a PNG file with 8-bit samples, or fewer in palette and grey images without a
// transparent colour, and no orientation; false for anything else and for a file that cannot be
// read.
bool DecodificaPng(std::string_view bytes, TImagemPdf& imagem);

}  // namespace quadrel
