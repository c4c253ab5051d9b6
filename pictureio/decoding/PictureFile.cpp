#include "pictureio/decoding/PictureFile.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <span>

#include "assets/RasterImage.h"
#include "imaging/Geometry.h"
#include "pictureio/UntrustedFile.h"
#include "pictureio/decoding/MessageCapture.h"
#include "pictureio/decoding/RasterDecoder.h"
#include "pictureio/decoding/Refusals.h"
#include "pictureio/decoding/SvgDecoder.h"

namespace relcam {

PictureFile::Result PictureFile::Read(const std::filesystem::path& path) {
    const UntrustedFile::Result file = UntrustedFile::Read(path, kMaxFileBytes);
    if (const auto* failure = std::get_if<UntrustedFile::Failure>(&file)) {
        return Refusals::FromFile(*failure);
    }
    // Decoded in place: the bytes outlive the decoders, which copy what
    // they keep.
    const std::vector<std::uint8_t>& bytes = std::get<std::vector<std::uint8_t>>(file);
    return Decode(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                          static_cast<qsizetype>(bytes.size())));
}

PictureFile::Result PictureFile::Decode(const QByteArray& bytes) {
    const PictureFormat::Kind kind =
        PictureFormat::Recognise(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                           static_cast<std::size_t>(bytes.size())));
    const MessageCapture capture;
    switch (kind) {
        case PictureFormat::Kind::kPng:
        case PictureFormat::Kind::kJpeg:
        case PictureFormat::Kind::kBmp:
        case PictureFormat::Kind::kGif:
            return RasterDecoder::Decode(bytes, kind, capture);
        case PictureFormat::Kind::kSvg:
            return SvgDecoder::Decode(bytes, capture);
        case PictureFormat::Kind::kUnknown:
            break;
    }
    // The image library's name for another format it knows, e.g. "ICO".
    QByteArray content = bytes;
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray other = QImageReader(&buffer).format();
    return Refusals::Plain(Reason::kUnknownFormat,
                           other.isEmpty() ? QString() : QString::fromLatin1(other).toUpper());
}

QString PictureFile::EnglishText(const Refusal& refusal) {
    switch (refusal.reason) {
        case Reason::kNotFound:
        case Reason::kPermissionDenied:
        case Reason::kSystemError:
            return refusal.detail;
        case Reason::kIsFolder:
            return QStringLiteral("is a folder");
        case Reason::kNotRegularFile:
            return refusal.detail.isEmpty()
                       ? QStringLiteral("is not a regular file")
                       : QStringLiteral("is not a regular file but %1").arg(refusal.detail);
        case Reason::kFileTooLarge:
            return QStringLiteral("too large: %1, at most %2 bytes")
                .arg(refusal.detail)
                .arg(kMaxFileBytes);
        case Reason::kUnknownFormat:
            return (refusal.detail.isEmpty() ? QStringLiteral("not a picture")
                                             : QStringLiteral("a %1 picture").arg(refusal.detail)) +
                   QStringLiteral("; PNG, JPEG, BMP, GIF and SVG are read");
        case Reason::kTooManyPixels:
            return QStringLiteral("too large: %1, at most %2 pixels")
                .arg(refusal.detail)
                .arg(kMaxPixels);
        case Reason::kTooComplex:
            return QStringLiteral("SVG drawing too complex: %1").arg(refusal.detail);
        case Reason::kDamaged:
            break;
    }
    return QStringLiteral("damaged or incomplete: %1").arg(refusal.detail);
}

Raster PictureFile::ObjectPicture(const QImage& picture) {
    using geometry::kObjectHeight;
    using geometry::kObjectWidth;
    const QSize frame(kObjectWidth, kObjectHeight);
    QImage canvas(frame, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    if (!picture.isNull()) {
        QImage source = picture;
        source.setDevicePixelRatio(1.0);
        // At least one pixel each way: 6000 x 100 fits as 410 x 6.8.
        const QSize fitted =
            source.size().scaled(frame, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        if (fitted != source.size()) {
            source = source.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        QPainter painter(&canvas);
        painter.drawImage(
            QPoint((kObjectWidth - fitted.width()) / 2, (kObjectHeight - fitted.height()) / 2),
            source);
    }
    return RasterFromImage(canvas);
}

}  // namespace relcam
