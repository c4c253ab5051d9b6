// The one fitting of a user's picture into the object, shared by the window
// and the page: sizes and placement, white below translucent pixels, the
// area average and the bilinear enlargement in exact integers, and the
// page's way of handing the picture over in pieces.

#include "imaging/ObjectFit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "imaging/Geometry.h"

namespace relcam {
namespace {

using geometry::kObjectHeight;
using geometry::kObjectWidth;

struct Rgba {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    std::uint8_t alpha;
};

// A width x height RGBA picture whose pixel (x, y) is colour(x, y).
template <typename Pattern>
std::vector<std::uint8_t> Picture(int width, int height, Pattern colour) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(width) * height * ObjectFit::kRgbaBytes);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgba pixel = colour(x, y);
            rgba.insert(rgba.end(), {pixel.red, pixel.green, pixel.blue, pixel.alpha});
        }
    }
    return rgba;
}

Raster FitWhole(int width, int height, const std::vector<std::uint8_t>& rgba) {
    return ObjectFit::Fit(width, height, rgba, static_cast<std::size_t>(width) * 4);
}

struct SizeCase {
    std::string name;
    int width;
    int height;
    ObjectFit::Size fitted;
};

class FittedSizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(FittedSizeTest, KeepsTheAspectRatioRoundedDownAndAtLeastOnePixel) {
    EXPECT_EQ(ObjectFit::FittedSize(GetParam().width, GetParam().height), GetParam().fitted);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FittedSizeTest,
                         testing::Values(SizeCase{"object_size", 410, 300, {410, 300}},
                                         SizeCase{"one_pixel_fills_the_height", 1, 1, {300, 300}},
                                         SizeCase{"twice_the_object", 820, 600, {410, 300}},
                                         SizeCase{"wide", 6000, 100, {410, 6}},
                                         SizeCase{"tall", 20, 31, {193, 300}},
                                         SizeCase{"nearly_the_object", 409, 299, {410, 300}},
                                         SizeCase{"one_row", 100000, 1, {410, 1}},
                                         SizeCase{"one_column", 1, 100000, {1, 300}}),
                         [](const testing::TestParamInfo<SizeCase>& info) {
                             return info.param.name;
                         });

// Every pixel of `object` inside `area` is `inside`, every other white.
testing::AssertionResult Shows(const Raster& object, int left, int top, int width, int height,
                               Colour inside) {
    for (int y = 0; y < kObjectHeight; ++y) {
        for (int x = 0; x < kObjectWidth; ++x) {
            const bool in = x >= left && x < left + width && y >= top && y < top + height;
            const Colour expected = in ? inside : colours::kWhite;
            if (object.GetPixel(x, y) != expected) {
                return testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << std::hex
                       << object.GetPixel(x, y).Value() << ", expected " << expected.Value();
            }
        }
    }
    return testing::AssertionSuccess();
}

struct PlainCase {
    std::string name;
    int width;
    int height;
    Rgba pixel;
    Colour shown;  // the pixel over white
    int left;      // where the fitted picture lands
    int top;
};

class PlainPictureTest : public testing::TestWithParam<PlainCase> {};

// A picture of one colour stays that colour exactly at every size (the
// weights of each object pixel add up to its whole), laid over white,
// centred with the left and top margins rounded down.
TEST_P(PlainPictureTest, StaysOneColourCentredOnWhite) {
    const PlainCase& c = GetParam();
    const Raster object =
        FitWhole(c.width, c.height, Picture(c.width, c.height, [&c](int, int) { return c.pixel; }));
    const ObjectFit::Size fitted = ObjectFit::FittedSize(c.width, c.height);
    EXPECT_TRUE(Shows(object, c.left, c.top, fitted.width, fitted.height, c.shown));
}

constexpr Rgba kTeal{0, 128, 128, 255};
const Colour kTealShown = Colour::FromRgb(0, 128, 128);

