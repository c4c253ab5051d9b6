#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace relcam {

// A Windows icon file (.ico) of 4-bit palette images: an ICONDIR, one
// directory entry per image, and per image a BITMAPINFOHEADER (height
// doubled for the mask), a 16-entry palette, the colour bitmap bottom-up
// with two pixels per byte (left pixel in the high nibble) and an all-opaque
// 1-bit AND mask, every row padded to 4 bytes.
class IconFile {
  public:
    static constexpr int kPaletteSize = 16;

    struct Image {
        int size = 0;                                       // square edge, 1..256 px
        std::array<std::uint32_t, kPaletteSize> palette{};  // 0xRRGGBB
        std::vector<std::uint8_t> indices;  // size*size palette indices, top row first
    };

    static std::vector<std::uint8_t> Encode(const std::vector<Image>& images);
};

}  // namespace relcam
