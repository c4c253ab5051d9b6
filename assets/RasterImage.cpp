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
        std::memcpy(raster.Row(y), opaque.constScanLine(y), raster.BytesPerLine());
    }
    return raster;
}

}  // namespace relcam
