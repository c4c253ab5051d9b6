// The checks on a user's picture that need no decoder: the format by
// content, the size a header declares and whether the file holds the whole
// picture. The loader's tests (PictureFileTest) cover them on real files.

#include "pictureio/PictureFormat.h"

#include <gtest/gtest.h>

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

TEST(PictureFormatTest, TellsWhetherTheFileHoldsTheWholePicture) {
    std::vector<std::uint8_t> bmp = relcam::BmpFile::Encode(relcam::Raster(3, 2));
    EXPECT_TRUE(PictureFormat::HoldsWholePicture(bmp, Kind::kBmp));
    bmp.pop_back();
    EXPECT_FALSE(PictureFormat::HoldsWholePicture(bmp, Kind::kBmp));

    std::vector<std::uint8_t> gif = TinyGif(1, 1);
    EXPECT_TRUE(PictureFormat::HoldsWholePicture(gif, Kind::kGif));
    gif.pop_back();  // the trailer
    EXPECT_FALSE(PictureFormat::HoldsWholePicture(gif, Kind::kGif));
    std::vector<std::uint8_t> overlong = TinyGif(1, 1);
    overlong[overlong.size() - 5] = 0x7F;  // a data sub-block beyond the end
    EXPECT_FALSE(PictureFormat::HoldsWholePicture(overlong, Kind::kGif));

    EXPECT_TRUE(PictureFormat::HoldsWholePicture(Bytes("\xFF\xD8"), Kind::kJpeg));
}

}  // namespace
