#include "web/RgbaSurface.h"

#include <cstddef>
#include <cstring>

namespace relcam {

// 0xAARRGGBB words to the bytes R, G, B, A. WebAssembly is little-endian,
// so a word's bytes are B, G, R, A in memory: red and blue swap places.
// Done on whole words, the loop vectorises (four pixels a SIMD
// instruction); it runs for every frame shown.
void ToRgba(const Raster& raster, std::uint8_t* rgba) {
    constexpr Raster::Word kAlphaAndGreen = 0xFF00FF00u;
    constexpr Raster::Word kLowByte = 0xFFu;
    const Raster::Word* words = raster.Words();
    const std::size_t count = static_cast<std::size_t>(raster.Width()) * raster.Height();
    for (std::size_t index = 0; index < count; ++index) {
        const Raster::Word word = words[index];
        const Raster::Word swapped =
            (word & kAlphaAndGreen) | ((word >> 16) & kLowByte) | ((word & kLowByte) << 16);
        std::memcpy(rgba + index * kRgbaBytes, &swapped, kRgbaBytes);
    }
}

}  // namespace relcam
