/*
 * Turns a user's file into a picture or a refusal, words refusals in English and fits pictures
 * into the object's frame. Read loads the bytes and hands them to Decode, which picks a decoder by
 * content and gives it a message capture for what the image library reports. Both decoders answer
 * with the same variant of picture or refusal, so a caller needs one check whatever the format.
 * EnglishText and ObjectPicture work on those two outcomes separately and keep no state.
 */
#include "pictureio/decoding/PictureFile.h"

#include <span>

#include "imaging/Geometry.h"
#include "imaging/ObjectFit.h"
#include "pictureio/UntrustedFile.h"
#include "pictureio/decoding/MessageCapture.h"
#include "pictureio/decoding/RasterDecoder.h"
#include "pictureio/decoding/Refusals.h"
#include "pictureio/decoding/SvgDecoder.h"

namespace relcam {

namespace {

// Straight (not premultiplied) 8-bit RGBA, as the page hands its decoded
// pixels to the same fitting. 16-bit samples keep their high byte, as a
// browser reduces them (the image library would round, v * 255 / 65535,
// and differ by one level in about half the samples).
QImage StraightRgba8(const QImage& picture) {
    // Only the listed 16-bit formats take the high-byte path below. Others, such as the
    // premultiplied 32-bit image SvgDecoder returns, are left to the image library's conversion,
    // which also undoes the premultiplication.
    const QImage::Format format = picture.format();
    if (format != QImage::Format_RGBX64 && format != QImage::Format_RGBA64 &&
        format != QImage::Format_RGBA64_Premultiplied && format != QImage::Format_Grayscale16) {
        return picture.convertToFormat(QImage::Format_RGBA8888);
    }
    constexpr int kHighByte = 8;
    constexpr int kChannels = 4;
    // One common layout of four 16-bit samples per pixel, so the loop needs no case for grey or
    // premultiplied input; alpha is reduced like the colours.
    const QImage wide = picture.convertToFormat(QImage::Format_RGBA64);
    QImage rgba(wide.size(), QImage::Format_RGBA8888);
    for (int y = 0; y < wide.height(); ++y) {
        const auto* in = reinterpret_cast<const quint16*>(wide.constScanLine(y));
        uchar* out = rgba.scanLine(y);
        for (int sample = 0; sample < wide.width() * kChannels; ++sample) {
            // A sample of 4863 (0x12FF) becomes 18 here, where rounding 4863 * 255 / 65535 = 18.92
            // would give 19.
            out[sample] = static_cast<uchar>(in[sample] >> kHighByte);
        }
    }
    return rgba;
}

// The amount means something different for each limit, so each case words it itself; kMetadata
// names only the fixed limit and leaves the amount out.
QString DecodeLimitText(const PictureFile::Refusal& refusal) {
    using Limit = DecodeBounds::Limit;
    switch (refusal.decodeLimit) {
        case Limit::kMetadata:
            return QStringLiteral("text and colour profile chunks inflate to more than %1 bytes")
                .arg(limits::kMaxPngMetadataBytes);
        case Limit::kImageData:
            return QStringLiteral("the image data inflates to more than the %1 bytes its rows need")
                .arg(refusal.amount);
        case Limit::kScans:
            return QStringLiteral("%1 scans or more; at most %2, and scans times pixels at most %3")
                .arg(refusal.amount)
                .arg(limits::kMaxJpegScans)
                .arg(limits::kMaxJpegScanPixels);
        case Limit::kMemory:
            return QStringLiteral("needs %1 MB of memory, at most %2 MB")
                .arg(limits::MegabytesUp(refusal.amount))
                .arg(limits::kMaxDecodeBytes / limits::kBytesPerMegabyte);
        // Refusals::FromBounds gives none of these three the reason kDecodeLimit. They are listed
        // without a default so that a compiler can warn about a limit added later.
        case Limit::kNone:
        case Limit::kDamaged:
        case Limit::kAnimated:
            break;
    }
    return refusal.detail;
}

}  // namespace

// The cancel flag takes effect only in Decode; loading the file does not look at it.
PictureFile::Result PictureFile::Read(const std::filesystem::path& path, Cancel cancel) {
    const UntrustedFile::Result file = UntrustedFile::Read(path, kMaxFileBytes);
    if (const auto* failure = std::get_if<UntrustedFile::Failure>(&file)) {
        return Refusals::FromFile(*failure);
    }
    // Decoded in place: the bytes outlive the decoders, which copy what
    // they keep.
    const std::vector<std::uint8_t>& bytes = std::get<std::vector<std::uint8_t>>(file);
    return Decode(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                          static_cast<qsizetype>(bytes.size())),
                  cancel);
}

