#pragma once
// Windows bitmaps read without Qt, for the own PDF writer: the pixels Qt's BMP reader gives for
// the same file, or nothing when this reader is not sure of that (the page then goes to Qt).
#include <string_view>

#include "platform/pdf/PaginaPdf.h"

namespace quadrel {

// The bytes of an uncompressed bitmap of 1, 4, 8 (with its palette) or 24 bits a pixel, rows
// bottom-up or top-down; false for anything else (compression, bit fields, 16 and 32 bits) and
// for a file that cannot be read. The transparent key colour is not applied here.
bool DecodificaBmp(std::string_view bytes, TImagemPdf& imagem);

}  // namespace quadrel
