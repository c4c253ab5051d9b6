// The checks on a user's picture that need no decoder: the format by
// content, the size a header declares and whether the file holds the whole
// picture. The loader's tests (PictureFileTest) cover them on real files.

#include "pictureio/PictureFormat.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "imaging/Raster.h"
#include "pictureio/BmpFile.h"
#include "pictureio/LittleEndian.h"

namespace {

using relcam::PictureFormat;
using Kind = PictureFormat::Kind;

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// A GIF of one 1 x 1 image: header, logical screen without colour table,
// image descriptor, LZW code size, one data sub-block, terminator, trailer.
std::vector<std::uint8_t> TinyGif(std::uint16_t width, std::uint16_t height) {
    using namespace std::string_view_literals;
    std::vector<std::uint8_t> gif = Bytes("GIF89a"sv);
    relcam::little_endian::Append16(gif, width);
    relcam::little_endian::Append16(gif, height);
    for (const std::uint8_t byte : Bytes("\0\0\0"                      // flags, background, aspect
                                         "\x2C\0\0\0\0\x01\0\x01\0\0"  // image 1 x 1
                                         "\x02\x02\x44\x01\0"          // LZW data
                                         "\x3B"sv)) {
        gif.push_back(byte);
    }
    return gif;
}

struct RecogniseCase {
    std::string name;
    std::string bytes;
    Kind kind;
};

class RecogniseTest : public testing::TestWithParam<RecogniseCase> {};

TEST_P(RecogniseTest, TellsTheFormatByContent) {
    EXPECT_EQ(PictureFormat::Recognise(Bytes(GetParam().bytes)), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(
    Signatures, RecogniseTest,
    testing::Values(RecogniseCase{"png", std::string("\x89PNG\r\n\x1A\n\0\0", 10), Kind::kPng},
                    RecogniseCase{"png_signature_cut", "\x89PNG\r\n\x1A", Kind::kUnknown},
                    RecogniseCase{"jpeg", "\xFF\xD8\xFF\xE0", Kind::kJpeg},
                    RecogniseCase{"bmp", "BM", Kind::kBmp},
                    RecogniseCase{"gif87a", "GIF87a", Kind::kGif},
                    RecogniseCase{"gif89a", "GIF89a", Kind::kGif},
                    RecogniseCase{"gif_version_unknown", "GIF90a", Kind::kUnknown},
                    RecogniseCase{"svg", "<svg/>", Kind::kSvg},
                    RecogniseCase{"xml_after_white_space", " \t\r\n<?xml version='1.0'?>",
                                  Kind::kSvg},
                    RecogniseCase{"xml_after_byte_order_mark", "\xEF\xBB\xBF <svg/>", Kind::kSvg},
                    RecogniseCase{"text_before_the_tag", "abc<svg/>", Kind::kUnknown},
                    RecogniseCase{"compressed_drawing", "\x1F\x8B\x08\x00", Kind::kUnknown},
                    RecogniseCase{"white_space_only", " \n", Kind::kUnknown},
                    RecogniseCase{"empty", "", Kind::kUnknown}),
    [](const testing::TestParamInfo<RecogniseCase>& info) { return info.param.name; });

TEST(PictureFormatTest, ReadsTheDeclaredSizeOfEachHeader) {
    std::vector<std::uint8_t> bmp = relcam::BmpFile::Encode(relcam::Raster(3, 2));
    relcam::little_endian::WriteI32(bmp, 22, -100000);  // top-down, 100000 rows
    relcam::little_endian::WriteI32(bmp, 18, 100000);
    const auto bmpSize = PictureFormat::DeclaredSize(bmp, Kind::kBmp);
    ASSERT_TRUE(bmpSize.has_value());
    EXPECT_EQ(bmpSize->width, 100000);
    EXPECT_EQ(bmpSize->height, 100000);
    EXPECT_TRUE(PictureFormat::TooManyPixels(*bmpSize));

    const auto gifSize = PictureFormat::DeclaredSize(TinyGif(65535, 7), Kind::kGif);
    ASSERT_TRUE(gifSize.has_value());
    EXPECT_EQ(gifSize->width, 65535);
    EXPECT_EQ(gifSize->height, 7);
    EXPECT_FALSE(PictureFormat::TooManyPixels(*gifSize));

    // IHDR sizes are big-endian and may exceed an int: clamped, so that the
    // product of the two still fits 64 bits.
    std::vector<std::uint8_t> png = Bytes(std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16));
    for (const std::uint8_t byte : {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x02}) {
        png.push_back(byte);
    }
    const auto pngSize = PictureFormat::DeclaredSize(png, Kind::kPng);
    ASSERT_TRUE(pngSize.has_value());
    EXPECT_EQ(pngSize->width, std::numeric_limits<int>::max());
    EXPECT_EQ(pngSize->height, 0x0102);
    EXPECT_TRUE(PictureFormat::TooManyPixels(*pngSize));

    png.pop_back();
    EXPECT_FALSE(PictureFormat::DeclaredSize(png, Kind::kPng).has_value());
    relcam::little_endian::WriteI32(bmp, 18, -1);
    EXPECT_FALSE(PictureFormat::DeclaredSize(bmp, Kind::kBmp).has_value());
    EXPECT_FALSE(PictureFormat::DeclaredSize(Bytes("<svg/>"), Kind::kSvg).has_value());
}

// The pieces of small files, each kept to the bytes the walks read.
std::vector<std::uint8_t> Join(std::initializer_list<std::string_view> parts) {
    std::vector<std::uint8_t> bytes;
    for (const std::string_view part : parts) {
        bytes.insert(bytes.end(), part.begin(), part.end());
    }
    return bytes;
}

using namespace std::string_view_literals;

// PNG chunks: big-endian length, type, data, CRC (not checked here).
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n"sv;
constexpr std::string_view kPngHeader = "\0\0\0\x0DIHDR\0\0\0\x01\0\0\0\x01\x08\x02\0\0\0CRC!"sv;
constexpr std::string_view kPngData = "\0\0\0\x04IDATdataCRC!"sv;
constexpr std::string_view kPngEnd = "\0\0\0\0IENDCRC!"sv;

// JPEG segments: an EXIF block holding a thumbnail with its own start and
// end of image, the frame (2 x 3: height 3, width 2), the scan header, the
// entropy-coded data (FF 00 is a stuffed byte), the end of image.
constexpr std::string_view kJpegStart = "\xFF\xD8"sv;
constexpr std::string_view kJpegExif = "\xFF\xE1\0\x08\xFF\xD8\xFF\xD9\0\0"sv;
constexpr std::string_view kJpegFrame = "\xFF\xC0\0\x0B\x08\0\x03\0\x02\x01\x01\x11\0"sv;
constexpr std::string_view kJpegScan = "\xFF\xDA\0\x08\x01\x01\0\0\x3F\0"sv;
constexpr std::string_view kJpegData = "\x12\xFF\0\x34"sv;
constexpr std::string_view kJpegEnd = "\xFF\xD9"sv;

struct WholePictureCase {
    std::string name;
    std::vector<std::uint8_t> bytes;
    Kind kind;
    bool whole;
};

class WholePictureTest : public testing::TestWithParam<WholePictureCase> {};

TEST_P(WholePictureTest, TellsWhetherTheFileHoldsTheWholePicture) {
    EXPECT_EQ(PictureFormat::HoldsWholePicture(GetParam().bytes, GetParam().kind),
              GetParam().whole);
}

std::vector<WholePictureCase> WholePictureCases() {
    std::vector<std::uint8_t> bmp = relcam::BmpFile::Encode(relcam::Raster(3, 2));
    std::vector<std::uint8_t> bmpShort = bmp;
    bmpShort.pop_back();
    std::vector<std::uint8_t> gifShort = TinyGif(1, 1);
    gifShort.pop_back();  // the trailer
    std::vector<std::uint8_t> gifOverlong = TinyGif(1, 1);
    gifOverlong[gifOverlong.size() - 5] = 0x7F;  // a data sub-block beyond the end
    std::vector<std::uint8_t> pngEndCut = Join({kPngSignature, kPngHeader, kPngData, kPngEnd});
    pngEndCut.pop_back();
    // Headers whose stride times rows exceeds 64 bits, with or without a
    // negative width: refused without signed overflow.
    std::vector<std::uint8_t> bmpHugeRows = bmp;
    relcam::little_endian::WriteI32(bmpHugeRows, 18, 0x7FFFFFFF);
    relcam::little_endian::WriteI32(bmpHugeRows, 22, -0x7FFFFFFF);
    relcam::little_endian::Write16(bmpHugeRows, 28, 0xFFFF);
    std::vector<std::uint8_t> bmpNegativeWidth = bmpHugeRows;
    relcam::little_endian::WriteI32(bmpNegativeWidth, 18, -0x7FFFFFFF);
    std::vector<std::uint8_t> bmpOffsetBeyond = bmp;
    relcam::little_endian::Write32(bmpOffsetBeyond, 10, 0xFFFFFFF0);
    return {
        {"bmp_whole", bmp, Kind::kBmp, true},
        {"bmp_short_of_its_rows", bmpShort, Kind::kBmp, false},
        {"bmp_rows_times_stride_beyond_64_bits", bmpHugeRows, Kind::kBmp, false},
        {"bmp_negative_width", bmpNegativeWidth, Kind::kBmp, false},
        {"bmp_pixels_after_the_end", bmpOffsetBeyond, Kind::kBmp, false},
        {"gif_whole", TinyGif(1, 1), Kind::kGif, true},
        {"gif_without_trailer", gifShort, Kind::kGif, false},
        {"gif_sub_block_beyond_the_end", gifOverlong, Kind::kGif, false},
        {"png_whole", Join({kPngSignature, kPngHeader, kPngData, kPngEnd}), Kind::kPng, true},
        {"png_cut_before_iend", Join({kPngSignature, kPngHeader, kPngData}), Kind::kPng, false},
        {"png_iend_without_crc", pngEndCut, Kind::kPng, false},
        // "IEND" inside the image data is data: chunks are found by length.
        {"png_iend_only_inside_data",
         Join({kPngSignature, kPngHeader, "\0\0\0\x0CIDATxxxx\0\0\0\0IENDCRC!"sv}), Kind::kPng,
         false},
        {"png_length_beyond_the_file",
         Join({kPngSignature, kPngHeader, "\xFF\xFF\xFF\xF0IDAT"sv, kPngEnd}), Kind::kPng, false},
        {"png_signature_only", Join({kPngSignature}), Kind::kPng, false},
        {"jpeg_whole", Join({kJpegStart, kJpegExif, kJpegFrame, kJpegScan, kJpegData, kJpegEnd}),
         Kind::kJpeg, true},
        {"jpeg_fill_bytes_before_a_marker",
         Join({kJpegStart, "\xFF\xFF"sv, kJpegFrame, kJpegScan, kJpegData, kJpegEnd}), Kind::kJpeg,
         true},
        {"jpeg_cut_in_the_scan", Join({kJpegStart, kJpegExif, kJpegFrame, kJpegScan, kJpegData}),
         Kind::kJpeg, false},
        // The thumbnail's end of image comes before the scan and counts not.
        {"jpeg_cut_with_a_thumbnail", Join({kJpegStart, kJpegExif, kJpegFrame, kJpegScan}),
         Kind::kJpeg, false},
        {"jpeg_end_before_any_scan", Join({kJpegStart, kJpegEnd}), Kind::kJpeg, false},
        {"jpeg_start_only", Join({kJpegStart}), Kind::kJpeg, false},
        {"jpeg_segment_beyond_the_file", Join({kJpegStart, "\xFF\xE1\x7F\0\xFF\xD9"sv}),
         Kind::kJpeg, false},
        {"svg", Bytes("<svg"), Kind::kSvg, true},
    };
}

INSTANTIATE_TEST_SUITE_P(Files, WholePictureTest, testing::ValuesIn(WholePictureCases()),
                         [](const testing::TestParamInfo<WholePictureCase>& info) {
                             return info.param.name;
                         });

TEST(PictureFormatTest, ReadsTheSizeOfAJpegFromItsFirstFrame) {
    const auto size = PictureFormat::DeclaredSize(
        Join({kJpegStart, kJpegExif, kJpegFrame, kJpegScan, kJpegData, kJpegEnd}), Kind::kJpeg);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, 2);
    EXPECT_EQ(size->height, 3);
    EXPECT_FALSE(PictureFormat::DeclaredSize(Join({kJpegStart, kJpegExif}), Kind::kJpeg));
}

}  // namespace
