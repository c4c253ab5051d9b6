#pragma once

#include <cstddef>
#include <cstdint>

#include "imaging/Raster.h"

namespace relcam {

// Bytes of one pixel in a canvas's ImageData.
inline constexpr std::size_t kRgbaBytes = 4;

// A raster's 0xAARRGGBB words as the bytes R, G, B, A a canvas's ImageData
// holds, written to `rgba` (Width() * Height() * 4 bytes). Runs for every
// frame shown.
void ToRgba(const Raster& raster, std::uint8_t* rgba);

}  // namespace relcam
