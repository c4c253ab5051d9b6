#include "pictureio/decoding/RasterDecoder.h"

#include <QImageReader>
#include <span>

#include "pictureio/decoding/CancellableBuffer.h"
#include "pictureio/decoding/Refusals.h"

namespace relcam {

namespace {

// The image library's allocation limit in MiB: one 32-bit picture of
// PictureFormat::kMaxPixels, rounded up.
constexpr int kAllocationLimitMiB = static_cast<int>(
    PictureFormat::kMaxPixels * PictureFormat::kBytesPerPixel / PictureFormat::kBytesPerMiB + 1);

// A picture of `size` every pixel of which is defined: white, or index 0
// for palette formats.
QImage Blank(QSize size, QImage::Format format) {
    if (format == QImage::Format_Invalid) {
        format = QImage::Format_ARGB32;
    }
    QImage image(size, format);
    if (image.colorCount() > 0 || format == QImage::Format_Indexed8 ||
        format == QImage::Format_Mono || format == QImage::Format_MonoLSB) {
        image.fill(0u);
    } else {
        image.fill(Qt::white);
    }
    return image;
}

// The image library's handler for each format, named so that no other
// handler is asked whether it can read the bytes.
QByteArray HandlerName(PictureFormat::Kind kind) {
    switch (kind) {
        case PictureFormat::Kind::kPng:
            return QByteArrayLiteral("png");
        case PictureFormat::Kind::kJpeg:
            return QByteArrayLiteral("jpeg");
        case PictureFormat::Kind::kBmp:
            return QByteArrayLiteral("bmp");
        case PictureFormat::Kind::kGif:
            return QByteArrayLiteral("gif");
        default:
            return {};
    }
}

bool TooManyPixels(QSize size) {
    return PictureFormat::TooManyPixels({size.width(), size.height()});
}

}  // namespace

PictureFile::Result RasterDecoder::Decode(const QByteArray& bytes, PictureFormat::Kind kind,
                                          const MessageCapture& capture,
                                          PictureFile::Cancel cancel) {
    const std::span<const std::uint8_t> view(
        reinterpret_cast<const std::uint8_t*>(bytes.constData()),
        static_cast<std::size_t>(bytes.size()));
    const std::optional<PictureFormat::PixelSize> declared =
        PictureFormat::DeclaredSize(view, kind);
    if (declared && PictureFormat::TooManyPixels(*declared)) {
        return Refusals::Pixels(
            QSize(static_cast<int>(declared->width), static_cast<int>(declared->height)));
    }
    // Before the image library reads even the header: reading a PNG's
    // header inflates its text chunks.
    if (!PictureFormat::HoldsWholePicture(view, kind)) {
        return Refusals::Plain(RefusalReason::kDamaged,
                               QStringLiteral("the file ends before the picture"));
    }
    if (std::optional<PictureFile::Refusal> bounds =
            Refusals::FromBounds(DecodeBounds::Check(view, kind))) {
        return *bounds;
    }
    CancellableBuffer buffer(bytes, cancel);
    QImageReader reader(&buffer, HandlerName(kind));
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(kAllocationLimitMiB);
    // A phone's photo stores its pixels as the sensor read them and the way
    // up in its EXIF orientation; the picture is shown the way up, as a
    // browser shows it.
    reader.setAutoTransform(true);
    // A read that failed because the decode was cancelled is no damage.
    const auto cancelled = [cancel] { return cancel != nullptr && cancel->load(); };
    QSize size = reader.size();
    if (cancelled()) {
        return Refusals::Plain(RefusalReason::kCancelled);
    }
    // The image library's BMP reader reads a top-down picture (a negative
    // height) but tells no size for it: the header's own size stands in.
    if (!size.isValid() && kind == PictureFormat::Kind::kBmp && declared) {
        size = QSize(static_cast<int>(declared->width), static_cast<int>(declared->height));
    }
    if (!size.isValid() || size.isEmpty()) {
        return Refusals::Plain(
            RefusalReason::kDamaged,
            capture.WithWarnings(QStringLiteral("no picture size in the header")));
    }
    if (TooManyPixels(size)) {
        return Refusals::Pixels(size);
    }

    QImage image = Blank(size, reader.imageFormat());
    if (image.isNull()) {
        return Refusals::Pixels(size);
    }
    // libjpeg reports a cut-off or corrupt stream only as a warning and
    // fills the rest with grey; any warning while decoding is damage.
    const bool read = reader.read(&image);
    if (cancelled()) {
        return Refusals::Plain(RefusalReason::kCancelled);
    }
    if (!read || image.isNull() || !capture.Warnings().isEmpty()) {
        return Refusals::Plain(RefusalReason::kDamaged, capture.WithWarnings(reader.errorString()));
    }
    image.setDevicePixelRatio(1.0);
    return image;
}

}  // namespace relcam
