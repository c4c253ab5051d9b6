#pragma once

#include <cstdint>

namespace relcam::limits {

// A user's own picture larger than this is refused before it is decoded:
// 50 megapixels take 200 MB as 32-bit pixels, about what a school PC or a
// tablet's browser can spare, and far more than a 410 x 300 object needs.
inline constexpr std::int64_t kMaxOwnPicturePixels = 50'000'000;

}  // namespace relcam::limits
