#include "pictureio/decoding/SvgDecoder.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <optional>

#include "pictureio/decoding/Refusals.h"

namespace relcam {

namespace {

using SvgLimit = PictureFile::SvgLimit;

std::optional<PictureFile::Refusal> CheckSvg(const QByteArray& bytes) {
    if (bytes.size() > PictureFile::kMaxSvgBytes) {
        return Refusals::Svg(SvgLimit::kBytes,
                             QStringLiteral("%1 bytes, at most %2 bytes")
                                 .arg(bytes.size())
                                 .arg(PictureFile::kMaxSvgBytes),
                             bytes.size());
    }
    QXmlStreamReader xml(bytes);
    int elements = 0;
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
        if (token != QXmlStreamReader::StartElement) {
            continue;
        }
        if (++elements > PictureFile::kMaxSvgElements) {
            return Refusals::Svg(
                SvgLimit::kElements,
                QStringLiteral("more than %1 elements").arg(PictureFile::kMaxSvgElements));
        }
        if (++depth > PictureFile::kMaxSvgDepth) {
            return Refusals::Svg(
                SvgLimit::kDepth,
                QStringLiteral("elements nested more than %1 deep").arg(PictureFile::kMaxSvgDepth));
        }
        if (xml.name() == QLatin1String("image")) {
            for (const QXmlStreamAttribute& attribute : xml.attributes()) {
                if (attribute.name() == QLatin1String("href") &&
                    !attribute.value().trimmed().startsWith(QLatin1String("data:"))) {
                    return Refusals::Svg(SvgLimit::kFileReference,
                                         QStringLiteral("refers to another file; only pictures "
                                                        "embedded as data: are drawn"));
                }
            }
        }
    }
    if (xml.hasError()) {
        return Refusals::Plain(RefusalReason::kDamaged, xml.errorString());
    }
    return std::nullopt;
}

}  // namespace

PictureFile::Result SvgDecoder::Decode(const QByteArray& bytes, const MessageCapture& capture) {
    if (std::optional<PictureFile::Refusal> refusal = CheckSvg(bytes)) {
        return *refusal;
    }
    QSvgRenderer renderer(bytes);
    if (!renderer.isValid()) {
        return Refusals::Plain(RefusalReason::kDamaged,
                               capture.WithWarnings(QStringLiteral("not a drawing")));
    }
    const QSize size = renderer.defaultSize();
    if (size.isEmpty()) {
        return Refusals::Plain(RefusalReason::kDamaged, QStringLiteral("the drawing has no size"));
    }
    if (PictureFormat::TooManyPixels({size.width(), size.height()})) {
        return Refusals::Pixels(size);
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return Refusals::Pixels(size);
    }
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

}  // namespace relcam
