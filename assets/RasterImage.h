#pragma once

#include <QImage>

#include "imaging/Raster.h"

namespace relcam {

// A QImage::Format_RGB32 image that shows `raster` in place: it wraps the
// raster's memory without copying, read-only. It is valid while the raster
// lives and is not resized; changes to the raster show at the next paint.
QImage ImageView(const Raster& raster);

// `image` encoded in `format` ("PNG", "PPM", ...) into `device`, marked
// 100 dots per inch whatever the screen, so that the same pixels always give
// the same bytes. False when the encoder or the device fails.
bool WriteImage(QImage image, QIODevice& device, const char* format);

// A raster with the pixels of `image`, of any format. Transparent and
// translucent pixels are laid over white, the pictures' background.
Raster RasterFromImage(const QImage& image);

}  // namespace relcam
