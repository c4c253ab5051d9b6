/*
 * Steps through a JPEG's segments by their length fields and hands each to the caller's visitor. A
 * single offset only moves forward, and each length is checked against the bytes left before a
 * span is cut. Malformed input ends the walk without an error, so the caller can judge only by the
 * segments it received.
 */
#include "pictureio/JpegSegments.h"

#include "pictureio/BigEndian.h"

namespace relcam {

namespace {

constexpr std::uint8_t kMarker = 0xFF;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kTemporary = 0x01;
constexpr std::uint8_t kFirstRestart = 0xD0;
constexpr std::uint8_t kLastRestart = 0xD7;

bool IsRestart(std::uint8_t marker) {
    return marker >= kFirstRestart && marker <= kLastRestart;
}

}  // namespace

bool JpegSegments::IsStartOfFrame(std::uint8_t marker) {
    constexpr std::uint8_t kFirst = 0xC0;
    constexpr std::uint8_t kLast = 0xCF;
    constexpr std::uint8_t kExtension = 0xC8;
    constexpr std::uint8_t kArithmeticConditioning = 0xCC;
    return marker >= kFirst && marker <= kLast && marker != kHuffmanTables &&
           marker != kExtension && marker != kArithmeticConditioning;
}

void JpegSegments::Walk(std::span<const std::uint8_t> bytes, bool withScanData,
                        const Visit& visit) {
    constexpr std::size_t kStartOfImageSize = 2;
    constexpr std::size_t kLengthSize = 2;
    const std::size_t size = bytes.size();
    std::size_t at = kStartOfImageSize;
    while (at < size && bytes[at] == kMarker) {
        while (at < size && bytes[at] == kMarker) {
            ++at;
        }
        if (at == size) {
            return;
        }
        const std::uint8_t marker = bytes[at++];
        // These carry no length, so reading one would take the next marker's bytes for it.
        if (marker == kTemporary || IsRestart(marker)) {
            continue;
        }
        if (marker == kEndOfImage || size - at < kLengthSize) {
            return;
        }
        const std::size_t length = big_endian::Read16(bytes, at);
        // Below 2 the body size would wrap around; exactly 2 gives an empty body, and 17 gives 15
        // bytes.
        if (length < kLengthSize || length > size - at) {
            return;
        }
        Segment segment{
            marker, bytes.subspan(at + kLengthSize, length - kLengthSize), {}, at + length};
        at += length;
        if (marker == kStartOfScan && withScanData) {
            const std::size_t dataAt = at;
            // Stops on the marker's first FF, fill bytes included, so that the outer loop can read
            // it.
            for (; at + 1 < size; ++at) {
                const std::uint8_t next = bytes[at + 1];
                if (bytes[at] == kMarker && next != 0 && !IsRestart(next)) {
                    break;
                }
            }
            segment.scanData = bytes.subspan(dataAt, at - dataAt);
        }
        // The scan's header is still visited; without its data skipped, `at` is not at a marker.
        if (!visit(segment) || (marker == kStartOfScan && !withScanData)) {
            return;
        }
    }
}

}  // namespace relcam
