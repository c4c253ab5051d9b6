/*
 * Builds a FramePalette from embedded pictures and checks how faithfully it keeps their colours:
 * without any error where they are few, within a measured bound where they are many. The pictures
 * are loaded once and shared by the tests, which only read them.
 */
#include "export/FramePalette.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "assets/PictureSet.h"

namespace relcam {
namespace {

class FramePaletteTest : public testing::Test {
  protected:
    // Runs once before the first test of the suite, so the pictures are not loaded again for each
    // test.
    static void SetUpTestSuite() { pictures_ = new PictureSet(PictureSet::LoadEmbedded()); }
    static void TearDownTestSuite() {
        delete pictures_;
        pictures_ = nullptr;
    }
    static PictureSet* pictures_;
};
// Null outside the span between SetUpTestSuite and TearDownTestSuite.
PictureSet* FramePaletteTest::pictures_ = nullptr;

// The mask drops the bits outside the colour, so pixels that differ only there count as one.
std::set<std::uint32_t> ColoursOf(const Raster& picture) {
    std::set<std::uint32_t> colours;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            colours.insert(picture.Row(y)[x] & Colour::kRgbMask);
        }
    }
    return colours;
}

TEST_F(FramePaletteTest, HoldsFewColoursExactly) {
    for (const std::string_view name : {"rods-vertical", "rods-horizontal"}) {
        const Raster& picture = *pictures_->ObjectByName(name);
        const FramePalette palette(picture);
        EXPECT_TRUE(palette.IsExact()) << name;
        EXPECT_EQ(palette.LargestChannelError(), 0) << name;
        // Sets leave the palette's order open but allow no colour beyond the picture's own and the
        // two added below, which change nothing if the picture has them already.
        std::set<std::uint32_t> expected = ColoursOf(picture);
        expected.insert({0xFFFFFF, 0x000000});  // background and marker
        const std::set<std::uint32_t> entries(palette.Colours().begin(), palette.Colours().end());
        EXPECT_EQ(entries, expected) << name;
    }
}

// The quantised pictures keep white and black exact (background, marker,
// the drawings' outlines) and stay within a few levels elsewhere. The
// bounds are the measured largest channel errors, rounded up.
TEST_F(FramePaletteTest, QuantisesManyColoursClosely) {
    struct Case {
        std::string_view name;
        int bound;
    };
    for (const Case& c : {Case{"bike", 4}, Case{"car", 23}, Case{"ufo", 15}}) {
        const Raster& picture = *pictures_->ObjectByName(c.name);
        const FramePalette palette(picture);
        EXPECT_FALSE(palette.IsExact()) << c.name;
        EXPECT_LE(palette.Colours().size(), FramePalette::kMaxColours) << c.name;
        EXPECT_LE(palette.LargestChannelError(), c.bound) << c.name;
        // Written to the test report, so that the bounds can be compared with the measured errors.
        RecordProperty(std::string(c.name) + "_colours",
                       static_cast<int>(ColoursOf(picture).size()));
        RecordProperty(std::string(c.name) + "_largest_channel_error",
                       palette.LargestChannelError());

        // The first pixel is left as the Raster starts out, which the check below expects to be
        // white.
        Raster probe(2, 1);
        probe.SetPixel(1, 0, colours::kBlack);
        std::uint8_t indices[2];
        palette.Map(probe, indices);
        // Looked up through the palette, so white and black may stand at any index.
        EXPECT_EQ(palette.Colours()[indices[0]], 0xFFFFFFu) << c.name;
        EXPECT_EQ(palette.Colours()[indices[1]], 0x000000u) << c.name;
    }
}

}  // namespace
}  // namespace relcam
