#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Little-endian fields, the byte order of the BMP, ICO and GIF headers:
// the least significant byte first. Readers and writers take a byte offset;
// the caller has checked that the field lies inside the bytes.
namespace relcam::little_endian {

inline constexpr int kBitsPerByte = 8;
inline constexpr std::uint32_t kByteMask = 0xFFu;

inline std::uint16_t Read16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << kBitsPerByte));
}

inline std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t byte = sizeof(value); byte-- > 0;) {
        value = (value << kBitsPerByte) | bytes[offset + byte];
    }
    return value;
}

// Two's complement, as BMP stores widths and heights.
inline std::int32_t ReadI32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::int32_t>(Read32(bytes, offset));
}

inline void Write16(std::span<std::uint8_t> bytes, std::size_t offset, std::uint16_t value) {
    bytes[offset] = static_cast<std::uint8_t>(value & kByteMask);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> kBitsPerByte);
}

inline void Write32(std::span<std::uint8_t> bytes, std::size_t offset, std::uint32_t value) {
    for (std::size_t byte = 0; byte < sizeof(value); ++byte) {
        bytes[offset + byte] =
            static_cast<std::uint8_t>((value >> (kBitsPerByte * byte)) & kByteMask);
    }
}

inline void WriteI32(std::span<std::uint8_t> bytes, std::size_t offset, std::int32_t value) {
    Write32(bytes, offset, static_cast<std::uint32_t>(value));
}

// Appended at the end of `bytes`, for files written field by field.
inline void Append16(std::vector<std::uint8_t>& bytes, std::uint16_t value) {
    bytes.resize(bytes.size() + sizeof(value));
    Write16(bytes, bytes.size() - sizeof(value), value);
}

inline void Append32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    bytes.resize(bytes.size() + sizeof(value));
    Write32(bytes, bytes.size() - sizeof(value), value);
}

}  // namespace relcam::little_endian