PictureFile::Result PictureFile::Decode(const QByteArray& bytes, Cancel cancel) {
    const PictureFormat::Kind kind =
        PictureFormat::Recognise(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                           static_cast<std::size_t>(bytes.size())));
    // Must exist before a decoder runs, since reading a header can already produce warnings, and
    // must last until it returns. SvgDecoder passes this same capture on for embedded pictures, as
    // a thread may have only one at a time.
    const MessageCapture capture;
    switch (kind) {
        case PictureFormat::Kind::kPng:
        case PictureFormat::Kind::kJpeg:
        case PictureFormat::Kind::kBmp:
        case PictureFormat::Kind::kGif:
            return RasterDecoder::Decode(bytes, kind, capture, cancel);
        case PictureFormat::Kind::kSvg:
            return SvgDecoder::Decode(bytes, capture, cancel);
        case PictureFormat::Kind::kUnknown:
            break;
    }
    const std::span view(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                         static_cast<std::size_t>(bytes.size()));
    // Asked before the format name, so that a UTF-16 drawing gets the hint about UTF-8 instead of
    // being called an unknown format.
    if (PictureFormat::IsWideText(view)) {
        return Refusals::Plain(Reason::kWideText);
    }
    const std::string_view other = PictureFormat::OtherFormatName(view);
    // The length is passed along because a string_view need not end in a null character. An empty
    // name stays an empty detail, which EnglishText words as "not a picture".
    return Refusals::Plain(Reason::kUnknownFormat,
                           QString::fromLatin1(other.data(), static_cast<qsizetype>(other.size())));
}

QString PictureFile::EnglishText(const Refusal& refusal) {
    switch (refusal.reason) {
        case Reason::kNotFound:
        case Reason::kPermissionDenied:
        case Reason::kSystemError:
            // The detail is already the system's own text for these three reasons, so it stands
            // alone.
            return refusal.detail;
        case Reason::kIsFolder:
            return QStringLiteral("is a folder");
        case Reason::kNotRegularFile:
            return refusal.detail.isEmpty()
                       ? QStringLiteral("is not a regular file")
                       : QStringLiteral("is not a regular file but %1").arg(refusal.detail);
        case Reason::kFileTooLarge:
            // The detail brings its own unit: "70 bytes" gives "too large: 70 bytes, at most ...",
            // so only the second number has "bytes" after it here.
            return QStringLiteral("too large: %1, at most %2 bytes")
                .arg(refusal.detail)
                .arg(kMaxFileBytes);
        case Reason::kUnknownFormat:
            return (refusal.detail.isEmpty() ? QStringLiteral("not a picture")
                                             : QStringLiteral("a %1 picture").arg(refusal.detail)) +
                   QStringLiteral("; PNG, JPEG, BMP, GIF and SVG are read");
        case Reason::kWideText:
            return QStringLiteral("a text in UTF-16 or UTF-32; SVG drawings are read in UTF-8");
        case Reason::kTooManyPixels:
            return QStringLiteral("too large: %1, at most %2 pixels")
                .arg(refusal.detail)
                .arg(kMaxPixels);
        case Reason::kTooComplex:
            return QStringLiteral("SVG drawing too complex: %1").arg(refusal.detail);
        case Reason::kDecodeLimit:
            return QStringLiteral("too much to decode: %1").arg(DecodeLimitText(refusal));
        case Reason::kCancelled:
            return QStringLiteral("cancelled");
        // Damage shares the return after the switch, which also gives the function a result for a
        // value outside the enumeration.
        case Reason::kDamaged:
            break;
    }
    return QStringLiteral("damaged or incomplete: %1").arg(refusal.detail);
}

Raster PictureFile::ObjectPicture(const QImage& picture) {
    using geometry::kObjectHeight;
    using geometry::kObjectWidth;
    if (picture.isNull()) {
        // A null picture has no pixels to fit, so the object is plain white at full size.
        return Raster(kObjectWidth, kObjectHeight, colours::kWhite);
    }
    const QImage rgba = StraightRgba8(picture);
    // The row length in bytes goes along with the pixels, so that rows are found by the image's
    // real stride. The span only borrows from the local image, which lives until Fit returns.
    return ObjectFit::Fit(rgba.width(), rgba.height(),
                          std::span(rgba.constBits(), static_cast<std::size_t>(rgba.sizeInBytes())),
                          static_cast<std::size_t>(rgba.bytesPerLine()));
}

}  // namespace relcam