INSTANTIATE_TEST_SUITE_P(
    Pictures, PlainPictureTest,
    testing::Values(
        PlainCase{"object_size", 410, 300, kTeal, kTealShown, 0, 0},
        PlainCase{"one_pixel_enlarged", 1, 1, kTeal, kTealShown, 55, 0},
        PlainCase{"enlarged_unevenly", 7, 5, kTeal, kTealShown, 0, 4},
        PlainCase{"shrunk_by_an_uneven_ratio", 997, 641, kTeal, kTealShown, 0, 18},
        PlainCase{"wide_strip", 6000, 100, kTeal, kTealShown, 0, 147},
        PlainCase{"tall_odd_margin", 20, 31, kTeal, kTealShown, 108, 0},
        PlainCase{"one_row", 5000, 1, kTeal, kTealShown, 0, 149},
        // c * a / 255 rounded, then 255 - a of white.
        PlainCase{"half_transparent_red",
                  410,
                  300,
                  {255, 0, 0, 128},
                  Colour::FromRgb(255, 127, 127),
                  0,
                  0},
        PlainCase{"nearly_transparent",
                  410,
                  300,
                  {100, 200, 50, 1},
                  Colour::FromRgb(254, 255, 254),
                  0,
                  0},
        PlainCase{"transparent_black_is_white", 20, 30, {0, 0, 0, 0}, colours::kWhite, 105, 0},
        PlainCase{"translucent_shrunk",
                  1230,
                  900,
                  {30, 60, 90, 200},
                  Colour::FromRgb(79, 102, 126),
                  0,
                  0}),
    [](const testing::TestParamInfo<PlainCase>& info) { return info.param.name; });

struct PatternCase {
    std::string name;
    int width;
    int height;
    int blackEvery;  // column x is black when x % blackEvery == blackAt, else white
    int blackAt;
    Colour shown;  // every fitted pixel
};

class AreaAverageTest : public testing::TestWithParam<PatternCase> {};

