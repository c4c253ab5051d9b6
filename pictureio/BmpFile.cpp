/*
 * Converts between a Raster and the bytes of a BMP file. Encode and Decode share the header
 * offsets and RowStride, so changing one of these affects both directions. Decode checks the
 * header and the file's length before it allocates or reads pixels. Alpha is dropped on writing
 * and set to opaque on reading.
 */
#include "pictureio/BmpFile.h"

#include <cstdlib>
#include <limits>

#include "pictureio/LittleEndian.h"

namespace relcam {

namespace {

using little_endian::Read16;
using little_endian::Read32;
using little_endian::ReadI32;
using little_endian::Write16;
using little_endian::Write32;
using little_endian::WriteI32;

constexpr std::uint8_t kSignatureB = 'B';
constexpr std::uint8_t kSignatureM = 'M';
constexpr std::uint16_t kPlanes = 1;

// Offsets of the header fields used, counted from the start of the file.
constexpr std::size_t kFileSizeOffset = 2;
constexpr std::size_t kDataOffsetOffset = 10;
constexpr std::size_t kInfoSizeOffset = 14;
constexpr std::size_t kWidthOffset = 18;
constexpr std::size_t kHeightOffset = 22;
constexpr std::size_t kPlanesOffset = 26;
constexpr std::size_t kBitCountOffset = 28;
constexpr std::size_t kCompressionOffset = 30;
constexpr std::size_t kImageSizeOffset = 34;
constexpr std::size_t kColoursUsedOffset = 46;

constexpr int kRedShift = 16;
constexpr int kGreenShift = 8;
constexpr std::uint32_t kByteMask = 0xFFu;

}  // namespace

// A raster with no pixels gives just the 54 header bytes, which Decode refuses because it needs a
// nonzero width and height.
std::vector<std::uint8_t> BmpFile::Encode(const Raster& raster) {
    // For 5 x 3 pixels a row's 15 bytes pad to 16, so the image takes 48 bytes and the file 102.
    const std::size_t stride = RowStride(raster.Width());
    const std::size_t imageSize = stride * static_cast<std::size_t>(raster.Height());
    // Zero-filled, so fields not written below stay 0, among them the palette count that Decode
    // requires to be 0.
    std::vector<std::uint8_t> out(kPixelDataOffset + imageSize, 0);

    out[0] = kSignatureB;
    out[1] = kSignatureM;
    Write32(out, kFileSizeOffset, static_cast<std::uint32_t>(out.size()));
    Write32(out, kDataOffsetOffset, static_cast<std::uint32_t>(kPixelDataOffset));
    Write32(out, kInfoSizeOffset, static_cast<std::uint32_t>(kInfoHeaderSize));
    WriteI32(out, kWidthOffset, raster.Width());
    WriteI32(out, kHeightOffset, raster.Height());
    Write16(out, kPlanesOffset, kPlanes);
    Write16(out, kBitCountOffset, kBitsPerPixel);
    Write32(out, kCompressionOffset, kCompressionRgb);
    Write32(out, kImageSizeOffset, static_cast<std::uint32_t>(imageSize));

    // Bottom-up: the last picture row is stored first.
    std::uint8_t* stored = out.data() + kPixelDataOffset;
    for (int y = raster.Height() - 1; y >= 0; --y, stored += stride) {
        const Raster::Word* row = raster.Row(y);
        for (int x = 0; x < raster.Width(); ++x) {
            // Blue goes first: the word 0xFF112233 is stored as 33 22 11.
            std::uint8_t* pixel = stored + static_cast<std::size_t>(x) * kBytesPerPixel;
            pixel[0] = static_cast<std::uint8_t>(row[x] & kByteMask);
            pixel[1] = static_cast<std::uint8_t>((row[x] >> kGreenShift) & kByteMask);
            pixel[2] = static_cast<std::uint8_t>((row[x] >> kRedShift) & kByteMask);
        }
    }
    return out;
}

std::optional<Raster> BmpFile::Decode(std::span<const std::uint8_t> file) {
    // The size test comes first, so every fixed-offset header read below stays inside the file.
    if (file.size() < kPixelDataOffset || file[0] != kSignatureB || file[1] != kSignatureM) {
        return std::nullopt;
    }
    const std::uint32_t infoSize = Read32(file, kInfoSizeOffset);
    const std::uint32_t dataOffset = Read32(file, kDataOffsetOffset);
    const auto width = ReadI32(file, kWidthOffset);
    const auto storedHeight = ReadI32(file, kHeightOffset);
    // Longer info headers pass, since the pixels are located by dataOffset. The minimum 32-bit
    // height is refused because its absolute value doesn't fit an int.
    if (infoSize < kInfoHeaderSize || dataOffset < kFileHeaderSize + infoSize ||
        dataOffset > file.size() || Read16(file, kPlanesOffset) != kPlanes ||
        Read16(file, kBitCountOffset) != kBitsPerPixel ||
        Read32(file, kCompressionOffset) != kCompressionRgb ||
        Read32(file, kColoursUsedOffset) != 0 || width <= 0 || storedHeight == 0 ||
        storedHeight == std::numeric_limits<std::int32_t>::min()) {
        return std::nullopt;
    }
    const bool bottomUp = storedHeight > 0;
    const int height = std::abs(storedHeight);
    const std::size_t stride = RowStride(width);
    // Counts the whole rows present by dividing, which avoids overflow in height * stride, and
    // runs before the Raster is allocated, so a short file can't claim a huge picture. With 48
    // bytes left and stride 16, height 3 passes and 4 fails. Extra bytes after the rows are
    // accepted.
    if ((file.size() - dataOffset) / stride < static_cast<std::size_t>(height)) {
        return std::nullopt;
    }

    Raster raster(width, height);
    for (int stored = 0; stored < height; ++stored) {
        const std::uint8_t* bytes =
            file.data() + dataOffset + static_cast<std::size_t>(stored) * stride;
        // Bottom-up with height 3, stored row 0 fills raster row 2.
        Raster::Word* row = raster.Row(bottomUp ? height - 1 - stored : stored);
        for (int x = 0; x < width; ++x, bytes += kBytesPerPixel) {
            row[x] = Raster::kOpaque | (std::uint32_t{bytes[2]} << kRedShift) |
                     (std::uint32_t{bytes[1]} << kGreenShift) | bytes[0];
        }
    }
    return raster;
}

}  // namespace relcam
