#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "imaging/Raster.h"

namespace relcam {

// The uncompressed 24-bit BMP format the pictures are stored in: a 14-byte
// file header, a 40-byte BITMAPINFOHEADER, BI_RGB, no palette, rows stored
// bottom-up as blue, green, red bytes and padded to a multiple of 4 bytes.
class BmpFile {
  public:
    static constexpr std::size_t kFileHeaderSize = 14;
    static constexpr std::size_t kInfoHeaderSize = 40;
    static constexpr std::size_t kPixelDataOffset = kFileHeaderSize + kInfoHeaderSize;
    static constexpr int kBitsPerPixel = 24;
    static constexpr std::size_t kBytesPerPixel = 3;
    static constexpr std::size_t kRowAlignment = 4;
    static constexpr std::uint32_t kCompressionRgb = 0;  // BI_RGB

    // Bytes of one stored row of `width` pixels, padding included.
    static constexpr std::size_t RowStride(int width) {
        const std::size_t bytes = static_cast<std::size_t>(width) * kBytesPerPixel;
        return (bytes + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
    }

    // The complete file for `raster`; padding bytes are zero and the
    // resolution fields are left at 0 (unspecified).
    static std::vector<std::uint8_t> Encode(const Raster& raster);

    // The picture in `file`, or nothing when it is not a well-formed file
    // of the kind Encode writes. Top-down files (negative height) are
    // accepted too.
    static std::optional<Raster> Decode(std::span<const std::uint8_t> file);
};

}  // namespace relcam
