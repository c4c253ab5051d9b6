#include "pictureio/DecodeBounds.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "pictureio/InflatedSize.h"

namespace relcam {

namespace {

using Kind = PictureFormat::Kind;
using Limit = DecodeBounds::Limit;
using Verdict = DecodeBounds::Verdict;

constexpr int kBitsPerByte = 8;

std::uint32_t Big32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << kBitsPerByte) | bytes[at + 3];
}

std::size_t Big16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::size_t{bytes[at]} << kBitsPerByte) | bytes[at + 1];
}

Verdict MemoryVerdict(std::int64_t bytes) {
    return bytes > limits::kMaxDecodeBytes ? Verdict{Limit::kMemory, bytes} : Verdict{};
}

// ---- PNG ----

// The bytes a PNG's filtered rows take, each row one filter byte and its
// samples packed; interlaced (Adam7), seven passes of smaller pictures.
std::int64_t PngRowBytes(std::int64_t width, std::int64_t height, int bitsPerPixel,
                         bool interlaced) {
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
    constexpr std::array<Pass, 1> kWhole{{{0, 0, 1, 1}}};
    const std::span<const Pass> passes = interlaced ? std::span<const Pass>(kAdam7) : kWhole;
    std::int64_t total = 0;
    for (const Pass& pass : passes) {
        const std::int64_t columns =
            width > pass.x0 ? (width - pass.x0 + pass.dx - 1) / pass.dx : 0;
        const std::int64_t rows = height > pass.y0 ? (height - pass.y0 + pass.dy - 1) / pass.dy : 0;
        if (columns > 0 && rows > 0) {
            total += rows * (1 + (columns * bitsPerPixel + kBitsPerByte - 1) / kBitsPerByte);
        }
    }
    return total;
}

