/*
 * Judges an encoded picture before it is decoded: whether decoding would pass a limit, and whether
 * the data suffices for the declared size. The check branches by format, and each branch walks its
 * container and returns the first objection it meets. PNG streams are inflated only to count their
 * bytes, JPEG scans are handed one by one to a coverage object that remembers the frame and tables
 * before them, and GIF codes are counted by the length of their strings. A default verdict means
 * no objection; PNG and JPEG also return it when the size cannot be read or has too many pixels.
 */
#include "pictureio/DecodeBounds.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "pictureio/BigEndian.h"
#include "pictureio/GifLayout.h"
#include "pictureio/InflatedSize.h"
#include "pictureio/JpegScanCoverage.h"
#include "pictureio/JpegSegments.h"
#include "pictureio/LittleEndian.h"

namespace relcam {

namespace {

using Kind = PictureFormat::Kind;
using Limit = DecodeBounds::Limit;
using Verdict = DecodeBounds::Verdict;

constexpr int kBitsPerByte = 8;

// Exactly the limit still passes; a refusal carries the byte count with it.
Verdict MemoryVerdict(std::int64_t bytes) {
    return bytes > limits::kMaxDecodeBytes ? Verdict{Limit::kMemory, bytes} : Verdict{};
}

// ---- PNG ----

// The bytes a PNG's filtered rows take, each row one filter byte and its
// samples packed; interlaced (Adam7), seven passes of smaller pictures.
std::int64_t PngRowBytes(std::int64_t width, std::int64_t height, int bitsPerPixel,
                         bool interlaced) {
    // The first column and row of a pass, then its steps across and down.
    struct Pass {
        std::int64_t x0, y0, dx, dy;
    };
    constexpr std::array<Pass, 7> kAdam7{{{0, 0, 8, 8},
                                          {4, 0, 8, 8},
                                          {0, 4, 4, 8},
                                          {2, 0, 4, 4},
                                          {0, 2, 2, 4},
                                          {1, 0, 2, 2},
                                          {0, 1, 1, 2}}};
    // A picture without interlacing is one pass that takes every pixel, so the same sum serves
    // both.
    constexpr std::array<Pass, 1> kWhole{{{0, 0, 1, 1}}};
    const std::span<const Pass> passes = interlaced ? std::span<const Pass>(kAdam7) : kWhole;
    std::int64_t total = 0;
    for (const Pass& pass : passes) {
        // Counts the columns x0, x0 + dx and so on below the width, rounding up. In the second
        // Adam7 pass a width of 5 gives (5 - 4 + 7) / 8 = 1 column, and a width of 4 gives none.
        const std::int64_t columns =
            width > pass.x0 ? (width - pass.x0 + pass.dx - 1) / pass.dx : 0;
        const std::int64_t rows = height > pass.y0 ? (height - pass.y0 + pass.dy - 1) / pass.dy : 0;
        // A pass without pixels has no filter bytes either. Without this test a pass with rows but
        // no columns would add one byte per row.
        if (columns > 0 && rows > 0) {
            // Each row is rounded up to whole bytes by itself: 10 pixels of 1 bit take 2 bytes, 3
            // with the filter byte.
            total += rows * (1 + (columns * bitsPerPixel + kBitsPerByte - 1) / kBitsPerByte);
        }
    }
    return total;
}

// The zlib stream of a zTXt, iTXt (when compressed) or iCCP chunk's data,
// after its keyword or profile name; nothing when the chunk holds none.
std::optional<std::span<const std::uint8_t>> MetadataStream(std::string_view type,
                                                            std::span<const std::uint8_t> data) {
    // Finds the next zero byte. `from` may equal the data's size but not pass it, which each call
    // below ensures beforehand.
    const auto nul = [&data](std::size_t from) -> std::optional<std::size_t> {
        const auto found =
            std::find(data.begin() + static_cast<std::ptrdiff_t>(from), data.end(), 0);
        if (found == data.end()) {
            return std::nullopt;
        }
        return static_cast<std::size_t>(found - data.begin());
    };
    const std::optional<std::size_t> keywordEnd = nul(0);
    if (!keywordEnd) {
        return std::nullopt;
    }
    // zTXt and iCCP: keyword, 0, method byte, stream.
    if (type == "zTXt" || type == "iCCP") {
        return *keywordEnd + 2 <= data.size() ? std::optional(data.subspan(*keywordEnd + 2))
                                              : std::nullopt;
    }
    // iTXt: keyword, 0, compressed flag, method, language, 0, translated
    // keyword, 0, text (a stream when the flag is 1).
    const std::size_t flagAt = *keywordEnd + 1;
    // The flag and the method byte must both exist before the flag is read. Uncompressed text
    // needs no inflating, so it counts as no stream.
    if (flagAt + 2 > data.size() || data[flagAt] == 0) {
        return std::nullopt;
    }
    const std::optional<std::size_t> languageEnd = nul(flagAt + 2);
    if (!languageEnd) {
        return std::nullopt;
    }
    const std::optional<std::size_t> translatedEnd = nul(*languageEnd + 1);
    if (!translatedEnd) {
        return std::nullopt;
    }
    // The zero found lies inside the data, so this start is at most the end and the stream at
    // worst empty.
    return data.subspan(*translatedEnd + 1);
}

// Walks the chunks once to collect the header and the image data, checking metadata on the way,
// and then tests memory before it inflates the image data. The memory test is plain arithmetic, so
// an oversized picture is refused before the costlier count.
Verdict CheckPng(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kSignatureSize = 8;
    constexpr std::size_t kChunkOverhead = 12;  // length, type, CRC
    constexpr std::size_t kTypeAt = 4;
    constexpr std::size_t kDataAt = 8;
    constexpr std::size_t kHeaderBytes = 13;
    constexpr std::size_t kDepthAt = 8;
    constexpr std::size_t kColourAt = 9;
    constexpr std::size_t kInterlaceAt = 12;
    constexpr int kWideDepth = 16;
    const std::optional<PictureFormat::PixelSize> size =
        PictureFormat::DeclaredSize(bytes, Kind::kPng);
    if (!size || PictureFormat::TooManyPixels(*size)) {
        return {};
    }
    // The IDAT chunks together form one zlib stream that may be cut anywhere, so their spans are
    // gathered and counted as one.
    std::vector<std::span<const std::uint8_t>> imageData;
    // One allowance for all metadata chunks together, so many small ones cannot add up to more
    // than a single large one may take.
    std::int64_t metadataLeft = limits::kMaxPngMetadataBytes;
    std::optional<std::span<const std::uint8_t>> header;
    // The subtraction is unsigned, so `at` must not pass the end. Each step keeps to that, because
    // the length check below has found the whole chunk inside the bytes.
    for (std::size_t at = kSignatureSize; bytes.size() - at >= kChunkOverhead;) {
        const std::size_t length = big_endian::Read32(bytes, at);
        // Comparing with what remains avoids a sum that could overflow for a huge length. A chunk
        // that is cut off ends the walk, and what was gathered so far is judged.
        if (length > bytes.size() - at - kChunkOverhead) {
            break;
        }
        const std::string_view type(reinterpret_cast<const char*>(bytes.data() + at + kTypeAt), 4);
        const std::span<const std::uint8_t> data = bytes.subspan(at + kDataAt, length);
        // The first header counts and later ones are passed over. The minimum length makes the
        // fixed offsets read further down valid.
        if (type == "IHDR" && !header && length >= kHeaderBytes) {
            header = data;
        } else if (type == "IDAT") {
            imageData.push_back(data);
        } else if (type == "acTL") {
            return {Limit::kAnimated, 0};
        } else if (type == "zTXt" || type == "iTXt" || type == "iCCP") {
            if (const auto stream = MetadataStream(type, data)) {
                // The remaining allowance is the cap, so inflating need not go on beyond it.
                const InflatedSize::Count count = InflatedSize::Of(*stream, metadataLeft);
                if (count.status == InflatedSize::Status::kBeyondCap) {
                    return {Limit::kMetadata, 0};
                }
                // Metadata that does not inflate to its end refuses the whole picture, even if its
                // pixels are intact.
                if (count.status != InflatedSize::Status::kComplete) {
                    return {Limit::kDamaged, 0};
                }
                metadataLeft -= count.bytes;
            }
        } else if (type == "IEND") {
            break;
        }
        at += kChunkOverhead + length;
    }
    if (!header) {
        return {Limit::kDamaged, 0};
    }
    // Samples per pixel of colour types 0 (grey), 2 (RGB), 3 (palette),
    // 4 (grey and alpha) and 6 (RGBA).
    constexpr std::array<int, 7> kSamples{1, 0, 3, 1, 2, 0, 4};
    const std::uint8_t depth = (*header)[kDepthAt];
    const std::uint8_t colour = (*header)[kColourAt];
    // The table holds 0 for colour types 1 and 5, which do not exist, so they are refused like any
    // type above 6. The index test must come before the lookup.
    if (colour >= kSamples.size() || kSamples[colour] == 0 || depth == 0 || depth > kWideDepth) {
        return {Limit::kDamaged, 0};
    }
    const std::int64_t pixels = size->width * size->height;
    const std::int64_t bytesPerPixel =
        depth == kWideDepth ? DecodeBounds::kBytesPerPixel16 : DecodeBounds::kBytesPerPixel8;
    // Counts two buffers at once: the picture at its own depth and a copy at 8 bits.
    if (const Verdict memory =
            MemoryVerdict(pixels * (bytesPerPixel + DecodeBounds::kBytesPerPixel8));
        memory.limit != Limit::kNone) {
        return memory;
    }
    // RGB at depth 8 is 3 * 8 = 24 bits a pixel, so a row 10 pixels wide needs 1 + 30 = 31 bytes.
    const std::int64_t needed = PngRowBytes(size->width, size->height, kSamples[colour] * depth,
                                            (*header)[kInterlaceAt] != 0);
    // The exact need is also the cap: a stream holding more than the rows is refused as soon as
    // that shows, however far it would expand.
    const InflatedSize::Count count = InflatedSize::Of(imageData, needed);
    if (count.status == InflatedSize::Status::kBeyondCap) {
        return {Limit::kImageData, needed};
    }
    // A stream may end properly and still be too short for the rows, so the count is compared as
    // well.
    if (count.status != InflatedSize::Status::kComplete || count.bytes < needed) {
        return {Limit::kDamaged, 0};
    }
    return {};
}

// ---- JPEG ----

struct JpegFrame {
    // Set by the first start of frame, after which later ones are ignored.
    bool found = false;
    bool progressive = false;
    std::int64_t coefficientBytes = 0;  // of the whole picture, 2 bytes a sample
};

// A start of frame's components and their sampling factors: the blocks of
// each component cover the picture in whole MCUs.
JpegFrame ReadFrame(std::span<const std::uint8_t> segment, std::uint8_t marker, std::int64_t width,
                    std::int64_t height) {
    constexpr std::size_t kComponentsAt = 5;
    constexpr std::size_t kFirstComponentAt = 6;
    constexpr std::size_t kComponentBytes = 3;
    constexpr std::size_t kSamplingAt = 1;
    constexpr int kSamplingShift = 4;
    constexpr std::uint8_t kSamplingMask = 0x0F;
    constexpr std::int64_t kBlockSide = 8;
    constexpr std::int64_t kCoefficientBytes = 64 * 2;
    // SOF2, SOF6, SOF10 and SOF14 are progressive.
    constexpr std::uint8_t kProgressiveMask = 0x03;
    // The low two bits tell the kinds apart: 0xC2 & 3 is 2 and progressive, 0xC0 & 3 is 0 and not.
    constexpr std::uint8_t kProgressiveBits = 0x02;
    JpegFrame frame;
    frame.found = true;
    frame.progressive = (marker & kProgressiveMask) == kProgressiveBits;
    // Too short to name its components: the frame counts as found, with no coefficient bytes.
    if (segment.size() <= kComponentsAt) {
        return frame;
    }
    // The declared count is cut to the components the segment really holds, so the loops below
    // stay inside it. The test above keeps the subtraction from wrapping.
    const std::size_t components = std::min<std::size_t>(
        segment[kComponentsAt], (segment.size() - kFirstComponentAt) / kComponentBytes);
    // Starting at 1 keeps the divisors below above zero, even with no components or with factors
    // of 0.
    std::int64_t maxH = 1;
    std::int64_t maxV = 1;
    for (std::size_t index = 0; index < components; ++index) {
        const std::uint8_t sampling =
            segment[kFirstComponentAt + index * kComponentBytes + kSamplingAt];
        // The high half of the byte is the horizontal factor and the low half the vertical: 0x21
        // is 2 across and 1 down.
        maxH = std::max<std::int64_t>(maxH, sampling >> kSamplingShift);
        maxV = std::max<std::int64_t>(maxV, sampling & kSamplingMask);
    }
    // An MCU is as wide as the largest factor in blocks. A width of 100 with a factor of 2 gives
    // (100 + 15) / 16 = 7 columns.
    const std::int64_t mcuColumns = (width + kBlockSide * maxH - 1) / (kBlockSide * maxH);
    const std::int64_t mcuRows = (height + kBlockSide * maxV - 1) / (kBlockSide * maxV);
    for (std::size_t index = 0; index < components; ++index) {
        const std::uint8_t sampling =
            segment[kFirstComponentAt + index * kComponentBytes + kSamplingAt];
        // For 100 x 100 pixels with factors 2x2, 1x1 and 1x1 there are 7 x 7 MCUs: 7 * 2 * 7 * 2 *
        // 128 = 25088 bytes for the first component and 6272 for each other, 37632 in all.
        frame.coefficientBytes += mcuColumns * (sampling >> kSamplingShift) * mcuRows *
                                  (sampling & kSamplingMask) * kCoefficientBytes;
    }
    return frame;
}

// Every segment in file order (JpegSegments), each scan with its data.
Verdict CheckJpeg(std::span<const std::uint8_t> bytes) {
    const std::optional<PictureFormat::PixelSize> size =
        PictureFormat::DeclaredSize(bytes, Kind::kJpeg);
    if (!size || PictureFormat::TooManyPixels(*size)) {
        return {};
    }
    const std::int64_t pixels = size->width * size->height;
    JpegFrame frame;
    JpegScanCoverage coverage;
    std::int64_t scans = 0;
    std::optional<Verdict> refused;
    // The callback returns whether to go on. File order matters: a scan is judged by the frame,
    // tables and restart interval that came before it.
    JpegSegments::Walk(bytes, true, [&](const JpegSegments::Segment& segment) {
        if (JpegSegments::IsStartOfFrame(segment.marker) && !frame.found) {
            frame = ReadFrame(segment.body, segment.marker, size->width, size->height);
            coverage.Frame(segment.marker, segment.body);
        } else if (segment.marker == JpegSegments::kHuffmanTables) {
            coverage.HuffmanTables(segment.body);
        } else if (segment.marker == JpegSegments::kRestartInterval) {
            coverage.RestartInterval(segment.body);
        }
        if (segment.marker != JpegSegments::kStartOfScan) {
            return true;
        }
        ++scans;
        // Scans are limited by number and by the pixels they cover together, so a larger picture
        // may have fewer: 40 scans of 1000000 pixels count as 40000000. Both tests precede the
        // coverage check, which spares the work on a scan already refused.
        if (scans > limits::kMaxJpegScans || scans * pixels > limits::kMaxJpegScanPixels) {
            // Here the verdict's number is the count of scans reached, not bytes.
            refused = Verdict{Limit::kScans, scans};
        } else if (!coverage.Scan(segment.body, segment.scanData)) {
            refused = Verdict{Limit::kDamaged, 0};
        }
        return !refused;
    });
    if (refused) {
        return *refused;
    }
    // One decoded picture and its copy; several scans keep every block's
    // coefficients until the last.
    const std::int64_t coefficients = frame.progressive || scans > 1 ? frame.coefficientBytes : 0;
    return MemoryVerdict(pixels * 2 * DecodeBounds::kBytesPerPixel8 + coefficients);
}

// ---- GIF ----

// The first image's LZW data, its codes counted without decoding them: each
// code stands for a string whose length the table keeps, so the pixels the
// data covers are known without a pixel written. The data must cover the
// whole frame (a decoder leaves the rest as background, or stops), may use
// only codes the table holds, and the frame must lie on a screen with an
// area; the minimum code size is 2 ... 8 bits. Counting stops once the
// frame is covered, so the work is bounded by the frame's pixels.
class GifCodes {
  public:
    // `at` is the position of the first sub-block's size byte, just after the minimum code size.
    GifCodes(std::span<const std::uint8_t> bytes, std::size_t at) : bytes_(bytes), at_(at) {}