// Column stripes whose average over every object pixel is the same: the
// weights follow the covered area exactly and the sum rounds to nearest.
TEST_P(AreaAverageTest, WeighsEachSourcePixelByTheAreaCovered) {
    const PatternCase& c = GetParam();
    const Raster object = FitWhole(c.width, c.height, Picture(c.width, c.height, [&c](int x, int) {
                                       const std::uint8_t level =
                                           x % c.blackEvery == c.blackAt ? 0 : 255;
                                       return Rgba{level, level, level, 255};
                                   }));
    EXPECT_TRUE(Shows(object, 0, 0, kObjectWidth, kObjectHeight, c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Stripes, AreaAverageTest,
    testing::Values(
        // Two source columns an object column: 127.5 rounds up.
        PatternCase{"halves_round_up", 820, 600, 2, 0, Colour::FromRgb(128, 128, 128)},
        // One and a half: each object column holds one whole white column
        // and half a black one, 255 * 2/3.
        PatternCase{"one_and_a_half", 615, 450, 3, 1, Colour::FromRgb(170, 170, 170)}),
    [](const testing::TestParamInfo<PatternCase>& info) { return info.param.name; });

// Black and white side by side, enlarged to 410 x 205: the object pixels'
// centres run from the black pixel's centre to the white one's, clamped
// beyond them, so the ramp is symmetric and crosses half way between the
// two middle columns (204: 255 * 408/820, 205: 255 * 412/820).
TEST(ObjectFitTest, EnlargesBilinearlyBetweenPixelCentres) {
    const Raster object = FitWhole(2, 1, Picture(2, 1, [](int x, int) {
                                       const std::uint8_t level = x == 0 ? 0 : 255;
                                       return Rgba{level, level, level, 255};
                                   }));
    const int top = (kObjectHeight - 205) / 2;
    EXPECT_EQ(object.GetPixel(0, top), colours::kBlack);
    EXPECT_EQ(object.GetPixel(409, top), colours::kWhite);
    EXPECT_EQ(object.GetPixel(204, top), Colour::FromRgb(127, 127, 127));
    EXPECT_EQ(object.GetPixel(205, top), Colour::FromRgb(128, 128, 128));
    for (int x = 0; x < kObjectWidth; ++x) {
        EXPECT_EQ(object.GetPixel(x, top).Red() + object.GetPixel(409 - x, top).Red(), 255) << x;
        EXPECT_EQ(object.GetPixel(x, top + 204), object.GetPixel(x, top)) << x;
    }
    EXPECT_EQ(object.GetPixel(0, top - 1), colours::kWhite);
    EXPECT_EQ(object.GetPixel(0, top + 205), colours::kWhite);
}

struct PiecesCase {
    std::string name;
    int width;
    int height;
};

class PiecesTest : public testing::TestWithParam<PiecesCase> {};

// The page hands a picture over in tiles of the browser's choosing: any
// split, in any order, gives the picture fitted whole.
TEST_P(PiecesTest, PiecesInAnyOrderGiveTheWholePicture) {
    const PiecesCase& c = GetParam();
    std::mt19937 random(7);
    std::uniform_int_distribution<int> level(0, 255);
    const std::vector<std::uint8_t> rgba = Picture(c.width, c.height, [&](int, int) {
        return Rgba{
            static_cast<std::uint8_t>(level(random)), static_cast<std::uint8_t>(level(random)),
            static_cast<std::uint8_t>(level(random)), static_cast<std::uint8_t>(level(random))};
    });
    const Raster whole = FitWhole(c.width, c.height, rgba);

    struct Tile {
        int left, top, width, height;
    };
    std::vector<Tile> tiles;
    std::uniform_int_distribution<int> side(1, 97);
    for (int top = 0; top < c.height;) {
        const int height = std::min(side(random), c.height - top);
        for (int left = 0; left < c.width;) {
            const int width = std::min(side(random), c.width - left);
            tiles.push_back({left, top, width, height});
            left += width;
        }
        top += height;
    }
    std::shuffle(tiles.begin(), tiles.end(), random);
    ObjectFit fit(c.width, c.height);
    const std::size_t stride = static_cast<std::size_t>(c.width) * ObjectFit::kRgbaBytes;
    for (const Tile& tile : tiles) {
        const std::size_t offset =
            stride * static_cast<std::size_t>(tile.top) + tile.left * ObjectFit::kRgbaBytes;
        ASSERT_TRUE(fit.Add(tile.left, tile.top, tile.width, tile.height,
                            std::span(rgba).subspan(offset), stride));
    }
    EXPECT_EQ(fit.Result(), whole);
}

INSTANTIATE_TEST_SUITE_P(Splits, PiecesTest,
                         testing::Values(PiecesCase{"shrunk", 1003, 577},
                                         PiecesCase{"enlarged", 131, 97},
                                         PiecesCase{"wide", 3001, 7}),
                         [](const testing::TestParamInfo<PiecesCase>& info) {
                             return info.param.name;
                         });

TEST(ObjectFitTest, RefusesPiecesOutsideThePictureOrShortOfBytes) {
    ObjectFit fit(10, 8);
    const std::vector<std::uint8_t> rgba(10 * 8 * 4, 0);
    EXPECT_FALSE(fit.Add(-1, 0, 2, 2, rgba, 40));
    EXPECT_FALSE(fit.Add(9, 0, 2, 2, rgba, 40));
    EXPECT_FALSE(fit.Add(0, 7, 2, 2, rgba, 40));
    EXPECT_FALSE(fit.Add(0, 0, 0, 2, rgba, 40));
    EXPECT_FALSE(fit.Add(0, 0, 10, 8, rgba, 36));  // rows overlap
    EXPECT_FALSE(fit.Add(0, 0, 10, 8, std::span(rgba).first(rgba.size() - 1), 40));
    EXPECT_TRUE(fit.Add(0, 0, 10, 8, rgba, 40));
}

}  // namespace
}  // namespace relcam
