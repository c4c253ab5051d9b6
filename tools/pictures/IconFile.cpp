/*
 * Builds the bytes of an icon file in one growing buffer. The first pass writes the directory,
 * whose entries need each image's position before any image has been written, so the sizes are
 * computed from the edge length. The second pass appends the images in the same order. The stored
 * offsets are right only as long as the bytes written for an image match its computed size
 * exactly.
 */
#include "tools/pictures/IconFile.h"

#include "pictureio/LittleEndian.h"

namespace relcam {

namespace {

using little_endian::Append16;
using little_endian::Append32;

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kPaletteEntrySize = 4;
constexpr std::uint16_t kIconType = 1;
constexpr std::uint16_t kPlanes = 1;
constexpr std::uint16_t kBitsPerPixel = 4;
constexpr int kPixelsPerByte = 2;
constexpr int kHighNibbleShift = 4;
constexpr int kMaskBitsPerByte = 8;
constexpr std::size_t kRowAlignment = 4;
// A directory entry stores 256 as 0.
constexpr int kLargestIconSize = 256;
constexpr std::uint32_t kRgbMask = 0x00FFFFFFu;

// Rounds up to the next multiple of 4: 2 becomes 4, and 8 stays 8.
std::size_t Aligned(std::size_t bytes) {
    return (bytes + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
}

std::size_t ColourRowBytes(int size) {
    return Aligned((static_cast<std::size_t>(size) + kPixelsPerByte - 1) / kPixelsPerByte);
}
std::size_t MaskRowBytes(int size) {
    return Aligned((static_cast<std::size_t>(size) + kMaskBitsPerByte - 1) / kMaskBitsPerByte);
}

// For size 16 a colour row takes 8 bytes and a mask row 4, so the image has 40 + 64 + 12 * 16 =
// 296 bytes.
std::size_t ImageBytes(int size) {
    return kInfoHeaderSize + IconFile::kPaletteSize * kPaletteEntrySize +
           (ColourRowBytes(size) + MaskRowBytes(size)) * static_cast<std::size_t>(size);
}

}  // namespace

std::vector<std::uint8_t> IconFile::Encode(const std::vector<Image>& images) {
    std::vector<std::uint8_t> out;
    Append16(out, 0);
    Append16(out, kIconType);
    Append16(out, static_cast<std::uint16_t>(images.size()));

    // With images of 16 and 32 pixels the first starts at 6 + 2 * 16 = 38 and the second at 38 +
    // 296 = 334.
    std::size_t offset = kDirectorySize + kEntrySize * images.size();
    for (const Image& image : images) {
        const auto edge =
            static_cast<std::uint8_t>(image.size == kLargestIconSize ? 0 : image.size);
        out.push_back(edge);
        out.push_back(edge);
        out.push_back(static_cast<std::uint8_t>(kPaletteSize));
        out.push_back(0);
        Append16(out, kPlanes);
        Append16(out, kBitsPerPixel);
        Append32(out, static_cast<std::uint32_t>(ImageBytes(image.size)));
        Append32(out, static_cast<std::uint32_t>(offset));
        offset += ImageBytes(image.size);
    }

    for (const Image& image : images) {
        const auto size = static_cast<std::uint32_t>(image.size);
        const std::size_t colourRow = ColourRowBytes(image.size);
        const std::size_t maskRow = MaskRowBytes(image.size);
        Append32(out, static_cast<std::uint32_t>(kInfoHeaderSize));
        Append32(out, size);
        Append32(out, 2 * size);  // colour bitmap and mask stacked
        Append16(out, kPlanes);
        Append16(out, kBitsPerPixel);
        Append32(out, 0);  // BI_RGB
        Append32(out, static_cast<std::uint32_t>((colourRow + maskRow) * size));
        Append32(out, 0);
        Append32(out, 0);
        Append32(out, static_cast<std::uint32_t>(kPaletteSize));
        Append32(out, 0);
        for (const std::uint32_t rgb : image.palette) {
            Append32(out, rgb & kRgbMask);  // RGBQUAD: blue, green, red, 0
        }
        for (int y = image.size - 1; y >= 0; --y) {
            // The zeros serve as row padding and as the starting value for the |= below.
            std::vector<std::uint8_t> row(colourRow, 0);
            for (int x = 0; x < image.size; ++x) {
                const std::uint8_t index =
                    image.indices[static_cast<std::size_t>(y * image.size + x)];
                // Indices 10 and 3 side by side give 0xA3. Indices must stay below 16; a larger
                // one at an odd x would change the pixel to its left.
                row[static_cast<std::size_t>(x / kPixelsPerByte)] |= static_cast<std::uint8_t>(
                    x % kPixelsPerByte == 0 ? index << kHighNibbleShift : index);
            }
            out.insert(out.end(), row.begin(), row.end());
        }
        // A mask bit of 0 shows the colour pixel, so zeros make the whole square opaque.
        out.insert(out.end(), maskRow * size, 0);
    }
    return out;
}

}  // namespace relcam
