#pragma once

#include <cstdint>

namespace relcam::limits {

// A user's own picture larger than this is refused before it is decoded:
// 50 megapixels take 200 MB as 32-bit pixels, about what a school PC or a
// tablet's browser can spare, and far more than a 410 x 300 object needs.
inline constexpr std::int64_t kMaxOwnPicturePixels = 50'000'000;

// The decoders' work and memory are bounded by the file's checks, before
// anything decodes, and not by what the decoders would do with hostile
// bytes:
// - a decode's memory is estimated from the header (the decoded picture,
//   its 8-bit copy for the object's fitting, and a JPEG of several scans'
//   coefficients, 2 bytes a sample) and refused above kMaxDecodeBytes, the
//   most a school PC or a tablet's browser spares a picture;
inline constexpr std::int64_t kMaxDecodeBytes = 512'000'000;
// - a PNG's text and colour profile chunks (zTXt, iTXt, iCCP) may inflate
//   to kMaxPngMetadataBytes together; a real profile or XMP packet takes
//   kilobytes, a hostile chunk of 8 KB inflates to 8 MB;
inline constexpr std::int64_t kMaxPngMetadataBytes = 8'000'000;
// The refusals name these sizes in decimal megabytes; a need is rounded up,
// so it never reads as the limit it exceeds.
inline constexpr std::int64_t kBytesPerMegabyte = 1'000'000;
constexpr std::int64_t MegabytesUp(std::int64_t bytes) {
    return (bytes + kBytesPerMegabyte - 1) / kBytesPerMegabyte;
}
// - a PNG's image data must inflate to exactly the bytes its rows need
//   (fewer leave part of the picture undefined; the counting stops at the
//   first byte beyond);
// - a JPEG may have at most kMaxJpegScans scans, and its scans times its
//   pixels (each progressive scan passes over every block of the picture)
//   at most kMaxJpegScanPixels: 20 passes over a 50-megapixel photo, a
//   second or two of decoding, where 20,000 scans of 75 bytes each took a
//   minute over a small one.
inline constexpr std::int64_t kMaxJpegScans = 64;
inline constexpr std::int64_t kMaxJpegScanPixels = 1'000'000'000;

// An SVG drawing is checked before it is drawn, in the window and on the
// page alike, so that its work is bounded by its text and not by what it
// asks the renderer to do:
// - at most kMaxSvgBytes of text;
inline constexpr std::int64_t kMaxSvgBytes = std::int64_t{1} << 20;
// - at most kMaxSvgElements elements drawn, counting each <use> as the
//   elements it repeats (10 <use>s of 10 <use>s, six deep, draw a million);
//   each is drawn on an object-sized canvas of 410 x 300 pixels at most, so
//   the drawn area is bounded by 10,000 x 123,000 pixels;
inline constexpr std::int64_t kMaxSvgElements = 10'000;
// - elements nested at most kMaxSvgDepth deep, and <use>s that repeat
//   <use>s at most kMaxSvgUseNesting deep (a reference cycle is refused);
inline constexpr int kMaxSvgDepth = 64;
inline constexpr int kMaxSvgUseNesting = 8;
// - the pictures it embeds as data: URLs pass the checks of a picture file,
//   and together have at most kMaxSvgEmbeddedPixels (each is decoded and
//   kept while the drawing is drawn); a drawing embedded in a drawing is
//   refused;
inline constexpr std::int64_t kMaxSvgEmbeddedPixels = 8'000'000;
// - and drawing stops after kSvgTimeLimitMs of wall-clock time, the file
//   then refused: a guard for what the counts cannot foresee (filters,
//   huge blurs), long enough that no drawing within the counts reaches it
//   on a school PC.
inline constexpr int kSvgTimeLimitSeconds = 4;
inline constexpr int kMillisecondsPerSecond = 1'000;
inline constexpr int kSvgTimeLimitMs = kSvgTimeLimitSeconds * kMillisecondsPerSecond;

}  // namespace relcam::limits
