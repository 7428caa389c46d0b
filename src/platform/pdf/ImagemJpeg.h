#pragma once
// JPEG pictures read without Qt, for the own PDF writer: the pixels Qt's picture loader gives for
// the same file (the same library, decoded the same way), or nothing when this reader is not sure
// of that (the page then goes to Qt).
#include <string_view>

#include "platform/pdf/PaginaPdf.h"

namespace quadrel {

// The bytes of a colour (YCbCr) or grey JPEG file that decodes without a warning and has no
// orientation but the upright one; false for anything else (CMYK, turned pictures, damaged or
// cut data).
bool DecodificaJpeg(std::string_view bytes, TImagemPdf& imagem);

// The orientation an Exif block (APP1 "Exif\0\0" contents) gives a picture, 1 (upright) when it
// gives none or cannot be read; 0 for a block that is not Exif.
int OrientacaoExif(std::string_view app1);

}  // namespace quadrel
