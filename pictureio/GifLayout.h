#pragma once

#include <cstddef>
#include <cstdint>

// The layout of a GIF file as far as the checks read it: the header and
// logical screen (13 bytes, the flags at 10), the colour tables, and the
// blocks that follow, each an extension (0x21, a label, sub-blocks), an
// image (0x2C, a 9-byte descriptor, its colour table, the LZW minimum
// code size, sub-blocks) or the trailer 0x3B. Sub-blocks are
// length-prefixed and end at a 0 length.
namespace relcam::gif_layout {

inline constexpr std::size_t kScreenWidthAt = 6;
inline constexpr std::size_t kScreenHeightAt = 8;
inline constexpr std::size_t kFlagsAt = 10;
inline constexpr std::size_t kScreenEnd = 13;
inline constexpr std::size_t kDescriptorSize = 9;
// In the image descriptor, after its 0x2C.
inline constexpr std::size_t kLeftAt = 0;
inline constexpr std::size_t kTopAt = 2;
inline constexpr std::size_t kWidthAt = 4;
inline constexpr std::size_t kHeightAt = 6;
inline constexpr std::size_t kImageFlagsAt = 8;
inline constexpr std::uint8_t kExtension = 0x21;
inline constexpr std::uint8_t kImage = 0x2C;
inline constexpr std::uint8_t kTrailer = 0x3B;

// A colour table of 2^(bits + 1) entries of 3 bytes when the flag is set.
constexpr std::size_t ColourTableBytes(unsigned flags) {
    constexpr unsigned kColourTableFlag = 0x80;
    constexpr unsigned kColourTableBits = 0x07;
    constexpr std::size_t kBytesPerColour = 3;
    return (flags & kColourTableFlag) != 0
               ? kBytesPerColour * (std::size_t{2} << (flags & kColourTableBits))
               : 0;
}

}  // namespace relcam::gif_layout
