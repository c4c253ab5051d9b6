#include "pictureio/PictureFormat.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>

#include "pictureio/BigEndian.h"
#include "pictureio/GifLayout.h"
#include "pictureio/JpegSegments.h"
#include "pictureio/LittleEndian.h"

namespace relcam {

namespace {

using Kind = PictureFormat::Kind;
using little_endian::Read16;
using little_endian::Read32;
using little_endian::ReadI32;

bool StartsWith(std::span<const std::uint8_t> bytes, std::string_view signature) {
    return bytes.size() >= signature.size() &&
           std::equal(signature.begin(), signature.end(), bytes.begin(),
                      [](char expected, std::uint8_t actual) {
                          return static_cast<std::uint8_t>(expected) == actual;
                      });
}

// The white space QByteArray::trimmed() and XML skip before a document.
bool IsSpace(std::uint8_t byte) {
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' ||
           byte == '\r';
}

bool LooksLikeXml(std::span<const std::uint8_t> bytes) {
    constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
    if (StartsWith(bytes, kUtf8ByteOrderMark)) {
        bytes = bytes.subspan(kUtf8ByteOrderMark.size());
    }
    const auto first = std::find_if_not(bytes.begin(), bytes.end(), IsSpace);
    return first != bytes.end() && *first == '<';
}

// BMP: the file header (14 bytes: "BM", file size, reserved, offset of the
// pixels) and the size of the info header that follows.
constexpr std::size_t kBmpPixelOffsetAt = 10;
constexpr std::size_t kBmpHeaderSizeAt = 14;
constexpr std::size_t kBmpWidthAt = 18;
constexpr std::size_t kBmpHeightAt = 22;

// The image library stops reading an uncompressed BMP at the end of the
// file and leaves the rows it did not reach as they were, so the file must
// hold the pixel data its header declares:
//   offset of the pixels + rows * stride, stride = ceil(width * bits / 32) * 4
// bytes, or, for run-length encoded pixels, + the declared image size.
bool BmpHoldsItsPixels(std::span<const std::uint8_t> bytes) {
    constexpr std::uint32_t kCoreHeaderSize = 12;  // 16-bit width and height
    constexpr std::size_t kCoreHeaderEnd = 26;
    constexpr std::size_t kCoreWidthAt = 18;
    constexpr std::size_t kCoreHeightAt = 20;
    constexpr std::size_t kCoreBitsAt = 24;
    constexpr std::uint32_t kInfoHeaderSize = 40;
    constexpr std::size_t kInfoFieldsEnd = 38;
    constexpr std::size_t kInfoBitsAt = 28;
    constexpr std::size_t kCompressionAt = 30;
    constexpr std::size_t kImageSizeAt = 34;
    constexpr std::uint32_t kRle8 = 1;
    constexpr std::uint32_t kRle4 = 2;
    constexpr std::int64_t kStrideBits = 32;
    constexpr std::int64_t kStrideBytes = 4;
    if (bytes.size() < kBmpHeaderSizeAt + sizeof(std::uint32_t)) {
        return false;
    }
    const std::int64_t pixelOffset = Read32(bytes, kBmpPixelOffsetAt);
    const std::uint32_t headerSize = Read32(bytes, kBmpHeaderSizeAt);
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::int64_t bits = 0;
    std::uint32_t compression = 0;
    std::int64_t declaredImageSize = 0;
    if (headerSize == kCoreHeaderSize && bytes.size() >= kCoreHeaderEnd) {
        width = Read16(bytes, kCoreWidthAt);
        height = Read16(bytes, kCoreHeightAt);
        bits = Read16(bytes, kCoreBitsAt);
    } else if (headerSize >= kInfoHeaderSize && bytes.size() >= kInfoFieldsEnd) {
        width = ReadI32(bytes, kBmpWidthAt);
        height = ReadI32(bytes, kBmpHeightAt);
        bits = Read16(bytes, kInfoBitsAt);
        compression = Read32(bytes, kCompressionAt);
        declaredImageSize = Read32(bytes, kImageSizeAt);
    } else {
        return false;
    }
    // Hostile headers may declare any width and height: nothing below may
    // overflow. width * bits < 2^31 * 2^16 and the stride < 2^46 fit 64
    // bits; rows * stride may not, so the rows are compared with what the
    // file holds after the offset, divided by the stride.
    const std::int64_t available = static_cast<std::int64_t>(bytes.size()) - pixelOffset;
    if (width < 0 || available < 0) {
        return false;
    }
    if (compression == kRle8 || compression == kRle4) {
        return declaredImageSize <= available;
    }
    const std::int64_t rows = std::abs(height);
    const std::int64_t stride = (width * bits + kStrideBits - 1) / kStrideBits * kStrideBytes;
    return stride == 0 || rows <= available / stride;
}

// The GIF decoder draws what it has of a cut-off picture over the
// background, so the file's block structure is walked first: header,
// logical screen, colour table, then extension and image blocks (each a
// chain of length-prefixed sub-blocks ending in a 0 length) up to the
// trailer byte 0x3B.
bool GifIsComplete(std::span<const std::uint8_t> bytes) {
    using namespace gif_layout;
    const std::size_t size = bytes.size();
    if (size < kScreenEnd) {
        return false;
    }
    std::size_t at = kScreenEnd + ColourTableBytes(bytes[kFlagsAt]);
    auto skipSubBlocks = [&bytes, &at, size] {
        while (at < size) {
            const std::size_t length = bytes[at++];
            if (length == 0) {
                return true;
            }
            at += length;
        }
        return false;
    };
    while (at < size) {
        const std::uint8_t block = bytes[at++];
        if (block == kTrailer) {
            return true;
        }
        if (block == kExtension) {
            ++at;  // label
        } else if (block == kImage) {
            if (at + kDescriptorSize > size) {
                return false;
            }
            at += kDescriptorSize + ColourTableBytes(bytes[at + kImageFlagsAt]);
            ++at;  // LZW minimum code size
        } else {
            return false;
        }
        if (!skipSubBlocks()) {
            return false;
        }
    }
    return false;
}

// PNG: the signature, then chunks of a 4-byte length, a 4-byte type, the
// data and a 4-byte CRC, up to the IEND chunk. The image library decodes
// what it has of a file cut off after its image data and leaves the rest of
// the picture undefined, so the chunks are walked to IEND first, each
// length bounded by the file.
bool PngIsComplete(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kSignatureSize = 8;
    constexpr std::size_t kLengthAndTypeSize = 8;
    constexpr std::size_t kCrcSize = 4;
    constexpr std::size_t kTypeAt = 4;
    constexpr std::string_view kEnd = "IEND";
    const std::size_t size = bytes.size();
    std::size_t at = kSignatureSize;
    while (at <= size && size - at >= kLengthAndTypeSize + kCrcSize) {
        const std::size_t length = big_endian::Read32(bytes, at);
        if (length > size - at - kLengthAndTypeSize - kCrcSize) {
            return false;
        }
        if (StartsWith(bytes.subspan(at + kTypeAt), kEnd)) {
            return true;
        }
        at += kLengthAndTypeSize + length + kCrcSize;
    }
    return false;
}

// JPEG: the start-of-image marker FF D8, then segments, each a marker FF xx
// (after any number of FF fill bytes) and, unless it stands alone, a 2-byte
// big-endian length that counts itself. The first start of scan (FF DA)
// begins the entropy-coded data, in which FF is followed by 00 or a restart
// marker, so the end-of-image marker FF D9 after it is unambiguous; the
// segments before it (an EXIF thumbnail with its own markers among them)
// are skipped by their lengths.
constexpr std::uint8_t kJpegMarker = 0xFF;
constexpr std::uint8_t kJpegEndOfImage = 0xD9;

struct JpegLayout {
    std::optional<PictureFormat::PixelSize> frameSize;  // of the first start of frame
    std::optional<std::size_t> scanAt;                  // where the first scan's data begins
};

JpegLayout WalkJpeg(std::span<const std::uint8_t> bytes) {
    // After the length: the precision, then height and width, 16 bits each.
    constexpr std::size_t kFrameHeightAt = 1;
    constexpr std::size_t kFrameWidthAt = 3;
    constexpr std::size_t kFrameFieldsEnd = 5;
    JpegLayout layout;
    JpegSegments::Walk(bytes, false, [&layout](const JpegSegments::Segment& segment) {
        if (JpegSegments::IsStartOfFrame(segment.marker) && !layout.frameSize &&
            segment.body.size() >= kFrameFieldsEnd) {
            layout.frameSize =
                PictureFormat::PixelSize{big_endian::Read16(segment.body, kFrameWidthAt),
                                         big_endian::Read16(segment.body, kFrameHeightAt)};
        }
        if (segment.marker == JpegSegments::kStartOfScan) {
            layout.scanAt = segment.end;
        }
        return true;
    });
    return layout;
}

bool JpegIsComplete(std::span<const std::uint8_t> bytes) {
    const std::optional<std::size_t> scanAt = WalkJpeg(bytes).scanAt;
    if (!scanAt) {
        return false;
    }
    // Searched from the end, where the marker normally is.
    for (std::size_t end = bytes.size(); end >= *scanAt + 2; --end) {
        if (bytes[end - 2] == kJpegMarker && bytes[end - 1] == kJpegEndOfImage) {
            return true;
        }
    }
    return false;
}

}  // namespace

PictureFormat::Kind PictureFormat::Recognise(std::span<const std::uint8_t> bytes) {
    using namespace std::string_view_literals;
    if (StartsWith(bytes, "\x89PNG\r\n\x1A\n"sv)) {
        return Kind::kPng;
    }
    if (StartsWith(bytes, "\xFF\xD8"sv)) {
        return Kind::kJpeg;
    }
    if (StartsWith(bytes, "BM"sv)) {
        return Kind::kBmp;
    }
    if (StartsWith(bytes, "GIF87a"sv) || StartsWith(bytes, "GIF89a"sv)) {
        return Kind::kGif;
    }
    return LooksLikeXml(bytes) ? Kind::kSvg : Kind::kUnknown;
}

std::string_view PictureFormat::OtherFormatName(std::span<const std::uint8_t> bytes) {
    using namespace std::string_view_literals;
    struct Signature {
        std::size_t at;
        std::string_view bytes;
        std::string_view name;
    };
    static constexpr std::array kSignatures{
        Signature{0, "II*\0"sv, "TIFF"sv},         Signature{0, "MM\0*"sv, "TIFF"sv},
        Signature{8, "WEBP"sv, "WEBP"sv},          Signature{0, "\0\0\1\0"sv, "ICO"sv},
        Signature{0, "\0\0\2\0"sv, "CUR"sv},       Signature{4, "ftypheic"sv, "HEIC"sv},
        Signature{4, "ftypmif1"sv, "HEIF"sv},      Signature{4, "ftypavif"sv, "AVIF"sv},
        Signature{0, "\xFF\x0A"sv, "JPEG XL"sv},   Signature{4, "JXL \r\n"sv, "JPEG XL"sv},
        Signature{4, "jP  \r\n"sv, "JPEG 2000"sv}, Signature{0, "8BPS"sv, "PSD"sv},
        Signature{0, "icns"sv, "ICNS"sv},          Signature{0, "/* XPM */"sv, "XPM"sv},
        Signature{0, "%PDF"sv, "PDF"sv},
    };
    for (const Signature& signature : kSignatures) {
        if (bytes.size() > signature.at &&
            StartsWith(bytes.subspan(signature.at), signature.bytes)) {
            return signature.name;
        }
    }
    // Netpbm: P1 ... P6 and white space.
    constexpr std::size_t kNetpbmSignature = 3;
    if (bytes.size() >= kNetpbmSignature && bytes[0] == 'P' && bytes[1] >= '1' && bytes[1] <= '6' &&
        IsSpace(bytes[2])) {
        return "PNM"sv;
    }
    return {};
}

bool PictureFormat::IsWideText(std::span<const std::uint8_t> bytes) {
    using namespace std::string_view_literals;
    for (const std::string_view start : {"\xFF\xFE"sv, "\xFE\xFF"sv, "<\0"sv, "\0<"sv}) {
        if (StartsWith(bytes, start)) {
            return true;
        }
    }
    return false;
}

std::optional<PictureFormat::PixelSize> PictureFormat::DeclaredSize(
    std::span<const std::uint8_t> bytes, Kind kind) {
    constexpr std::uint32_t kBmpInfoHeaderSize = 40;  // the smallest with 32-bit sizes
    constexpr std::size_t kGifWidthAt = 6;
    constexpr std::size_t kGifHeightAt = 8;
    constexpr std::size_t kPngWidthAt = 16;  // in the IHDR chunk
    constexpr std::size_t kPngHeightAt = 20;
    constexpr std::size_t kSizeFieldsBytes = 8;
    std::int64_t width = -1;
    std::int64_t height = -1;
    if (kind == Kind::kBmp && bytes.size() >= kBmpWidthAt + kSizeFieldsBytes &&
        Read32(bytes, kBmpHeaderSizeAt) >= kBmpInfoHeaderSize) {
        width = ReadI32(bytes, kBmpWidthAt);
        height = std::abs(std::int64_t{ReadI32(bytes, kBmpHeightAt)});
    } else if (kind == Kind::kGif && bytes.size() >= kGifWidthAt + sizeof(std::uint32_t)) {
        width = Read16(bytes, kGifWidthAt);
        height = Read16(bytes, kGifHeightAt);
    } else if (kind == Kind::kPng && bytes.size() >= kPngWidthAt + kSizeFieldsBytes) {
        width = big_endian::Read32(bytes, kPngWidthAt);
        height = big_endian::Read32(bytes, kPngHeightAt);
    } else if (kind == Kind::kJpeg) {
        if (const std::optional<PixelSize> frame = WalkJpeg(bytes).frameSize) {
            width = frame->width;
            height = frame->height;
        }
    }
    if (width < 0 || height < 0) {
        return std::nullopt;
    }
    constexpr std::int64_t kLargest = std::numeric_limits<int>::max();
    return PixelSize{std::min(width, kLargest), std::min(height, kLargest)};
}

bool PictureFormat::HoldsWholePicture(std::span<const std::uint8_t> bytes, Kind kind) {
    switch (kind) {
        case Kind::kBmp:
            return BmpHoldsItsPixels(bytes);
        case Kind::kGif:
            return GifIsComplete(bytes);
        case Kind::kPng:
            return PngIsComplete(bytes);
        case Kind::kJpeg:
            return JpegIsComplete(bytes);
        default:
            return true;
    }
}

}  // namespace relcam