    // Whether the codes cover `pixels`.
    bool Cover(int minimumBits, std::int64_t pixels) {
        constexpr int kLargestBits = 12;
        constexpr int kTableSize = 1 << kLargestBits;
        // With 2 minimum bits the pixel values are 0 to 3, clear is 4, end is 5, the first free
        // entry is 6, and codes start 3 bits wide.
        const int clear = 1 << minimumBits;
        const int end = clear + 1;
        // A clear code need not reset these: an entry is read only below `next`, and by then it
        // has been written again since the clear.
        std::vector<std::uint16_t> lengths(kTableSize, 1);
        int bits = minimumBits + 1;
        int next = clear + 2;
        int previousLength = 0;  // 0: no code since the last clear
        std::int64_t covered = 0;
        while (covered < pixels) {
            const std::optional<int> code = Code(bits);
            // Reaching the end code or the end of the data here means that pixels are still
            // uncovered.
            if (!code || *code == end) {
                return false;
            }
            if (*code == clear) {
                bits = minimumBits + 1;
                next = clear + 2;
                previousLength = 0;
                continue;
            }
            int length = 0;
            if (previousLength == 0) {
                // Right after a clear the table holds no strings, so only a plain pixel value can
                // come first.
                if (*code > clear) {
                    return false;
                }
                length = 1;
            } else if (*code < next) {
                length = *code < clear ? 1 : lengths[static_cast<std::size_t>(*code)];
            } else if (*code == next && next < kTableSize) {
                // The code may name the entry this very step adds: the previous string followed by
                // its own first pixel. With 2 minimum bits, the codes 1, 6, 7 after a clear have
                // lengths 1, 2 and 3, covering 6 pixels.
                length = previousLength + 1;
            } else {
                return false;
            }
            // Each code but the first after a clear adds an entry one pixel longer than the
            // previous string. A full table stays as it is until a clear. Lengths grow by one per
            // entry, so 4096 entries keep them far below the 16-bit cap.
            if (previousLength != 0 && next < kTableSize) {
                lengths[static_cast<std::size_t>(next++)] =
                    static_cast<std::uint16_t>(std::min(previousLength + 1, 0xFFFF));
                // Codes widen as soon as the next free entry no longer fits: when `next` reaches
                // 8, 3 bits become 4. At 12 bits the width stays.
                if (next == (1 << bits) && bits < kLargestBits) {
                    ++bits;
                }
            }
            // The last string may run past the frame; the surplus is accepted.
            covered += length;
            previousLength = length;
        }
        return true;
    }

