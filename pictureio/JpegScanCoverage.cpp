/*
 * Reads through the entropy-coded data of a JPEG's scans symbol by symbol, without building
 * coefficients or pixels, to tell whether a scan has codes for every block it must cover. Frame,
 * HuffmanTables and RestartInterval store what the segments declare, and Scan decodes against that
 * state, so they must be called in the order the segments stand in the file. For progressive
 * pictures nonzero_ carries from scan to scan which coefficients are already nonzero, because a
 * later refinement's bit count depends on it. Scan returns true both for a covered scan and for
 * one it does not judge; false means missing or impossible data.
 */
#include "pictureio/JpegScanCoverage.h"

#include <algorithm>
#include <optional>

#include "pictureio/BigEndian.h"

namespace relcam {

namespace {

constexpr std::uint8_t kMarker = 0xFF;
constexpr std::uint8_t kFirstRestart = 0xD0;
constexpr std::uint8_t kLastRestart = 0xD7;
constexpr int kBitsPerByte = 8;
constexpr int kLongestCode = 16;
constexpr int kBlockSide = 8;
constexpr int kLastCoefficient = 63;
constexpr int kNibble = 4;
constexpr std::uint8_t kNibbleMask = 0x0F;

// Rounds up for a non-negative value and a positive divisor: 17 pixels in blocks of 8 give (17 +
// 7) / 8 = 3 blocks.
std::int64_t CeilDivide(std::int64_t value, std::int64_t divisor) {
    return (value + divisor - 1) / divisor;
}

// The entropy-coded bits of one scan, most significant first: FF 00 is a
// stuffed FF; a marker (a restart among them) or the end stops the bits.
class EntropyBits {
  public:
    explicit EntropyBits(std::span<const std::uint8_t> data) : data_(data) {}

    // One bit, or -1 once the data has run out.
    int Bit() {
        if (held_ == 0 && !Fill()) {
            return -1;
        }
        // Lowered before the shift, so a fresh byte with held_ at 8 gives bit 7 first and bit 0
        // last.
        --held_;
        return (byte_ >> held_) & 1;
    }

    // `count` bits, or nothing once the data has run out.
    std::optional<std::uint32_t> Bits(int count) {
        // A count of 0 reads nothing and returns 0, not nullopt, so callers can test the result
        // without treating a zero-size symbol as missing data.
        std::uint32_t value = 0;
        for (int bit = 0; bit < count; ++bit) {
            const int next = Bit();
            if (next < 0) {
                return std::nullopt;
            }
            value = (value << 1) | static_cast<std::uint32_t>(next);
        }
        return value;
    }

    // Past a restart marker, the bits of the byte before it dropped; false
    // when none follows.
    bool Restart() {
        // The last byte before a marker is padded to a full byte; the padding is not code and must
        // not run into the next interval.
        held_ = 0;
        // A marker may be preceded by extra FF fill bytes; this stops at the last FF, the one
        // followed by the marker's code.
        while (at_ + 1 < data_.size() && data_[at_] == kMarker && data_[at_ + 1] == kMarker) {
            ++at_;
        }
        // Any of the eight restart codes is accepted, whatever its number. If whole bytes of data
        // still stand before the marker, at_ is not on an FF marker and the restart fails.
        if (at_ + 1 < data_.size() && data_[at_] == kMarker && data_[at_ + 1] >= kFirstRestart &&
            data_[at_ + 1] <= kLastRestart) {
            at_ += 2;
            return true;
        }
        return false;
    }

  private:
    // Loads the next data byte, taking FF 00 as one FF. On failure held_ stays 0, so a further
    // call fails the same way.
    bool Fill() {
        if (at_ >= data_.size()) {
            return false;
        }
        byte_ = data_[at_++];
        if (byte_ == kMarker) {
            if (at_ >= data_.size() || data_[at_] != 0) {
                // Steps back onto the FF, so that Restart finds the marker whole; an FF that is
                // the last byte ends the data too.
                --at_;
                return false;
            }
            ++at_;
        }
        held_ = kBitsPerByte;
        return true;
    }

