#pragma once
// The picture loader: files chosen by extension (BMP, ICO, JPEG, PNG, SVG), drawn stretched and
// transparent.
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

#include "render/Superficie.h"

class QSvgRenderer;

namespace quadrel {

struct TImagemQt {
  QImage Raster;                        // bitmaps, icons, JPEG and PNG
  std::shared_ptr<QSvgRenderer> Vetor;  // SVG, drawn as vectors at any size
};

// `arquivo` holds the file name's bytes as the engine found the file. Fails with EErro naming
// the file when the extension is not a readable picture format or the contents cannot be read.
// A bitmap (BMP) comes back with the colour of its bottom-left pixel made transparent; the
// other formats keep their own transparency.
TImagemQt CarregaImagem(const std::string& arquivo);

// Stretches the picture into the rectangle (X2 < X1 or Y2 < Y1 mirror it); `suave` smooths
// a raster picture while scaling it.
void DesenhaImagemQt(QPainter& painter, const TRetangulo& destino, const TImagemQt& imagem,
                     bool suave = true);

}  // namespace quadrel
