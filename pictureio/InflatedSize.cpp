#include "pictureio/InflatedSize.h"

#include <array>

namespace relcam {

namespace {

using Status = InflatedSize::Status;

constexpr int kMaxCodeBits = 15;
constexpr int kLiteralLengthSymbols = 288;
constexpr int kDistanceSymbols = 30;
constexpr int kCodeLengthSymbols = 19;
constexpr int kEndOfBlock = 256;
constexpr int kFirstLength = 257;
constexpr int kLengthSymbols = 29;  // 257 ... 285
constexpr std::int64_t kWindowBytes = 32768;

// Lengths 3 ... 258 and distances 1 ... 32768: a base and extra bits per
// symbol (RFC 1951, 3.2.5).
constexpr std::array<std::uint16_t, kLengthSymbols> kLengthBase{
    3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
    31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, kLengthSymbols> kLengthExtra{
    0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, kDistanceSymbols> kDistanceBase{
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, kDistanceSymbols> kDistanceExtra{
    0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a dynamic block stores the code lengths' code lengths.
constexpr std::array<std::uint8_t, kCodeLengthSymbols> kCodeLengthOrder{
    16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// Bits least significant first, across the pieces. Past the end it gives
// zero bits and remembers that it ran out (no exceptions: the page's module
// is built without them).
class BitReader {
  public:
    explicit BitReader(std::span<const std::span<const std::uint8_t>> pieces) : pieces_(pieces) {}

    std::uint32_t Bits(int count) {
        while (held_ < count) {
            held_bits_ |= std::uint64_t{NextByte()} << held_;
            held_ += kBitsPerByte;
        }
        const auto value =
            static_cast<std::uint32_t>(held_bits_ & ((std::uint64_t{1} << count) - 1));
        held_bits_ >>= count;
        held_ -= count;
        return value;
    }

    // The next `count` bits (at most 32) without taking them; near the end
    // fewer, `available` saying how many are real.
    std::uint32_t Peek(int count, int& available) {
        while (held_ < count && HasByte()) {
            held_bits_ |= std::uint64_t{NextByte()} << held_;
            held_ += kBitsPerByte;
        }
        available = held_;
        return static_cast<std::uint32_t>(held_bits_ & ((std::uint64_t{1} << count) - 1));
    }

    // Takes `count` bits that Peek found available.
    void Drop(int count) {
        held_bits_ >>= count;
        held_ -= count;
    }

    // Drops the bits up to the next byte boundary (before a stored block).
    void AlignToByte() {
        held_bits_ >>= held_ % kBitsPerByte;
        held_ -= held_ % kBitsPerByte;
    }

    bool RanOut() const { return ranOut_; }

    // Skips whole bytes (a stored block's contents) without reading them.
    void SkipBytes(std::int64_t count) {
        while (held_ >= kBitsPerByte && count > 0) {
            Bits(kBitsPerByte);
            --count;
        }
        while (count > 0) {
            if (piece_ == pieces_.size()) {
                ranOut_ = true;
                return;
            }
            const auto left = static_cast<std::int64_t>(pieces_[piece_].size() - at_);
            const std::int64_t taken = std::min(left, count);
            at_ += static_cast<std::size_t>(taken);
            count -= taken;
            if (at_ == pieces_[piece_].size()) {
                ++piece_;
                at_ = 0;
            }
        }
    }

  private:
    static constexpr int kBitsPerByte = 8;

    bool HasByte() {
        while (piece_ < pieces_.size() && at_ == pieces_[piece_].size()) {
            ++piece_;
            at_ = 0;
        }
        return piece_ < pieces_.size();
    }

    std::uint8_t NextByte() {
        while (piece_ < pieces_.size() && at_ == pieces_[piece_].size()) {
            ++piece_;
            at_ = 0;
        }
        if (piece_ == pieces_.size()) {
            ranOut_ = true;
            return 0;
        }
        return pieces_[piece_][at_++];
    }

    std::span<const std::span<const std::uint8_t>> pieces_;
    std::size_t piece_ = 0;
    std::size_t at_ = 0;
    std::uint64_t held_bits_ = 0;
    int held_ = 0;
    bool ranOut_ = false;
};

// A canonical Huffman code by the number of codes of each length and the
// symbols in code order. Codes of up to kFastBits bits are found in one
// look-up of the next bits (a table of 512 entries built with the code,
// which the limit on blocks with their own codes pays for); longer ones a
// bit at a time, at most 15 steps.
class Huffman {
  public:
    // Builds the code of `lengths` (0: the symbol is unused); false for an
    // over-subscribed set. An incomplete one is kept, and a code it lacks is
    // damage when met.
    bool Build(std::span<const std::uint8_t> lengths) {
        counts_.fill(0);
        for (const std::uint8_t length : lengths) {
            ++counts_[length];
        }
        counts_[0] = 0;
        int left = 1;
        for (int bits = 1; bits <= kMaxCodeBits; ++bits) {
            left = (left << 1) - counts_[static_cast<std::size_t>(bits)];
            if (left < 0) {
                return false;
            }
        }
        std::array<int, kMaxCodeBits + 1> offsets{};
        for (int bits = 1; bits < kMaxCodeBits; ++bits) {
            offsets[static_cast<std::size_t>(bits + 1)] =
                offsets[static_cast<std::size_t>(bits)] + counts_[static_cast<std::size_t>(bits)];
        }
        for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
            if (lengths[symbol] != 0) {
                symbols_[static_cast<std::size_t>(offsets[lengths[symbol]]++)] =
                    static_cast<std::uint16_t>(symbol);
            }
        }
        // The fast table: each short code, its bits reversed (the stream
        // holds a code's first bit lowest), with every value of the bits
        // after it.
        fast_.fill(0);
        int code = 0;
        int index = 0;
        for (int length = 1; length <= kFastBits; ++length) {
            for (int count = 0; count < counts_[static_cast<std::size_t>(length)]; ++count) {
                int reversed = 0;
                for (int bit = 0; bit < length; ++bit) {
                    reversed |= ((code >> bit) & 1) << (length - 1 - bit);
                }
                const auto entry = static_cast<std::uint16_t>(
                    (symbols_[static_cast<std::size_t>(index)] << kLengthBits) | length);
                for (int slot = reversed; slot < kFastSize; slot += 1 << length) {
                    fast_[static_cast<std::size_t>(slot)] = entry;
                }
                ++code;
                ++index;
            }
            code <<= 1;
        }
        return true;
    }

    // The symbol, or -1 for a code the set lacks.
    int Decode(BitReader& bits) const {
        int available = 0;
        const std::uint16_t entry = fast_[bits.Peek(kFastBits, available)];
        const int length = entry & kLengthMask;
        if (entry != 0 && length <= available) {
            bits.Drop(length);
            return entry >> kLengthBits;
        }
        int code = 0;
        int first = 0;
        int index = 0;
        for (int length = 1; length <= kMaxCodeBits; ++length) {
            code |= static_cast<int>(bits.Bits(1));
            const int count = counts_[static_cast<std::size_t>(length)];
            if (code - first < count) {
                return symbols_[static_cast<std::size_t>(index + code - first)];
            }
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        return -1;
    }

  private:
    static constexpr int kFastBits = 9;
    static constexpr int kFastSize = 1 << kFastBits;
    static constexpr int kLengthBits = 4;
    static constexpr int kLengthMask = (1 << kLengthBits) - 1;

    std::array<int, kMaxCodeBits + 1> counts_{};
    std::array<std::uint16_t, kLiteralLengthSymbols> symbols_{};
    // Symbol << kLengthBits | code length; 0 for no code of kFastBits or
    // fewer bits.
    std::array<std::uint16_t, kFastSize> fast_{};
};

// Every step returns false once counting stops; `status_` then says why.
class Counter {
  public:
    Counter(BitReader& bits, std::int64_t cap) : bits_(bits), cap_(cap) {}

    InflatedSize::Count Run() {
        bool last = false;
        bool going = ReadZlibHeader();
        while (going && !last) {
            last = bits_.Bits(1) == 1;
            switch (bits_.Bits(2)) {
                case 0:
                    going = Stored();
                    break;
                case 1:
                    going = Fixed();
                    break;
                case 2:
                    going = Dynamic();
                    break;
                default:
                    going = Damaged();
                    break;
            }
        }
        if (going && bits_.RanOut()) {
            going = Damaged();
        }
        if (!going) {
            return {status_, status_ == Status::kBeyondCap ? cap_ + 1 : 0};
        }
        return {Status::kComplete, out_};
    }

  private:
    bool Stop(Status status) {
        status_ = status;
        return false;
    }
    bool Damaged() { return Stop(Status::kDamaged); }

    // CMF and FLG: method 8 (deflate) with a window of at most 32 KiB, no
    // preset dictionary, and the two bytes a multiple of 31.
    bool ReadZlibHeader() {
        constexpr std::uint32_t kDeflate = 8;
        constexpr std::uint32_t kMethodMask = 0x0F;
        constexpr int kWindowInfoShift = 4;
        constexpr std::uint32_t kLargestWindowInfo = 7;
        constexpr std::uint32_t kPresetDictionary = 0x20;
        constexpr std::uint32_t kCheckDivisor = 31;
        constexpr int kByteBits = 8;
        const std::uint32_t method = bits_.Bits(kByteBits);
        const std::uint32_t flags = bits_.Bits(kByteBits);
        const bool valid = (method & kMethodMask) == kDeflate &&
                           (method >> kWindowInfoShift) <= kLargestWindowInfo &&
                           (flags & kPresetDictionary) == 0 &&
                           ((method << kByteBits) | flags) % kCheckDivisor == 0;
        return valid && !bits_.RanOut() ? true : Damaged();
    }

    bool Add(std::int64_t bytes) {
        out_ += bytes;
        return out_ <= cap_ ? true : Stop(Status::kBeyondCap);
    }

    bool Stored() {
        constexpr std::uint32_t kLengthMask = 0xFFFF;
        constexpr int kLengthBits = 16;
        bits_.AlignToByte();
        const std::uint32_t length = bits_.Bits(kLengthBits);
        if ((~bits_.Bits(kLengthBits) & kLengthMask) != length || bits_.RanOut()) {
            return Damaged();
        }
        // Counted before it is skipped: a length beyond the cap stops here.
        if (!Add(length)) {
            return false;
        }
        bits_.SkipBytes(length);
        return bits_.RanOut() ? Damaged() : true;
    }

    bool Fixed() {
        // Built once per count: 288 literal/length codes of 8, 9, 7 and 8
        // bits, 30 distance codes of 5 bits.
        constexpr int kEightBitEnd = 144;
        constexpr int kNineBitEnd = 256;
        constexpr int kSevenBitEnd = 280;
        constexpr std::uint8_t kDistanceBits = 5;
        if (!fixedBuilt_) {
            std::array<std::uint8_t, kLiteralLengthSymbols> lengths{};
            for (int symbol = 0; symbol < kLiteralLengthSymbols; ++symbol) {
                lengths[static_cast<std::size_t>(symbol)] = symbol < kEightBitEnd   ? 8
                                                            : symbol < kNineBitEnd  ? 9
                                                            : symbol < kSevenBitEnd ? 7
                                                                                    : 8;
            }
            std::array<std::uint8_t, kDistanceSymbols> distances{};
            distances.fill(kDistanceBits);
            fixedLiterals_.Build(lengths);
            fixedDistances_.Build(distances);
            fixedBuilt_ = true;
        }
        return Codes(fixedLiterals_, fixedDistances_);
    }

    bool Dynamic() {
        constexpr int kRepeatPrevious = 16;
        constexpr int kRepeatZero = 17;
        constexpr int kRepeatZeroLong = 18;
        if (++dynamicBlocks_ > 1 + out_ / InflatedSize::kBytesPerDynamicBlock) {
            return Stop(Status::kManyBlocks);
        }
        const int literals = static_cast<int>(bits_.Bits(5)) + kFirstLength;
        const int distances = static_cast<int>(bits_.Bits(5)) + 1;
        const int codeLengthCodes = static_cast<int>(bits_.Bits(4)) + 4;
        if (literals > kFirstLength + kLengthSymbols || distances > kDistanceSymbols) {
            return Damaged();
        }
        std::array<std::uint8_t, kCodeLengthSymbols> codeLengthLengths{};
        for (int index = 0; index < codeLengthCodes; ++index) {
            codeLengthLengths[kCodeLengthOrder[static_cast<std::size_t>(index)]] =
                static_cast<std::uint8_t>(bits_.Bits(3));
        }
        Huffman codeLengths;
        if (!codeLengths.Build(codeLengthLengths)) {
            return Damaged();
        }
        std::array<std::uint8_t, kLiteralLengthSymbols + kDistanceSymbols> lengths{};
        const int total = literals + distances;
        for (int index = 0; index < total;) {
            const int symbol = codeLengths.Decode(bits_);
            if (symbol < 0 || bits_.RanOut()) {
                return Damaged();
            }
            if (symbol < kRepeatPrevious) {
                lengths[static_cast<std::size_t>(index++)] = static_cast<std::uint8_t>(symbol);
                continue;
            }
            std::uint8_t repeated = 0;
            int times = 0;
            if (symbol == kRepeatPrevious) {
                if (index == 0) {
                    return Damaged();
                }
                repeated = lengths[static_cast<std::size_t>(index - 1)];
                times = 3 + static_cast<int>(bits_.Bits(2));
            } else if (symbol == kRepeatZero) {
                times = 3 + static_cast<int>(bits_.Bits(3));
            } else if (symbol == kRepeatZeroLong) {
                times = 11 + static_cast<int>(bits_.Bits(7));
            }
            if (index + times > total) {
                return Damaged();
            }
            for (; times > 0; --times) {
                lengths[static_cast<std::size_t>(index++)] = repeated;
            }
        }
        // Without a code for the end of the block it could never end.
        Huffman literalCodes;
        Huffman distanceCodes;
        if (lengths[kEndOfBlock] == 0 ||
            !literalCodes.Build(std::span(lengths).first(static_cast<std::size_t>(literals))) ||
            !distanceCodes.Build(std::span(lengths).subspan(static_cast<std::size_t>(literals),
                                                            static_cast<std::size_t>(distances)))) {
            return Damaged();
        }
        return Codes(literalCodes, distanceCodes);
    }

    // Literals and length/distance pairs up to the end of the block; a
    // distance may reach back no further than the bytes already out, nor
    // beyond the 32 KiB window.
    bool Codes(const Huffman& literals, const Huffman& distances) {
        for (;;) {
            const int symbol = literals.Decode(bits_);
            if (symbol < 0 || bits_.RanOut()) {
                return Damaged();
            }
            if (symbol < kEndOfBlock) {
                if (!Add(1)) {
                    return false;
                }
                continue;
            }
            if (symbol == kEndOfBlock) {
                return true;
            }
            const int lengthIndex = symbol - kFirstLength;
            if (lengthIndex >= kLengthSymbols) {
                return Damaged();
            }
            const auto lengthAt = static_cast<std::size_t>(lengthIndex);
            const std::int64_t length = kLengthBase[lengthAt] + bits_.Bits(kLengthExtra[lengthAt]);
            const int distanceSymbol = distances.Decode(bits_);
            if (distanceSymbol < 0 || distanceSymbol >= kDistanceSymbols) {
                return Damaged();
            }
            const auto distanceAt = static_cast<std::size_t>(distanceSymbol);
            const std::int64_t distance =
                kDistanceBase[distanceAt] + bits_.Bits(kDistanceExtra[distanceAt]);
            if (distance > out_ || distance > kWindowBytes) {
                return Damaged();
            }
            if (!Add(length)) {
                return false;
            }
        }
    }

    BitReader& bits_;
    std::int64_t cap_;
    std::int64_t out_ = 0;
    std::int64_t dynamicBlocks_ = 0;
    Status status_ = Status::kDamaged;
    bool fixedBuilt_ = false;
    Huffman fixedLiterals_;
    Huffman fixedDistances_;
};

}  // namespace

InflatedSize::Count InflatedSize::Of(std::span<const std::span<const std::uint8_t>> pieces,
                                     std::int64_t cap) {
    BitReader bits(pieces);
    return Counter(bits, cap).Run();
}

InflatedSize::Count InflatedSize::Of(std::span<const std::uint8_t> stream, std::int64_t cap) {
    const std::array pieces{stream};
    return Of(pieces, cap);
}

}  // namespace relcam
