#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Big-endian fields, the byte order of the PNG and JPEG headers: the most
// significant byte first. The caller has checked that the field lies
// inside the bytes.
namespace relcam::big_endian {

inline std::uint16_t Read16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>((bytes[offset] << 8) | bytes[offset + 1]);
}

inline std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t byte = 0; byte < sizeof(value); ++byte) {
        value = (value << 8) | bytes[offset + byte];
    }
    return value;
}

}  // namespace relcam::big_endian
