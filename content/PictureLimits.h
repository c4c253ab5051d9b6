#pragma once

#include <cstdint>

namespace relcam::limits {

// A user's own picture larger than this is refused before it is decoded:
// 50 megapixels take 200 MB as 32-bit pixels, about what a school PC or a
// tablet's browser can spare, and far more than a 410 x 300 object needs.
inline constexpr std::int64_t kMaxOwnPicturePixels = 50'000'000;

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
// - and drawing stops after kSvgTimeLimitMs of wall-clock time, the file
//   then refused: a guard for what the counts cannot foresee (filters,
//   huge blurs), long enough that no drawing within the counts reaches it
//   on a school PC.
inline constexpr int kSvgTimeLimitSeconds = 4;
inline constexpr int kMillisecondsPerSecond = 1'000;
inline constexpr int kSvgTimeLimitMs = kSvgTimeLimitSeconds * kMillisecondsPerSecond;

}  // namespace relcam::limits