// The zlib stream of a zTXt, iTXt (when compressed) or iCCP chunk's data,
// after its keyword or profile name; nothing when the chunk holds none.
std::optional<std::span<const std::uint8_t>> MetadataStream(std::string_view type,
                                                            std::span<const std::uint8_t> data) {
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
    return data.subspan(*translatedEnd + 1);
}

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
    std::vector<std::span<const std::uint8_t>> imageData;
    std::int64_t metadataLeft = limits::kMaxPngMetadataBytes;
    std::optional<std::span<const std::uint8_t>> header;
    for (std::size_t at = kSignatureSize; bytes.size() - at >= kChunkOverhead;) {
        const std::size_t length = Big32(bytes, at);
        if (length > bytes.size() - at - kChunkOverhead) {
            break;
        }
        const std::string_view type(reinterpret_cast<const char*>(bytes.data() + at + kTypeAt), 4);
        const std::span<const std::uint8_t> data = bytes.subspan(at + kDataAt, length);
        if (type == "IHDR" && !header && length >= kHeaderBytes) {
            header = data;
        } else if (type == "IDAT") {
            imageData.push_back(data);
        } else if (type == "zTXt" || type == "iTXt" || type == "iCCP") {
            if (const auto stream = MetadataStream(type, data)) {
                const InflatedSize::Count count = InflatedSize::Of(*stream, metadataLeft);
                if (count.status == InflatedSize::Status::kBeyondCap) {
                    return {Limit::kMetadata, 0};
                }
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
    if (colour >= kSamples.size() || kSamples[colour] == 0 || depth == 0 || depth > kWideDepth) {
        return {Limit::kDamaged, 0};
    }
    const std::int64_t pixels = size->width * size->height;
    const std::int64_t bytesPerPixel =
        depth == kWideDepth ? DecodeBounds::kBytesPerPixel16 : DecodeBounds::kBytesPerPixel8;
    if (const Verdict memory =
            MemoryVerdict(pixels * (bytesPerPixel + DecodeBounds::kBytesPerPixel8));
        memory.limit != Limit::kNone) {
        return memory;
    }
    const std::int64_t needed = PngRowBytes(size->width, size->height, kSamples[colour] * depth,
                                            (*header)[kInterlaceAt] != 0);
    const InflatedSize::Count count = InflatedSize::Of(imageData, needed);
    if (count.status == InflatedSize::Status::kBeyondCap) {
        return {Limit::kImageData, needed};
    }
    if (count.status != InflatedSize::Status::kComplete || count.bytes < needed) {
        return {Limit::kDamaged, 0};
    }
    return {};
}

// ---- JPEG ----

constexpr std::uint8_t kMarker = 0xFF;

struct JpegFrame {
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
    constexpr std::uint8_t kProgressiveBits = 0x02;
    JpegFrame frame;
    frame.found = true;
    frame.progressive = (marker & kProgressiveMask) == kProgressiveBits;
    if (segment.size() <= kComponentsAt) {
        return frame;
    }
    const std::size_t components = std::min<std::size_t>(
        segment[kComponentsAt], (segment.size() - kFirstComponentAt) / kComponentBytes);
    std::int64_t maxH = 1;
    std::int64_t maxV = 1;
    for (std::size_t index = 0; index < components; ++index) {
        const std::uint8_t sampling =
            segment[kFirstComponentAt + index * kComponentBytes + kSamplingAt];
        maxH = std::max<std::int64_t>(maxH, sampling >> kSamplingShift);
        maxV = std::max<std::int64_t>(maxV, sampling & kSamplingMask);
    }
    const std::int64_t mcuColumns = (width + kBlockSide * maxH - 1) / (kBlockSide * maxH);
    const std::int64_t mcuRows = (height + kBlockSide * maxV - 1) / (kBlockSide * maxV);
    for (std::size_t index = 0; index < components; ++index) {
        const std::uint8_t sampling =
            segment[kFirstComponentAt + index * kComponentBytes + kSamplingAt];
        frame.coefficientBytes += mcuColumns * (sampling >> kSamplingShift) * mcuRows *
                                  (sampling & kSamplingMask) * kCoefficientBytes;
    }
    return frame;
}

// Segments by their lengths; after each start of scan the entropy-coded
// data up to the next marker that is neither a stuffed 00 nor a restart.
Verdict CheckJpeg(std::span<const std::uint8_t> bytes) {
    constexpr std::uint8_t kStartOfScan = 0xDA;
    constexpr std::uint8_t kEndOfImage = 0xD9;
    constexpr std::uint8_t kFirstRestart = 0xD0;
    constexpr std::uint8_t kLastRestart = 0xD7;
    constexpr std::uint8_t kTemporary = 0x01;
    constexpr std::uint8_t kFirstStartOfFrame = 0xC0;
    constexpr std::uint8_t kLastStartOfFrame = 0xCF;
    constexpr std::uint8_t kHuffmanTables = 0xC4;
    constexpr std::uint8_t kExtension = 0xC8;
    constexpr std::uint8_t kArithmeticConditioning = 0xCC;
    constexpr std::size_t kLengthSize = 2;
    const std::optional<PictureFormat::PixelSize> size =
        PictureFormat::DeclaredSize(bytes, Kind::kJpeg);
    if (!size || PictureFormat::TooManyPixels(*size)) {
        return {};
    }
    const std::int64_t pixels = size->width * size->height;
    JpegFrame frame;
    std::int64_t scans = 0;
    const std::size_t end = bytes.size();
    std::size_t at = 2;
    while (at < end) {
        if (bytes[at] != kMarker) {
            break;
        }
        while (at < end && bytes[at] == kMarker) {
            ++at;
        }
        if (at == end) {
            break;
        }
        const std::uint8_t marker = bytes[at++];
        if (marker == kTemporary || (marker >= kFirstRestart && marker <= kLastRestart)) {
            continue;
        }
        if (marker == kEndOfImage || end - at < kLengthSize) {
            break;
        }
        const std::size_t length = Big16(bytes, at);
        if (length < kLengthSize || length > end - at) {
            break;
        }
        const bool startOfFrame = marker >= kFirstStartOfFrame && marker <= kLastStartOfFrame &&
                                  marker != kHuffmanTables && marker != kExtension &&
                                  marker != kArithmeticConditioning;
        if (startOfFrame && !frame.found) {
            frame = ReadFrame(bytes.subspan(at, length), marker, size->width, size->height);
        }
        at += length;
        if (marker != kStartOfScan) {
            continue;
        }
        ++scans;
        if (scans > limits::kMaxJpegScans || scans * pixels > limits::kMaxJpegScanPixels) {
            return {Limit::kScans, scans};
        }
        // The entropy-coded data: FF 00 is a stuffed FF, FF D0 ... D7 a
        // restart; any other marker ends it.
        for (; at + 1 < end; ++at) {
            const std::uint8_t next = bytes[at + 1];
            if (bytes[at] == kMarker && next != 0 &&
                !(next >= kFirstRestart && next <= kLastRestart)) {
                break;
            }
        }
    }
    // One decoded picture and its copy; several scans keep every block's
    // coefficients until the last.
    const std::int64_t coefficients = frame.progressive || scans > 1 ? frame.coefficientBytes : 0;
    return MemoryVerdict(pixels * 2 * DecodeBounds::kBytesPerPixel8 + coefficients);
}

}  // namespace

DecodeBounds::Verdict DecodeBounds::Check(std::span<const std::uint8_t> bytes,
                                          PictureFormat::Kind kind) {
    switch (kind) {
        case Kind::kPng:
            return CheckPng(bytes);
        case Kind::kJpeg:
            return CheckJpeg(bytes);
        default:
            return {};
    }
}

}  // namespace relcam
