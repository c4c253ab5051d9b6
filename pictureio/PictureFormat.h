#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "content/PictureLimits.h"

namespace relcam {

// The checks a user's picture passes before any decoder sees it, from its
// bytes alone: which of the five formats it is (by content; the file name
// never matters), the size its header declares, the pixel limit, and
// whether the file holds the whole picture its header promises.
class PictureFormat {
  public:
    enum class Kind { kUnknown, kPng, kJpeg, kBmp, kGif, kSvg };

    struct PixelSize {
        std::int64_t width = 0;
        std::int64_t height = 0;
    };

    // Checked against the header before decoding (content/PictureLimits.h).
    static constexpr std::int64_t kMaxPixels = limits::kMaxOwnPicturePixels;
    // The largest file read: an uncompressed 32-bit picture of kMaxPixels
    // plus 1 MiB of headers and palette.
    static constexpr std::int64_t kBytesPerPixel = 4;
    static constexpr std::int64_t kBytesPerMiB = std::int64_t{1} << 20;
    static constexpr std::int64_t kMaxFileBytes = kMaxPixels * kBytesPerPixel + kBytesPerMiB;

    // PNG, JPEG, BMP and GIF by their signatures; SVG when the first
    // character after an optional UTF-8 byte order mark and white space is
    // '<' (the XML reader then decides).
    static Kind Recognise(std::span<const std::uint8_t> bytes);

    // The name of another picture format the bytes begin as ("TIFF",
    // "WEBP", "ICO", ...), by its signature, for a refusal that says what
    // the file is; empty when none is known. No decoder is asked.
    static std::string_view OtherFormatName(std::span<const std::uint8_t> bytes);

    // An XML text in UTF-16 or UTF-32 (by its byte order mark or a '<'
    // stored in two or four bytes): a drawing in an encoding the readers
    // do not take, SVG being read as UTF-8.
    static bool IsWideText(std::span<const std::uint8_t> bytes);

    // The size a BMP, GIF or PNG header or a JPEG's first start of frame
    // declares, read directly (the image library may refuse to tell a size
    // it deems too large, and a refusal should name it; the page has no
    // other way to know it before a decoder allocates); each side at most
    // the largest int, so that the product fits 64 bits. A JPEG's size is
    // as stored, before an EXIF orientation turns it. Nothing for SVG, a
    // header too short or a negative width.
    static std::optional<PixelSize> DeclaredSize(std::span<const std::uint8_t> bytes, Kind kind);

    static bool TooManyPixels(PixelSize size) { return size.width * size.height > kMaxPixels; }

    // False when a BMP ends before the pixel data its header declares, a
    // GIF before its trailer, a PNG before its IEND chunk, or a JPEG has no
    // end-of-image marker after its first start of scan; the decoders would
    // leave the rest of such a picture undefined, grey or drawn over the
    // background (a browser draws what it has). True for SVG, whose XML
    // reader reports a cut-off drawing itself.
    static bool HoldsWholePicture(std::span<const std::uint8_t> bytes, Kind kind);
};

}  // namespace relcam
