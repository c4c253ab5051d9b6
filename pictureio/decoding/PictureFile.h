#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <atomic>
#include <filesystem>
#include <variant>

#include "imaging/Raster.h"
#include "pictureio/DecodeBounds.h"
#include "pictureio/PictureFormat.h"
#include "pictureio/RefusalReason.h"

namespace relcam {

// A picture file chosen by a user, read as untrusted input: PNG, JPEG, BMP,
// GIF or SVG, recognised by content (the file name never matters). A
// picture is either decoded completely, every pixel from the file, or
// refused with a reason; nothing blocks, and nothing is allocated for a
// size the header merely declares before that size is checked.
//
// Messages the image library writes through Qt's message handler while a
// picture decodes are taken as the decoder's signals and end up in the
// refusal's detail; call Read and Decode from one thread at a time.
class PictureFile {
  public:
    // The pixel and file size limits of the checks (pictureio/PictureFormat.h).
    static constexpr qint64 kMaxPixels = PictureFormat::kMaxPixels;
    static constexpr qint64 kMaxFileBytes = PictureFormat::kMaxFileBytes;
    // The SVG drawing limits (content/PictureLimits.h).
    static constexpr qint64 kMaxSvgBytes = limits::kMaxSvgBytes;
    static constexpr qint64 kMaxSvgElements = limits::kMaxSvgElements;
    static constexpr int kMaxSvgDepth = limits::kMaxSvgDepth;
    static constexpr int kMaxSvgUseNesting = limits::kMaxSvgUseNesting;

    // Why a file is refused (pictureio/RefusalReason.h).
    using Reason = RefusalReason;

    // Which limit an SVG drawing exceeds.
    enum class SvgLimit {
        kNone,
        kBytes,           // amount: the drawing's bytes, more than kMaxSvgBytes
        kElements,        // more than kMaxSvgElements drawn, <use> counting what it repeats
        kDepth,           // nested more than kMaxSvgDepth deep
        kUseNesting,      // <use> repeating <use> more than kMaxSvgUseNesting deep
        kTime,            // not drawn within limits::kSvgTimeLimitMs
        kFileReference,   // an <image> naming another file
        kFilter,          // a filter, whose work no count bounds, or HTML (<foreignObject>)
        kEmbeddedFormat,  // an <image> embedding a drawing or another format
        kEmbeddedPixels,  // embedded pictures of more than kMaxSvgEmbeddedPixels together
    };

    // `detail` is English, for the tools; the window words its texts in
    // its own language from the reason and the values.
    struct Refusal {
        Reason reason = Reason::kDamaged;
        QString detail;
        qint64 amount = 0;
        QSize pixels;
        SvgLimit svgLimit = SvgLimit::kNone;
        // kSystemError: the system's error number.
        int systemError = 0;
        // kDecodeLimit: which limit; amount: DecodeBounds::Verdict's.
        DecodeBounds::Limit decodeLimit = DecodeBounds::Limit::kNone;
    };

    // The decoded picture (device pixel ratio 1) or the refusal.
    using Result = std::variant<QImage, Refusal>;

    // Set while a decode runs, it ends the decode soon (at the decoder's
    // next read of its input, between two bands of a drawing) with
    // kCancelled; null never cancels.
    using Cancel = const std::atomic<bool>*;

    // `path` is taken as the system's bytes. Anything but a regular file is
    // refused before it is opened, and checked again once open.
    static Result Read(const std::filesystem::path& path, Cancel cancel = nullptr);

    // The picture in `bytes`, with the same checks.
    static Result Decode(const QByteArray& bytes, Cancel cancel = nullptr);

    // One line without the file's name, e.g. "is a folder" or
    // "too large: 100000 x 100000 pixels, at most 50000000 pixels".
    static QString EnglishText(const Refusal& refusal);

    // The 410 x 300 object picture of any picture, by ObjectFit (the page's
    // rule too): area average or bilinear to fit, aspect ratio kept, centred
    // on white; translucent pixels are laid over white. A picture of
    // exactly 410 x 300 keeps its pixels.
    static Raster ObjectPicture(const QImage& picture);
};

}  // namespace relcam
