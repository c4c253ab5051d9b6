#pragma once

#include <cstdint>
#include <span>

#include "content/PictureLimits.h"
#include "pictureio/PictureFormat.h"

namespace relcam {

// The work and memory a decode of a user's picture would take, judged from
// its bytes before any decoder sees them (content/PictureLimits.h): every
// compressed stream of a PNG counted without inflating it (InflatedSize),
// a JPEG's scans walked, and the decode's memory estimated from the header.
// The window and the page run the same checks, after PictureFormat's.
class DecodeBounds {
  public:
    enum class Limit {
        kNone,
        kDamaged,    // a compressed stream that does not inflate, image data
                     // that covers less of the picture than it needs, or a
                     // GIF frame beyond its screen
        kMetadata,   // PNG text and profile chunks inflate beyond
                     // kMaxPngMetadataBytes; amount: their compressed bytes
        kImageData,  // PNG image data inflates beyond what its rows need;
                     // amount: the bytes they need
        kScans,      // JPEG: more than kMaxJpegScans scans, or scans times
                     // pixels beyond kMaxJpegScanPixels; amount: the scans
        kMemory,     // the decode would need more than kMaxDecodeBytes;
                     // amount: the bytes estimated
        kAnimated,   // an animated PNG (an acTL chunk): its own format, whose
                     // first frame the editions' decoders tell apart
    };
    struct Verdict {
        Limit limit = Limit::kNone;
        std::int64_t amount = 0;
    };

    // Memory for one decoded pixel and its 8-bit RGBA copy.
    static constexpr std::int64_t kBytesPerPixel8 = 4;
    static constexpr std::int64_t kBytesPerPixel16 = 8;

    // `kind` as PictureFormat::Recognise found it, the file already checked
    // against the pixel limit. A GIF's first image must be covered by its
    // LZW codes and lie on the screen (kDamaged otherwise). kNone for BMP
    // and SVG, whose memory the pixel limit bounds and whose decoders
    // inflate nothing.
    static Verdict Check(std::span<const std::uint8_t> bytes, PictureFormat::Kind kind);
};

}  // namespace relcam
