#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace relcam {

// How many bytes a zlib stream (RFC 1950 around RFC 1951 deflate) inflates
// to, found without inflating it: literals count one byte, a length/distance
// pair its length, a stored block its length, and nothing is written, so
// the work is proportional to the compressed bytes and no memory grows with
// the inflated size. Counting stops at a cap, so a stream that would inflate
// to gigabytes costs no more than one that reaches the cap.
//
// The stream may come in pieces (the data of a PNG's IDAT chunks, one after
// another). The check value at the end is not verified; a stream whose
// codes, lengths or distances are impossible is damaged.
class InflatedSize {
  public:
    enum class Status {
        kComplete,    // the final block ended; `bytes` is the inflated size
        kBeyondCap,   // more than `cap` bytes; `bytes` is cap + 1
        kDamaged,     // not a valid stream, or cut off before its final block
        kManyBlocks,  // more Huffman-coded blocks with their own tables than
                      // its output can justify (see kBytesPerDynamicBlock)
    };
    struct Count {
        Status status = Status::kDamaged;
        std::int64_t bytes = 0;
    };

    // A stream whose blocks bring their own code tables pays for reading
    // them (a few thousand steps a table); a real encoder starts such a
    // block only for far more output than this, so a stream with more of
    // them than 1 + output / kBytesPerDynamicBlock is refused before the
    // tables alone could take seconds.
    static constexpr std::int64_t kBytesPerDynamicBlock = 1024;

    static Count Of(std::span<const std::span<const std::uint8_t>> pieces, std::int64_t cap);
    static Count Of(std::span<const std::uint8_t> stream, std::int64_t cap);
};

}  // namespace relcam
