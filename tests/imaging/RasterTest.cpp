/*
 * Checks on small hand-sized rasters which pixels Raster reads, writes, copies and paints, and
 * what happens at its edges. Each test fills a fresh raster with one known colour, changes it
 * through one operation and reads single pixels back, so leftover background shows where nothing
 * was drawn. Reads outside the picture must give Invalid, which the tests keep apart from white
 * because white is a real pixel colour.
 */
#include <gtest/gtest.h>

#include <string>

#include "imaging/Raster.h"

namespace relcam {
namespace {

const Colour kBlue = Colour::FromRgb(0, 0, 255);

TEST(RasterTest, WhiteAndInvalidStayDistinct) {
    Raster raster(4, 3, colours::kWhite);
    EXPECT_EQ(raster.GetPixel(0, 0), colours::kWhite);
    EXPECT_TRUE(raster.GetPixel(0, 0).IsValid());
    EXPECT_EQ(raster.GetPixel(4, 0), Colour::Invalid());
    EXPECT_NE(colours::kWhite, Colour::Invalid());
    // In memory every word is opaque 0xFFRRGGBB, as a 32-bit RGB image wants.
    EXPECT_EQ(raster.Words()[0], 0xFFFFFFFFu);
    raster.SetPixel(1, 0, kBlue);
    EXPECT_EQ(raster.Words()[1], 0xFF0000FFu);
    // 4 pixels of 4 bytes each, with no padding at the end of a row.
    EXPECT_EQ(raster.BytesPerLine(), 16u);
}

struct ClipCase {
    std::string name;
    int x;
    int y;
};

class RasterClipTest : public ::testing::TestWithParam<ClipCase> {};

TEST_P(RasterClipTest, OutsideReadsInvalidAndWritesNothing) {
    Raster raster(5, 4, colours::kWhite);
    // Must be a copy with its own pixels, or the comparison after the write could not fail.
    // Comparing the whole picture also catches a write at x = 5 that wraps round to (0, 1).
    const Raster before = raster;
    raster.SetPixel(GetParam().x, GetParam().y, kBlue);
    EXPECT_EQ(raster, before);
    EXPECT_EQ(raster.GetPixel(GetParam().x, GetParam().y), Colour::Invalid());
}

INSTANTIATE_TEST_SUITE_P(Outside, RasterClipTest,
                         ::testing::Values(ClipCase{"LeftOfColumnZero", -1, 0},
                                           ClipCase{"RightOfLastColumn", 5, 0},
                                           ClipCase{"AboveRowZero", 0, -1},
                                           ClipCase{"BelowLastRow", 0, 4},
                                           ClipCase{"FarAway", -2366, 150}),
                         [](const auto& info) { return info.param.name; });

TEST(RasterTest, DrawCopiesWholePictureAtTheOriginAndClips) {
    Raster picture(3, 2, kBlue);
    // One odd pixel in the far corner shows up a shifted copy or a lost last row or column.
    picture.SetPixel(2, 1, colours::kBlack);

    Raster same(3, 2, colours::kWhite);
    same.Draw(0, 0, picture);
    EXPECT_EQ(same, picture);

    Raster larger(4, 4, colours::kWhite);
    larger.Draw(0, 0, picture);
    EXPECT_EQ(larger.GetPixel(2, 1), colours::kBlack);
    EXPECT_EQ(larger.GetPixel(3, 0), colours::kWhite);
    EXPECT_EQ(larger.GetPixel(0, 2), colours::kWhite);

    Raster smaller(2, 1, colours::kWhite);
    smaller.Draw(0, 0, picture);
    EXPECT_EQ(smaller.GetPixel(1, 0), kBlue);
}

// The camera marker: box 10 x 10 (right/bottom exclusive) around a pixel
// edge, pen 4 wide centred on the circle, white brush inside. Along the
// middle row that gives 4 black, 6 white, 4 black pixels.
TEST(RasterEllipseTest, MarkerRingHasFourPixelOutlineAndWhiteCentre) {
    Raster raster(40, 30, kBlue);
    raster.CurrentPen() = Raster::Pen{colours::kBlack, 4};
    raster.SetBrush(colours::kWhite);
    // The radius is 5 and the pen reaches 2 to either side, so black covers distances 3 to 7 from
    // x = 20: columns 13 to 16 and 23 to 26.
    raster.Ellipse(15, 10, 25, 20);  // centre at the corner between pixels 19/20

    std::string row;
    for (int x = 12; x < 28; ++x) {
        const Colour c = raster.GetPixel(x, 15);
        row += c == colours::kBlack ? 'B' : c == colours::kWhite ? 'w' : '.';
    }
    EXPECT_EQ(row, ".BBBBwwwwwwBBBB.");
    // Symmetric about the centre, vertically as horizontally.
    for (int d = 0; d < 8; ++d) {
        EXPECT_EQ(raster.GetPixel(20 + d, 15), raster.GetPixel(19 - d, 15)) << d;
        EXPECT_EQ(raster.GetPixel(20, 15 + d), raster.GetPixel(20, 14 - d)) << d;
        EXPECT_EQ(raster.GetPixel(20 + d, 15), raster.GetPixel(20, 15 + d)) << d;
    }
    EXPECT_EQ(raster.GetPixel(20, 15), colours::kWhite);
    EXPECT_EQ(raster.GetPixel(14, 9), kBlue);  // just outside the ring, diagonally
}

TEST(RasterEllipseTest, ClipsAtEveryEdge) {
    Raster raster(12, 12, kBlue);
    raster.CurrentPen() = Raster::Pen{colours::kBlack, 4};
    // No brush is set here, so the white inside comes from the raster's initial brush.
    raster.Ellipse(-5, -5, 5, 5);
    EXPECT_EQ(raster.GetPixel(0, 0), colours::kWhite);
    EXPECT_EQ(raster.GetPixel(5, 0), colours::kBlack);
    raster.Ellipse(7, 7, 17, 17);
    EXPECT_EQ(raster.GetPixel(11, 11), colours::kWhite);
    raster.Ellipse(-3000, 5, -2990, 15);  // wholly outside: nothing happens
    raster.Ellipse(3000, 5, 3010, 15);
    // Row 11 lies within the height of both far ellipses, so a span clamped to the left edge
    // instead of dropped would colour this pixel.
    EXPECT_EQ(raster.GetPixel(0, 11), kBlue);
}

}  // namespace
}  // namespace relcam
