#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace relcam {

// The segments of a JPEG in file order, after its start-of-image marker:
// each a marker FF xx (after any number of FF fill bytes) and, unless it
// stands alone, a 2-byte big-endian length that counts itself. After a
// start of scan comes the entropy-coded data, in which FF is followed by
// 00 or a restart marker, up to the next marker. The walk ends at the end
// of image, at a segment longer than the file, or where no marker is.
class JpegSegments {
  public:
    static constexpr std::uint8_t kStartOfScan = 0xDA;
    static constexpr std::uint8_t kHuffmanTables = 0xC4;
    static constexpr std::uint8_t kRestartInterval = 0xDD;

    struct Segment {
        std::uint8_t marker = 0;
        std::span<const std::uint8_t> body;  // after the length field
        // A start of scan's entropy-coded data, when asked for.
        std::span<const std::uint8_t> scanData;
        std::size_t end = 0;  // the offset just after the body
    };
    // Returns false to end the walk.
    using Visit = std::function<bool(const Segment&)>;

    // With `withScanData`, each start of scan comes with its data, and the
    // walk goes on after it; without, the data is not looked at.
    static void Walk(std::span<const std::uint8_t> bytes, bool withScanData, const Visit& visit);

    // SOF0 ... SOF15 but DHT (C4), JPG (C8) and DAC (CC).
    static bool IsStartOfFrame(std::uint8_t marker);
};

}  // namespace relcam