    std::span<const std::uint8_t> data_;
    // at_ is the next byte to load; held_ counts the bits of byte_ not yet handed out.
    std::size_t at_ = 0;
    std::uint8_t byte_ = 0;
    int held_ = 0;
};

}  // namespace

// Takes the size and the components' sampling factors from the first frame header; later ones are
// ignored. Any value it can't work with clears followed_, after which Scan accepts each scan
// unjudged.
void JpegScanCoverage::Frame(std::uint8_t marker, std::span<const std::uint8_t> segment) {
    constexpr std::uint8_t kBaseline = 0xC0;
    constexpr std::uint8_t kExtended = 0xC1;
    constexpr std::uint8_t kProgressive = 0xC2;
    constexpr std::size_t kHeightAt = 1;
    constexpr std::size_t kWidthAt = 3;
    constexpr std::size_t kCountAt = 5;
    constexpr std::size_t kFirstAt = 6;
    constexpr std::size_t kComponentBytes = 3;
    if (frameFound_) {
        return;
    }
    // Set before the checks below, so a first frame that fails them still keeps a later one from
    // being taken in its place.
    frameFound_ = true;
    // The other frame types code their data in ways Scan does not decode.
    followed_ = marker == kBaseline || marker == kExtended || marker == kProgressive;
    progressive_ = marker == kProgressive;
    // The height, width and component count lie in the first 6 bytes, so this must come before
    // they are read.
    if (segment.size() < kFirstAt) {
        followed_ = false;
        return;
    }
    height_ = big_endian::Read16(segment, kHeightAt);
    width_ = big_endian::Read16(segment, kWidthAt);
    // The decoders' own bounds: at most 10 components, sampling factors
    // 1 ... 4; beyond them they refuse the picture themselves. They bound
    // the coefficients kept too (10 components of at most a block per 64
    // pixels, 8 bytes a block).
    constexpr std::size_t kMostComponents = 10;
    constexpr int kLargestSampling = 4;
    const std::size_t count = segment[kCountAt];
    if (height_ == 0 || width_ == 0 || count == 0 || count > kMostComponents ||
        segment.size() < kFirstAt + count * kComponentBytes) {
        followed_ = false;
        return;
    }
    for (std::size_t index = 0; index < count; ++index) {
        const std::size_t at = kFirstAt + index * kComponentBytes;
        // The sampling byte holds horizontal in its high half and vertical in its low half: 0x21
        // is 2 across and 1 down.
        Component component{segment[at], segment[at + 1] >> kNibble, segment[at + 1] & kNibbleMask};
        if (component.horizontal == 0 || component.vertical == 0 ||
            component.horizontal > kLargestSampling || component.vertical > kLargestSampling) {
            followed_ = false;
            return;
        }
        components_.push_back(component);
    }
    // One list per component, at the same index as in components_; Scan sizes the inner lists once
    // it knows the number of blocks.
    nonzero_.resize(components_.size());
}

// One segment may define several tables, each a byte for kind and slot, 16 counts and the symbols.
// 0x11 is kind 1 (AC), slot 1. A malformed table ends the reading, but those before it in the
// segment are kept.
void JpegScanCoverage::HuffmanTables(std::span<const std::uint8_t> segment) {
    constexpr std::size_t kCountsBytes = 16;
    constexpr std::size_t kTables = 4;
    std::size_t at = 0;
    while (at + 1 + kCountsBytes <= segment.size()) {
        const std::uint8_t kind = segment[at] >> kNibble;
        const std::size_t slot = segment[at] & kNibbleMask;
        ++at;
        Table table;
        std::size_t symbols = 0;
        for (std::size_t length = 1; length <= kCountsBytes; ++length) {
            // Indexed by code length itself, 1 to 16, as the decoding loop in Scan looks it up.
            table.counts[length] = segment[at + length - 1];
            symbols += segment[at + length - 1];
        }
        at += kCountsBytes;
        // The symbol total comes from the file, up to 16 * 255 = 4080, so it is held against both
        // the table's room and the bytes left before anything is copied.
        if (symbols > table.symbols.size() || at + symbols > segment.size() || slot >= kTables ||
            kind > 1) {
            return;
        }
        std::copy_n(segment.begin() + static_cast<std::ptrdiff_t>(at), symbols,
                    table.symbols.begin());
        at += symbols;
        table.defined = true;
        (kind == 0 ? dcTables_ : acTables_)[slot] = table;
    }
}

// The interval counts units as Scan does, blocks or MCUs, and 0 turns restarts off. A segment too
// short to hold it leaves the former value.
void JpegScanCoverage::RestartInterval(std::span<const std::uint8_t> segment) {
    if (segment.size() >= 2) {
        restartInterval_ = big_endian::Read16(segment, 0);
    }
}

bool JpegScanCoverage::Scan(std::span<const std::uint8_t> header,
                            std::span<const std::uint8_t> data) {
    constexpr std::size_t kSelectorBytes = 2;
    constexpr std::size_t kTables = 4;
    if (!followed_ || header.empty()) {
        return true;
    }
    const std::size_t count = header[0];
    // The count, two bytes per component, then three for the spectral range and bit positions: 10
    // bytes for three components.
    if (count == 0 || header.size() < 1 + count * kSelectorBytes + 3) {
        return true;
    }
    struct Coded {
        const Component* component;
        const Table* dc;
        const Table* ac;
        std::vector<std::uint64_t>* nonzero;  // of the component's blocks
    };
    std::vector<Coded> coded;
    for (std::size_t index = 0; index < count; ++index) {
        const std::uint8_t id = header[1 + index * kSelectorBytes];
        const std::uint8_t tables = header[2 + index * kSelectorBytes];
        const auto component = std::find_if(components_.begin(), components_.end(),
                                            [id](const Component& c) { return c.id == id; });
        if (component == components_.end()) {
            return false;
        }
        const std::size_t dc = tables >> kNibble;
        const std::size_t ac = tables & kNibbleMask;
        if (dc >= kTables || ac >= kTables) {
            return false;
        }
        // Pointers into the members stay valid for the whole scan: only the inner lists of
        // nonzero_ are resized below, not the vectors that hold the elements pointed to.
        coded.push_back({&*component, &dcTables_[dc], &acTables_[ac],
                         &nonzero_[static_cast<std::size_t>(component - components_.begin())]});
    }
    const std::size_t spectrumAt = 1 + count * kSelectorBytes;
    const int start = header[spectrumAt];
    const int end = header[spectrumAt + 1];
    const int high = header[spectrumAt + 2] >> kNibble;
    // A sequential scan codes DC and AC together; a progressive one is either DC (start 0) or AC.
    // A nonzero high bit position means that earlier scans sent the upper bits and this one
    // refines them.
    const bool dcScan = !progressive_ || start == 0;
    const bool acScan = !progressive_ || start > 0;
    const bool refinement = progressive_ && start > 0 && high != 0;
    // Tables a decoder may supply itself (Motion-JPEG has none).
    for (const Coded& part : coded) {
        // A DC refinement is a raw bit per block, so it needs no DC table.
        if ((dcScan && !(progressive_ && high != 0) && !part.dc->defined) ||
            (acScan && !part.ac->defined)) {
            return true;
        }
    }
    EntropyBits bits(data);
    // Canonical decoding, a bit at a time: `first` is the lowest code of the current length and
    // `index` its place among the symbols. With one code of 1 bit and one of 2 bits, the bits 1, 0
    // miss at length 1 (1 - 0 is not below 1), then index is 1, first is 2 and code is 2, which
    // gives symbols[1].
    const auto decode = [&bits](const Table& table) -> int {
        int code = 0;
        int first = 0;
        int index = 0;
        for (int length = 1; length <= kLongestCode; ++length) {
            const int bit = bits.Bit();
            if (bit < 0) {
                return -1;
            }
            code |= bit;
            const int codes = table.counts[static_cast<std::size_t>(length)];
            if (code - first < codes) {
                return table.symbols[static_cast<std::size_t>(index + code - first)];
            }
            index += codes;
            first = (first + codes) << 1;
            code <<= 1;
        }
        return -1;
    };
    // Blocks whose band ends without codes of their own. It outlives a block, so it stands outside
    // the lambdas; refine counts the current block in it, while the first AC pass counts just
    // those that follow.
    std::int64_t endOfBandRun = 0;
    // An AC refinement reads a correction bit for each coefficient that
    // earlier scans made nonzero, so those are kept, a bit for each of a
    // block's 64 (in zig-zag order).
    std::uint64_t* nonzero = nullptr;
    const auto isNonzero = [&nonzero](int k) { return ((*nonzero >> k) & 1u) != 0; };
    const auto setNonzero = [&nonzero](int k) { *nonzero |= std::uint64_t{1} << k; };
    const auto refine = [&](const Coded& part) {
        int k = start;
        // Inside a run the block has no symbols, just the correction bits read at the end.
        if (endOfBandRun == 0) {
            for (; k <= end; ++k) {
                const int symbol = decode(*part.ac);
                if (symbol < 0) {
                    return false;
                }
                int run = symbol >> kNibble;
                const int size = symbol & kNibbleMask;
                constexpr int kZeroRun = 15;
                if (size != 0) {
                    // A new coefficient of magnitude 1 and its sign.
                    if (size != 1 || bits.Bit() < 0) {
                        return false;
                    }
                } else if (run != kZeroRun) {
                    const std::optional<std::uint32_t> extra = bits.Bits(run);
                    if (!extra) {
                        return false;
                    }
                    // With run 2 and extra bits 01 this is 4 + 1 = 5 blocks, this one included.
                    // The break keeps k, so the loop below reads the corrections for the rest of
                    // this band.
                    endOfBandRun = (std::int64_t{1} << run) + *extra;
                    break;
                }
                // Over the nonzero coefficients (a correction bit each) and
                // `run` zero ones, to the zero one the new coefficient takes.
                do {
                    if (isNonzero(k)) {
                        if (bits.Bit() < 0) {
                            return false;
                        }
                    } else if (--run < 0) {
                        // Stops on the zero coefficient after `run` others. For a zero run of 15
                        // that is the 16th zero, which the outer loop's ++k then passes.
                        break;
                    }
                    ++k;
                } while (k <= end);
                // The walk may have gone past the band, where there is no coefficient to mark.
                if (size != 0 && k <= end) {
                    setNonzero(k);
                }
            }
        }
        if (endOfBandRun > 0) {
            for (; k <= end; ++k) {
                if (isNonzero(k) && bits.Bit() < 0) {
                    return false;
                }
            }
            // Takes off this block, whether the run began here or in an earlier one.
            --endOfBandRun;
        }
        return true;
    };
    // One block's symbols and extra bits; false when the data runs out or
    // holds a code the table lacks.
    const auto block = [&](const Coded& part) {
        if (refinement) {
            return refine(part);
        }
        if (dcScan) {
            if (progressive_ && high != 0) {
                if (bits.Bit() < 0) {
                    return false;
                }
            } else {
                const int size = decode(*part.dc);
                // The size says how many bits of the DC difference follow; they are taken to keep
                // the reader in step, and their value is dropped.
                if (size < 0 || size > kLongestCode || !bits.Bits(size)) {
                    return false;
                }
            }
        }
        if (!acScan) {
            return true;
        }
        // In a first AC pass a block inside the run takes no bits at all, unlike in a refinement.
        if (endOfBandRun > 0) {
            --endOfBandRun;
            return true;
        }
        // A sequential block runs to coefficient 63 whatever range the header names, and from 1,
        // as its DC was read above.
        const int last = progressive_ ? end : kLastCoefficient;
        for (int k = progressive_ ? start : 1; k <= last;) {
            const int symbol = decode(*part.ac);
            if (symbol < 0) {
                return false;
            }
            const int run = symbol >> kNibble;
            const int size = symbol & kNibbleMask;
            if (size == 0) {
                constexpr int kZeroRun = 15;
                constexpr int kZeroRunLength = 16;
                if (run == kZeroRun) {
                    k += kZeroRunLength;
                    continue;
                }
                if (progressive_) {
                    const std::optional<std::uint32_t> extra = bits.Bits(run);
                    if (!extra) {
                        return false;
                    }
                    // One less than in refine, as this block ends here: run 2 with extra bits 01
                    // leaves 4 - 1 + 1 = 4 more blocks to skip.
                    endOfBandRun = (std::int64_t{1} << run) - 1 + *extra;
                }
                break;
            }
            if (!bits.Bits(size)) {
                return false;
            }
            k += run;
            // Only refinements use these marks; in a sequential scan `nonzero` is null, so it must
            // not be written through.
            if (progressive_ && k <= last) {
                setNonzero(k);
            }
            ++k;
        }
        return true;
    };
    int maxHorizontal = 1;
    int maxVertical = 1;
    for (const Component& component : components_) {
        maxHorizontal = std::max(maxHorizontal, component.horizontal);
        maxVertical = std::max(maxVertical, component.vertical);
    }
    // A scan of one component codes its blocks one by one; a scan of
    // several codes MCUs of each one's blocks.
    std::int64_t units = 0;
    std::int64_t blocksPerUnit = 1;
    // A lone component is coded without the padding blocks of an MCU. At width 17, with a largest
    // factor of 2, a component of factor 2 has 3 blocks across and one of factor 1 has ceil(9 / 8)
    // = 2, whereas a scan of both has 2 MCUs, thus 4 blocks across for the first.
    if (coded.size() == 1) {
        const Component& only = *coded[0].component;
        units = CeilDivide(CeilDivide(width_ * only.horizontal, maxHorizontal), kBlockSide) *
                CeilDivide(CeilDivide(height_ * only.vertical, maxVertical), kBlockSide);
        if (progressive_ && acScan) {
            // Done before pointers to the blocks are taken. The size is the same in each AC scan
            // of the component, so the marks of earlier scans survive; new blocks start with none.
            coded[0].nonzero->resize(static_cast<std::size_t>(units));
        }
    } else {
        units = CeilDivide(width_, kBlockSide * maxHorizontal) *
                CeilDivide(height_, kBlockSide * maxVertical);
    }
    for (std::int64_t unit = 0; unit < units; ++unit) {
        // A restart stands between intervals, not before the first unit: an interval of 4 expects
        // one before units 4, 8 and so on.
        if (restartInterval_ > 0 && unit > 0 && unit % restartInterval_ == 0) {
            if (!bits.Restart()) {
                return false;
            }
            // An end-of-band run does not carry over a restart.
            endOfBandRun = 0;
        }
        for (const Coded& part : coded) {
            // In a scan of its own a component counts one block a unit, even with factors of 2 by
            // 2, which would be 4 in an MCU.
            blocksPerUnit = coded.size() == 1 ? 1
                                              : std::int64_t{part.component->horizontal} *
                                                    part.component->vertical;
            for (std::int64_t index = 0; index < blocksPerUnit; ++index) {
                // AC scans have one component, a block a unit.
                if (progressive_ && acScan) {
                    nonzero = &(*part.nonzero)[static_cast<std::size_t>(unit)];
                }
                if (!block(part)) {
                    return false;
                }
            }
        }
    }
    // Each unit was read in full; data left after the last one is not looked at.
    return true;
}

}  // namespace relcam
