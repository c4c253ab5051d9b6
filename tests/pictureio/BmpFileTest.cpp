/*
 * Checks BmpFile in both directions on one small picture. The encoder's bytes are compared with a
 * layout written out by hand, and the decoder is then run on the encoder's output, first untouched
 * and then with fields overwritten at fixed offsets. Because the decoder's input comes from the
 * encoder, the byte-level test anchors the rest: the same mistake made in both directions would
 * pass the round trip. The offsets follow from a 14-byte file header and a 40-byte info header, so
 * pixel data starts at byte 54.
 */
#include "pictureio/BmpFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace relcam {
namespace {

// Reads a little-endian field; the caller must make sure that offset + 3 lies inside the file. The
// top byte is widened to unsigned first, because a byte of 0x80 or more shifted by 24 does not fit
// a signed int.
std::uint32_t Field32(const std::vector<std::uint8_t>& file, std::size_t offset) {
    return file[offset] | (file[offset + 1] << 8) | (file[offset + 2] << 16) |
           (static_cast<std::uint32_t>(file[offset + 3]) << 24);
}

void SetField32(std::vector<std::uint8_t>& file, std::size_t offset, std::uint32_t value) {
    for (std::size_t byte = 0; byte < 4; ++byte) {
        file[offset + byte] = static_cast<std::uint8_t>(value >> (8 * byte));
    }
}

// 3 x 2 pixels: 9 bytes per row need 3 padding bytes, and every pixel has
// different red, green and blue so a swapped channel or row shows.
Raster SmallPicture() {
    Raster raster(3, 2);
    raster.SetPixel(0, 0, Colour::FromRgb(0x10, 0x20, 0x30));
    raster.SetPixel(1, 0, Colour::FromRgb(0x40, 0x50, 0x60));
    raster.SetPixel(2, 0, Colour::FromRgb(0x70, 0x80, 0x90));
    raster.SetPixel(0, 1, Colour::FromRgb(0xA0, 0xB0, 0xC0));
    raster.SetPixel(1, 1, Colour::FromRgb(0xD0, 0xE0, 0xF0));
    raster.SetPixel(2, 1, Colour::FromRgb(0x01, 0x02, 0x03));
    return raster;
}

TEST(BmpFileTest, EncodesBottomUpBlueGreenRedRowsPaddedToFourBytes) {
    const std::vector<std::uint8_t> file = BmpFile::Encode(SmallPicture());
    constexpr std::size_t kStride = 12;
    // 54 + 24 = 78 bytes. This is an ASSERT because the field reads and iterator ranges below need
    // the full length.
    ASSERT_EQ(file.size(), 54 + 2 * kStride);
    EXPECT_EQ(Field32(file, 2), file.size());
    EXPECT_EQ(Field32(file, 10), 54u);
    EXPECT_EQ(Field32(file, 34), 2 * kStride);

    const std::vector<std::uint8_t> bottomRow(file.begin() + 54, file.begin() + 54 + kStride);
    const std::vector<std::uint8_t> topRow(file.begin() + 54 + kStride, file.end());
    EXPECT_EQ(bottomRow, (std::vector<std::uint8_t>{0xC0, 0xB0, 0xA0, 0xF0, 0xE0, 0xD0, 0x03, 0x02,
                                                    0x01, 0, 0, 0}));
    EXPECT_EQ(topRow, (std::vector<std::uint8_t>{0x30, 0x20, 0x10, 0x60, 0x50, 0x40, 0x90, 0x80,
                                                 0x70, 0, 0, 0}));
}

TEST(BmpFileTest, DecodeReturnsTheEncodedPicture) {
    const Raster picture = SmallPicture();
    const std::optional<Raster> decoded = BmpFile::Decode(BmpFile::Encode(picture));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, picture);
}

TEST(BmpFileTest, DecodeReadsTopDownFiles) {
    std::vector<std::uint8_t> file = BmpFile::Encode(SmallPicture());
    // A negative height marks a BMP as stored top row first. The rows themselves stay where they
    // were, so the row written first, the bottom one, must now come back as y = 0.
    SetField32(file, 22, static_cast<std::uint32_t>(-2));
    const std::optional<Raster> decoded = BmpFile::Decode(file);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->GetPixel(0, 0), Colour::FromRgb(0xA0, 0xB0, 0xC0));
    EXPECT_EQ(decoded->GetPixel(2, 1), Colour::FromRgb(0x70, 0x80, 0x90));
}

// The name becomes part of the test's name, so it must be unique and hold letters and digits only.
struct Damage {
    std::string name;
    std::function<void(std::vector<std::uint8_t>&)> apply;
};

class BmpFileRejectsTest : public testing::TestWithParam<Damage> {};

TEST_P(BmpFileRejectsTest, DecodeRefusesTheDamagedFile) {
    std::vector<std::uint8_t> file = BmpFile::Encode(SmallPicture());
    GetParam().apply(file);
    EXPECT_FALSE(BmpFile::Decode(file).has_value());
}

// Each entry spoils one thing in a fresh 78-byte encoding. LastRowCutShort removes a single
// padding byte, and HugeHeight asks for 2147483647 rows of 12 bytes, a product that does not fit
// in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Damages, BmpFileRejectsTest,
    testing::Values(Damage{"Empty", [](auto& file) { file.clear(); }},
                    Damage{"HeaderOnly", [](auto& file) { file.resize(54); }},
                    Damage{"LastRowCutShort", [](auto& file) { file.pop_back(); }},
                    Damage{"WrongSignature", [](auto& file) { file[0] = 'X'; }},
                    Damage{"ThirtyTwoBitsPerPixel", [](auto& file) { file[28] = 32; }},
                    Damage{"RunLengthCompressed", [](auto& file) { SetField32(file, 30, 1); }},
                    Damage{"WithPalette", [](auto& file) { SetField32(file, 46, 16); }},
                    Damage{"ShortInfoHeader", [](auto& file) { SetField32(file, 14, 12); }},
                    Damage{"DataOffsetPastEnd", [](auto& file) { SetField32(file, 10, 1u << 20); }},
                    Damage{"ZeroWidth", [](auto& file) { SetField32(file, 18, 0); }},
                    Damage{"ZeroHeight", [](auto& file) { SetField32(file, 22, 0); }},
                    Damage{"HugeHeight", [](auto& file) { SetField32(file, 22, 0x7FFFFFFF); }}),
    [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

}  // namespace
}  // namespace relcam
