#include "tools/pictures/IconFile.h"

namespace relcam {

namespace {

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
constexpr std::uint32_t kByteMask = 0xFFu;
constexpr std::uint32_t kRgbMask = 0x00FFFFFFu;
constexpr int kBitsPerByte = 8;

std::size_t Aligned(std::size_t bytes) {
    return (bytes + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
}

void Put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & kByteMask));
    out.push_back(static_cast<std::uint8_t>(value >> kBitsPerByte));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (std::size_t byte = 0; byte < sizeof(value); ++byte) {
        out.push_back(static_cast<std::uint8_t>((value >> (kBitsPerByte * byte)) & kByteMask));
    }
}

std::size_t ColourRowBytes(int size) {
    return Aligned((static_cast<std::size_t>(size) + kPixelsPerByte - 1) / kPixelsPerByte);
}
std::size_t MaskRowBytes(int size) {
    return Aligned((static_cast<std::size_t>(size) + kMaskBitsPerByte - 1) / kMaskBitsPerByte);
}

std::size_t ImageBytes(int size) {
    return kInfoHeaderSize + IconFile::kPaletteSize * kPaletteEntrySize +
           (ColourRowBytes(size) + MaskRowBytes(size)) * static_cast<std::size_t>(size);
}

}  // namespace

std::vector<std::uint8_t> IconFile::Encode(const std::vector<Image>& images) {
    std::vector<std::uint8_t> out;
    Put16(out, 0);
    Put16(out, kIconType);
    Put16(out, static_cast<std::uint16_t>(images.size()));

    std::size_t offset = kDirectorySize + kEntrySize * images.size();
    for (const Image& image : images) {
        const auto edge =
            static_cast<std::uint8_t>(image.size == kLargestIconSize ? 0 : image.size);
        out.push_back(edge);
        out.push_back(edge);
        out.push_back(static_cast<std::uint8_t>(kPaletteSize));
        out.push_back(0);
        Put16(out, kPlanes);
        Put16(out, kBitsPerPixel);
        Put32(out, static_cast<std::uint32_t>(ImageBytes(image.size)));
        Put32(out, static_cast<std::uint32_t>(offset));
        offset += ImageBytes(image.size);
    }

    for (const Image& image : images) {
        const auto size = static_cast<std::uint32_t>(image.size);
        const std::size_t colourRow = ColourRowBytes(image.size);
        const std::size_t maskRow = MaskRowBytes(image.size);
        Put32(out, static_cast<std::uint32_t>(kInfoHeaderSize));
        Put32(out, size);
        Put32(out, 2 * size);  // colour bitmap and mask stacked
        Put16(out, kPlanes);
        Put16(out, kBitsPerPixel);
        Put32(out, 0);  // BI_RGB
        Put32(out, static_cast<std::uint32_t>((colourRow + maskRow) * size));
        Put32(out, 0);
        Put32(out, 0);
        Put32(out, static_cast<std::uint32_t>(kPaletteSize));
        Put32(out, 0);
        for (const std::uint32_t rgb : image.palette) {
            Put32(out, rgb & kRgbMask);  // RGBQUAD: blue, green, red, 0
        }
        for (int y = image.size - 1; y >= 0; --y) {
            std::vector<std::uint8_t> row(colourRow, 0);
            for (int x = 0; x < image.size; ++x) {
                const std::uint8_t index =
                    image.indices[static_cast<std::size_t>(y * image.size + x)];
                row[static_cast<std::size_t>(x / kPixelsPerByte)] |= static_cast<std::uint8_t>(
                    x % kPixelsPerByte == 0 ? index << kHighNibbleShift : index);
            }
            out.insert(out.end(), row.begin(), row.end());
        }
        out.insert(out.end(), maskRow * size, 0);
    }
    return out;
}

}  // namespace relcam
