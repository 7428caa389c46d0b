#pragma once
// The picture files the own PDF writer reads without Qt (PNG, BMP, JPEG), chosen by the file name's
// extension as Qt's picture loader chooses them, with the same pixels; other pictures, and files
// these readers are unsure of, are left to Qt.
#include <cstdint>
#include <span>
#include <string>

#include "platform/pdf/PaginaPdf.h"

namespace quadrel {

// A TCarregaImagemPdf: false for anything but a readable PNG, BMP or JPEG of the kinds their
// readers take. A bitmap gets its transparent key colour, as the picture loader gives it.
bool CarregaImagemSemQt(const std::string& arquivo, TImagemPdf& imagem);

// What Windows' transparent bitmaps do: pixels (0xAARRGGBB) of the key's colour (the bitmap's
// bottom-left pixel) are not painted, and become 0.
void ApagaChaveTransparente(std::span<std::uint32_t> pixels, std::uint32_t chave);

}  // namespace quadrel