  private:
    // The next code of `bits` bits, least significant first, across the
    // sub-blocks; nothing at their end.
    std::optional<int> Code(int bits) {
        // Fewer than 12 bits are held when a byte is added, so at most 19 are in use and 32
        // suffice.
        while (held_ < bits) {
            if (left_ == 0) {
                // A sub-block of size 0 ends the data. It is not consumed, so asking again gives
                // the same answer.
                if (at_ >= bytes_.size() || bytes_[at_] == 0) {
                    return std::nullopt;
                }
                left_ = bytes_[at_++];
            }
            if (at_ >= bytes_.size()) {
                return std::nullopt;
            }
            held_bits_ |= std::uint32_t{bytes_[at_++]} << held_;
            held_ += kBitsPerByte;
            --left_;
        }
        // The byte 0x8C read as 3-bit codes gives 4 first, then 17 & 7 = 1, with 2 bits kept for
        // the next code.
        const int code = static_cast<int>(held_bits_ & ((1u << bits) - 1));
        held_bits_ >>= bits;
        held_ -= bits;
        return code;
    }

    // Borrowed, so the file's bytes must outlive this object.
    std::span<const std::uint8_t> bytes_;
    // The next unread byte, either a sub-block's size or its data, depending on left_.
    std::size_t at_;
    std::size_t left_ = 0;  // bytes left in the current sub-block
    // The unread bits sit lowest, held_ of them, with zeros above, so a new byte can simply be
    // joined on top.
    std::uint32_t held_bits_ = 0;
    int held_ = 0;
};

Verdict CheckGif(std::span<const std::uint8_t> bytes) {
    using namespace gif_layout;
    constexpr int kSmallestCodeBits = 2;
    constexpr int kLargestCodeBits = 8;
    const Verdict damaged{Limit::kDamaged, 0};
    if (bytes.size() < kScreenEnd) {
        return damaged;
    }
    const std::int64_t screenWidth = little_endian::Read16(bytes, kScreenWidthAt);
    const std::int64_t screenHeight = little_endian::Read16(bytes, kScreenHeightAt);
    if (screenWidth == 0 || screenHeight == 0) {
        return damaged;
    }
    // This may land beyond the end in a short file, so each step below tests the position before
    // it reads.
    std::size_t at = kScreenEnd + ColourTableBytes(bytes[kFlagsAt]);
    // Extensions up to the first image, each a label and sub-blocks.
    while (at < bytes.size() && bytes[at] == kExtension) {
        // Steps over the introducer and label, then each sub-block with its size byte, then the
        // closing zero. A block of size 4 takes 2 + 5 + 1 = 8 bytes in all.
        at += 2;
        while (at < bytes.size() && bytes[at] != 0) {
            at += std::size_t{bytes[at]} + 1;
        }
        ++at;
    }
    // Asks for the whole descriptor and at least one byte after it. The position is tested first
    // so that the subtraction cannot wrap.
    if (at >= bytes.size() || bytes[at] != kImage || bytes.size() - at - 1 < kDescriptorSize + 1) {
        return damaged;
    }
    const std::span<const std::uint8_t> descriptor = bytes.subspan(at + 1, kDescriptorSize);
    const std::int64_t left = little_endian::Read16(descriptor, kLeftAt);
    const std::int64_t top = little_endian::Read16(descriptor, kTopAt);
    const std::int64_t width = little_endian::Read16(descriptor, kWidthAt);
    const std::int64_t height = little_endian::Read16(descriptor, kHeightAt);
    // The 16-bit fields were widened to 64 bits, so these sums cannot wrap round and appear to
    // fit.
    if (width == 0 || height == 0 || left + width > screenWidth || top + height > screenHeight) {
        return damaged;
    }
    at += 1 + kDescriptorSize + ColourTableBytes(descriptor[kImageFlagsAt]);
    if (at >= bytes.size()) {
        return damaged;
    }
    const int minimumBits = bytes[at];
    // These bounds also keep the shifts and table indexes valid: 8 bits put clear at 256 and start
    // with 9-bit codes, within the table's 12.
    if (minimumBits < kSmallestCodeBits || minimumBits > kLargestCodeBits) {
        return damaged;
    }
    // Only the first image is counted, its sub-blocks starting right after the minimum code size.
    return GifCodes(bytes, at + 1).Cover(minimumBits, width * height) ? Verdict{} : damaged;
}

}  // namespace

DecodeBounds::Verdict DecodeBounds::Check(std::span<const std::uint8_t> bytes,
                                          PictureFormat::Kind kind) {
    switch (kind) {
        case Kind::kPng:
            return CheckPng(bytes);
        case Kind::kJpeg:
            return CheckJpeg(bytes);
        case Kind::kGif:
            return CheckGif(bytes);
        // Other formats have no check here and get the verdict without objection.
        default:
            return {};
    }
}

}  // namespace relcam
