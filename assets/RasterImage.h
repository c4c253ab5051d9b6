#pragma once

#include <QImage>

#include "imaging/Raster.h"

namespace relcam {

// A QImage::Format_RGB32 image that shows `raster` in place: it wraps the
// raster's memory without copying, read-only. It is valid while the raster
// lives and is not resized; changes to the raster show at the next paint.
QImage ImageView(const Raster& raster);

// A raster with the pixels of `image`, of any format. Transparent and
// translucent pixels are laid over white, the pictures' background.
Raster RasterFromImage(const QImage& image);

}  // namespace relcam
