/*
 * Converts between Raster and QImage, as a view on shared memory or as an opaque copy, and encodes
 * images to a device. Both sides use Format_RGB32 rows, so pixels need no conversion one by one.
 */
#include "assets/RasterImage.h"

#include <QPainter>
#include <cstring>

namespace relcam {

QImage ImageView(const Raster& raster) {
    return QImage(reinterpret_cast<const uchar*>(raster.Words()), raster.Width(), raster.Height(),
                  static_cast<qsizetype>(raster.BytesPerLine()), QImage::Format_RGB32);
}

Raster RasterFromImage(const QImage& image) {
    QImage opaque;
    if (image.hasAlphaChannel()) {
        opaque = QImage(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
    } else {
        opaque = image.convertToFormat(QImage::Format_RGB32);
    }

    Raster raster(opaque.width(), opaque.height());
    for (int y = 0; y < opaque.height(); ++y) {
        // Copied row by row, so the two strides need not match.
        std::memcpy(raster.Row(y), opaque.constScanLine(y), raster.BytesPerLine());
    }
    return raster;
}

bool WriteImage(QImage image, QIODevice& device, const char* format) {
    // 100 dots per inch in dots per metre, as PNG stores it.
    constexpr int kDotsPerMetre = 3937;
    // `image` is a by-value parameter, so the caller's density stays unchanged.
    image.setDotsPerMeterX(kDotsPerMetre);
    image.setDotsPerMeterY(kDotsPerMetre);
    return image.save(&device, format);
}

}  // namespace relcam
