// The committed picture files: their BMP headers, and the pictures whose
// content follows from measurements, checked to the pixel.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "PictureFiles.h"

namespace relcam {
namespace {

using test::AssetPath;
using test::ReadBytes;
using test::ReadWithImageLibrary;

constexpr Colour kBlue = Colour::FromRgb(0, 0, 255);
constexpr Colour kWhite = colours::kWhite;

// Puts the low byte first, as BMP and ICO files store numbers: the bytes DC 05 give 0x05DC = 1500.
// The index is not checked, so a caller must first make sure that the file reaches at least to
// offset + 1.
std::uint32_t Field16(const std::vector<std::uint8_t>& file, std::size_t offset) {
    return file[offset] | (file[offset + 1] << 8);
}
// The low half comes first, the high half two bytes on. Field16 returns an unsigned value, so
// shifting the high half by 16 cannot overflow a signed int. The file must reach to offset + 3.
std::uint32_t Field32(const std::vector<std::uint8_t>& file, std::size_t offset) {
    return Field16(file, offset) | (Field16(file, offset + 2) << 16);
}

// ---------------------------------------------------------------- headers

struct PictureFile {
    // File name below the assets folder; it also gives the test its name.
    std::string name;
    int width;
    int height;
};

class BmpHeaderTest : public testing::TestWithParam<PictureFile> {};

TEST_P(BmpHeaderTest, IsUncompressed24BitBottomUpWithPaddedRows) {
    const PictureFile& picture = GetParam();
    const std::vector<std::uint8_t> file = ReadBytes(AssetPath(picture.name));
    // A missing file arrives here as an empty vector. The assertion has to end the test at once,
    // because the last header field read below starts at offset 50 and ends with byte 53.
    ASSERT_GE(file.size(), 54u) << picture.name << " missing or too short";

    // Rounds three bytes per pixel up to the next multiple of four, the row length BMP demands.
    // Width 410 gives 1230, stored as 1232 with two padding bytes; 775 gives 2325, stored as 2328
    // with three; 1500 gives 4500 and needs none.
    const std::size_t stride = (static_cast<std::size_t>(picture.width) * 3 + 3) / 4 * 4;
    const std::size_t imageSize = stride * static_cast<std::size_t>(picture.height);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(Field32(file, 2), file.size()) << "file size field";
    EXPECT_EQ(file.size(), 54 + imageSize);
    EXPECT_EQ(Field32(file, 6), 0u) << "reserved";
    EXPECT_EQ(Field32(file, 10), 54u) << "pixel data right after the two headers";
    EXPECT_EQ(Field32(file, 14), 40u) << "BITMAPINFOHEADER";
    // Width and height are signed in the header. With the cast, a picture stored top-down would
    // show up as a negative height instead of a huge positive one.
    EXPECT_EQ(static_cast<std::int32_t>(Field32(file, 18)), picture.width);
    EXPECT_EQ(static_cast<std::int32_t>(Field32(file, 22)), picture.height)
        << "positive: bottom-up";
    EXPECT_EQ(Field16(file, 26), 1u) << "planes";
    EXPECT_EQ(Field16(file, 28), 24u) << "bits per pixel";
    EXPECT_EQ(Field32(file, 30), 0u) << "BI_RGB";
    EXPECT_EQ(Field32(file, 34), imageSize);
    EXPECT_EQ(Field32(file, 46), 0u) << "no palette";
    EXPECT_EQ(Field32(file, 50), 0u);

    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 3;
    // The size checks above only record a failure and let the test go on, so the length is asked
    // again here; with a shorter file the iterators below would run past its end.
    for (int row = 0; row < picture.height && file.size() == 54 + imageSize; ++row) {
        // Rows are counted as stored, so row 0 is the bottom one of the picture. Where the stride
        // equals the row's bytes, as at width 1500, the range is empty and all_of holds.
        const auto padding = file.begin() + 54 + row * stride + rowBytes;
        ASSERT_TRUE(std::all_of(padding, padding + (stride - rowBytes),
                                [](auto byte) { return byte == 0; }))
            << "padding of stored row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, BmpHeaderTest,
    testing::Values(PictureFile{"background.bmp", 1500, 300}, PictureFile{"bike.bmp", 410, 300},
                    PictureFile{"car.bmp", 410, 300}, PictureFile{"rods-vertical.bmp", 410, 300},
                    PictureFile{"ufo.bmp", 410, 300}, PictureFile{"rods-horizontal.bmp", 410, 300},
                    PictureFile{"info.bmp", 775, 600}, PictureFile{"info-en.bmp", 775, 600},
                    PictureFile{"info-rotation.bmp", 775, 600},
                    PictureFile{"info-rotation-en.bmp", 775, 600}),
    [](const testing::TestParamInfo<PictureFile>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, and they must
        // differ within the suite. Extension and hyphens are dropped: "info-rotation-en.bmp"
        // becomes "inforotationen".
        std::string name = info.param.name.substr(0, info.param.name.find('.'));
        std::erase(name, '-');
        return name;
    });

// ---------------------------------------------------------------- rods

struct Bar {
    int left, right, top, bottom;  // inclusive
};

// Five bars, three columns wide and as high as the picture. The first four lie 100 columns apart;
// another such step would put the last at 409 to 411, beyond the final column 409, so it stands at
// 407 to 409.
std::vector<Bar> VerticalRods() {
    std::vector<Bar> bars;
    // The first element must spell out std::pair: the list's type is deduced from it, and the bare
    // braces that follow have no type of their own.
    for (const auto& [left, right] :
         {std::pair{9, 11}, {109, 111}, {209, 211}, {309, 311}, {407, 409}}) {
        bars.push_back({left, right, 0, 299});
    }
    return bars;
}

// Crosses five bands of rows, each seven high, with five ranges of columns, which makes 25 bars.
std::vector<Bar> HorizontalRods() {
    std::vector<Bar> bars;
    for (const auto& [top, bottom] :
         {std::pair{0, 6}, {74, 80}, {147, 153}, {220, 226}, {293, 299}}) {
        for (const auto& [left, right] :
             {std::pair{0, 45}, {93, 136}, {183, 227}, {274, 317}, {365, 409}}) {
            // One bar alone departs from the pattern: the third in the top band begins a column
            // later and covers 184 to 227, 44 columns instead of 45.
            const bool shortBar = top == 0 && left == 183;
            bars.push_back({shortBar ? 184 : left, right, top, bottom});
        }
    }
    return bars;
}

// Draws the expected picture from the bar list. The ends of a bar belong to it, hence <= in both
// loops; a bar must lie within 410 by 300.
Raster BarsOnWhite(const std::vector<Bar>& bars) {
    Raster raster(410, 300, kWhite);
    for (const Bar& bar : bars) {
        for (int y = bar.top; y <= bar.bottom; ++y) {
            for (int x = bar.left; x <= bar.right; ++x) {
                raster.SetPixel(x, y, kBlue);
            }
        }
    }
    return raster;
}

struct RodPicture {
    // Used only as the suffix of the test's name.
    std::string testName;
    std::string file;
    std::vector<Bar> bars;
};

class RodPictureTest : public testing::TestWithParam<RodPicture> {};

TEST_P(RodPictureTest, IsExactlyItsBlueBarsOnWhite) {
    const Raster actual = ReadWithImageLibrary(AssetPath(GetParam().file));
    const Raster expected = BarsOnWhite(GetParam().bars);
    // The loops below take their bounds from the expected picture but read the actual one too, so
    // a difference in size has to end the test first.
    ASSERT_EQ(actual.Width(), expected.Width());
    ASSERT_EQ(actual.Height(), expected.Height());
    int wrong = 0;
    for (int y = 0; y < expected.Height(); ++y) {
        for (int x = 0; x < expected.Width(); ++x) {
            // The right side of && runs only for a differing pixel, so wrong counts each of them,
            // while its old value is 0 only for the first. A shifted bar thus gives one located
            // message and a total instead of hundreds of messages.
            if (actual.GetPixel(x, y) != expected.GetPixel(x, y) && wrong++ == 0) {
                ADD_FAILURE() << "first wrong pixel at column " << x << ", row " << y;
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "wrong pixels";
}

INSTANTIATE_TEST_SUITE_P(
    Rods, RodPictureTest,
    testing::Values(RodPicture{"Vertical", "rods-vertical.bmp", VerticalRods()},
                    RodPicture{"Horizontal", "rods-horizontal.bmp", HorizontalRods()}),
    [](const testing::TestParamInfo<RodPicture>& info) { return info.param.testName; });

// Single pixels at the bars' edges: each listed column and row, and the
// pixel just beside it.
struct Probe {
    // Must be unique among the probes and free of punctuation, since it becomes the test's name.
    std::string name;
    std::string file;
    int x, y;
    Colour colour;
};

class PictureProbeTest : public testing::TestWithParam<Probe> {};

TEST_P(PictureProbeTest, HasTheColourGiven) {
    const Probe& probe = GetParam();
    const Raster picture = ReadWithImageLibrary(AssetPath(probe.file));
    EXPECT_EQ(picture.GetPixel(probe.x, probe.y).Value(), probe.colour.Value())
        << probe.file << " at column " << probe.x << ", row " << probe.y;
}

// The coordinates are written out instead of being taken from VerticalRods and HorizontalRods, so
// a slip in those two lists does not carry over to here. Probes mostly come in pairs across an
// edge: column 9 is blue and column 8 white, which fixes the left end of the first bar to the
// pixel.
INSTANTIATE_TEST_SUITE_P(
    Edges, PictureProbeTest,
    testing::Values(Probe{"VerticalFirstBarLeft", "rods-vertical.bmp", 9, 0, kBlue},
                    Probe{"VerticalBesideFirstBar", "rods-vertical.bmp", 8, 0, kWhite},
                    Probe{"VerticalFirstBarRight", "rods-vertical.bmp", 11, 299, kBlue},
                    Probe{"VerticalAfterFirstBar", "rods-vertical.bmp", 12, 299, kWhite},
                    Probe{"VerticalBesideMiddleBar", "rods-vertical.bmp", 208, 150, kWhite},
                    Probe{"VerticalLastBarEndsAtColumn409", "rods-vertical.bmp", 409, 150, kBlue},
                    Probe{"VerticalBesideLastBar", "rods-vertical.bmp", 406, 150, kWhite},
                    Probe{"HorizontalTopLeftCorner", "rods-horizontal.bmp", 0, 0, kBlue},
                    Probe{"HorizontalBelowTopRow", "rods-horizontal.bmp", 20, 7, kWhite},
                    Probe{"HorizontalShortBarStartsAt184", "rods-horizontal.bmp", 184, 3, kBlue},
                    Probe{"HorizontalShortBarColumn183Free", "rods-horizontal.bmp", 183, 3, kWhite},
                    Probe{"HorizontalOtherRowsStartAt183", "rods-horizontal.bmp", 183, 150, kBlue},
                    Probe{"HorizontalBeside183", "rods-horizontal.bmp", 182, 150, kWhite},
                    Probe{"HorizontalAboveMiddleRow", "rods-horizontal.bmp", 100, 146, kWhite},
                    Probe{"HorizontalMiddleRowTop", "rods-horizontal.bmp", 100, 147, kBlue},
                    Probe{"HorizontalMiddleRowBottom", "rods-horizontal.bmp", 100, 153, kBlue},
                    Probe{"HorizontalBelowMiddleRow", "rods-horizontal.bmp", 100, 154, kWhite},
                    Probe{"HorizontalBottomRightCorner", "rods-horizontal.bmp", 409, 299, kBlue},
                    Probe{"HorizontalGapBeforeLastColumn", "rods-horizontal.bmp", 364, 296, kWhite},
                    Probe{"GridLeftEdge", "bike.bmp", 0, 30, kBlue},
                    Probe{"GridBesideColumn10", "bike.bmp", 11, 30, kWhite},
                    Probe{"GridColumn360", "bike.bmp", 360, 30, kBlue},
                    Probe{"GridBesideColumn360", "bike.bmp", 359, 30, kWhite},
                    Probe{"GridRightEdge", "bike.bmp", 409, 30, kBlue},
                    Probe{"GridBesideRightEdge", "bike.bmp", 408, 30, kWhite},
                    Probe{"GridTopRow", "bike.bmp", 5, 0, kBlue},
                    Probe{"GridRow52", "bike.bmp", 5, 52, kBlue},
                    Probe{"GridBesideRow52", "bike.bmp", 5, 53, kWhite},
                    Probe{"GridRow150", "bike.bmp", 5, 150, kBlue},
                    Probe{"GridBesideRow150", "bike.bmp", 5, 149, kWhite},
                    Probe{"GridBottomRow", "bike.bmp", 5, 299, kBlue},
                    Probe{"GridAboveBottomRow", "bike.bmp", 5, 298, kWhite}),
    [](const testing::TestParamInfo<Probe>& info) { return info.param.name; });

// ---------------------------------------------------------------- grid

const std::set<int> kGridColumns = {0, 10, 60, 110, 160, 210, 260, 310, 360, 409};
// The inner rows lie 49 apart, but the first strip measures 52 and the last 51, so no single step
// yields them and they are listed. The columns are listed for the same reason: steps of 50 between
// 10 and 360, with 10 and 49 at the sides.
const std::set<int> kGridRows = {0, 52, 101, 150, 199, 248, 299};

class BikeGridTest : public testing::Test {
  protected:
    // Decodes the picture once for the whole suite; the tests share it and must only read it.
    static void SetUpTestSuite() { bike_ = ReadWithImageLibrary(AssetPath("bike.bmp")); }
    // Lets go of the pixels after the last test instead of at program exit.
    static void TearDownTestSuite() { bike_ = Raster(); }
    static Raster bike_;
};
// Stays empty until SetUpTestSuite has run.
Raster BikeGridTest::bike_;

// Above the bicycle (rows 1-51) and beside it (columns 1-9 and 400-408)
// only the grid is drawn: one-pixel blue lines, white in between.
TEST_F(BikeGridTest, IsExactWhereTheDrawingLeavesItFree) {
    ASSERT_EQ(bike_.Width(), 410);
    // Reports a wrong pixel and returns false, which ends all the loops below through exact. A
    // displaced line therefore gives one message, not one for every pixel it touches.
    auto expect = [](int x, int y, bool onLine) {
        const Colour wanted = onLine ? kBlue : kWhite;
        if (bike_.GetPixel(x, y) != wanted) {
            ADD_FAILURE() << "column " << x << ", row " << y << " should be "
                          << (onLine ? "blue" : "white");
            return false;
        }
        return true;
    };
    bool exact = true;
    // These rows lie strictly between the grid rows 0 and 52, so the column alone decides whether
    // a pixel is blue.
    for (int y = 1; y <= 51 && exact; ++y) {
        for (int x = 0; x < 410 && exact; ++x) {
            exact = expect(x, y, kGridColumns.contains(x));
        }
    }
    // Both strips lie strictly between two grid columns, 0 and 10 or 360 and 409, so here the row
    // alone decides. After a failure in the first area nothing is checked any more.
    for (const auto& [first, last] : {std::pair{1, 9}, {400, 408}}) {
        for (int x = first; x <= last && exact; ++x) {
            for (int y = 0; y < 300 && exact; ++y) {
                exact = expect(x, y, kGridRows.contains(y));
            }
        }
    }
}

// The drawing lies over the grid but never blanks it out, and no blue
// appears off the lines.
TEST_F(BikeGridTest, LinesRunUnbrokenUnderTheDrawing) {
    int blanked = 0;
    int strayBlue = 0;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 410; ++x) {
            const bool onLine = kGridColumns.contains(x) || kGridRows.contains(y);
            const Colour colour = bike_.GetPixel(x, y);
            // A bool adds 0 or 1. Only pure white counts as blanked: where the drawing covers a
            // line with a colour of its own, the pixel is accepted.
            blanked += onLine && colour == kWhite;
            // Only the exact grid blue counts, so other bluish tones of the drawing are allowed
            // between the lines.
            strayBlue += !onLine && colour == kBlue;
        }
    }
    EXPECT_EQ(blanked, 0) << "grid pixels turned white";
    EXPECT_EQ(strayBlue, 0) << "pure blue pixels off the grid";
}

// ---------------------------------------------------------------- others

TEST(BackgroundTest, EveryPixelIsWhite) {
    const Raster background = ReadWithImageLibrary(AssetPath("background.bmp"));
    ASSERT_EQ(background.Width(), 1500);
    ASSERT_EQ(background.Height(), 300);
    // Compares the whole pictures at once; the size assertions before it make a wrong size
    // readable as such.
    EXPECT_EQ(background, Raster(1500, 300, kWhite));
}

// The object pass moves every pixel of an object picture, so anything but
// white on its border would show up as the outline of a box in the frame.
class CartoonBorderTest : public testing::TestWithParam<std::string> {};

TEST_P(CartoonBorderTest, BorderIsWhite) {
    const Raster picture = ReadWithImageLibrary(AssetPath(GetParam()));
    // Width in pixels on every side: in a picture 410 wide, columns 0 to 2 and 407 to 409.
    constexpr int kBorder = 3;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const bool border = x < kBorder || y < kBorder || x >= picture.Width() - kBorder ||
                                y >= picture.Height() - kBorder;
            if (border && picture.GetPixel(x, y) != kWhite) {
                // FAIL leaves the test at once, so only the first bad pixel from the top is named.
                FAIL() << "column " << x << ", row " << y << " is not white";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cartoons, CartoonBorderTest, testing::Values("car.bmp", "ufo.bmp"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // Cuts the name at the dot, which a test name may not contain:
                             // "car.bmp" runs as "car".
                             return info.param.substr(0, info.param.find('.'));
                         });

struct InfoPage {
    // Only names the test; the page itself is chosen by file.
    std::string language;
    std::string file;
};

class InfoPageTest : public testing::TestWithParam<InfoPage> {};

TEST_P(InfoPageTest, IsGreyTextOnWhiteWithMargins) {
    const Raster page = ReadWithImageLibrary(AssetPath(GetParam().file));
    ASSERT_EQ(page.Width(), 775);
    ASSERT_EQ(page.Height(), 600);
    // On a page of 775 by 600 this leaves columns 24 to 750 and rows 24 to 575 for the text.
    constexpr int kMargin = 24;
    int black = 0;
    for (int y = 0; y < page.Height(); ++y) {
        for (int x = 0; x < page.Width(); ++x) {
            const Colour colour = page.GetPixel(x, y);
            // Equal channels admit every grey between black and white, so smoothed letter edges
            // pass while any tint ends the test.
            ASSERT_TRUE(colour.Red() == colour.Green() && colour.Green() == colour.Blue())
                << "coloured pixel at column " << x << ", row " << y;
            const bool margin = x < kMargin || y < kMargin || x >= page.Width() - kMargin ||
                                y >= page.Height() - kMargin;
            if (margin) {
                ASSERT_EQ(colour, kWhite) << "margin not white at column " << x << ", row " << y;
            }
            // Counts pure black alone; the greys at the edges of letters do not add to it.
            black += colour == colours::kBlack;
        }
    }
    // An entirely white page would pass all the checks above; this one makes it fail.
    EXPECT_GT(black, 5000) << "the page should carry black text";
}

INSTANTIATE_TEST_SUITE_P(Languages, InfoPageTest,
                         testing::Values(InfoPage{"German", "info.bmp"},
                                         InfoPage{"English", "info-en.bmp"},
                                         InfoPage{"GermanRotation", "info-rotation.bmp"},
                                         InfoPage{"EnglishRotation", "info-rotation-en.bmp"}),
                         [](const testing::TestParamInfo<InfoPage>& info) {
                             return info.param.language;
                         });

// ---------------------------------------------------------------- icons

class IconPngTest : public testing::TestWithParam<int> {};

TEST_P(IconPngTest, IsWhiteOnBlackAtItsSize) {
    const int size = GetParam();
    const QImage icon(
        QString::fromStdString(AssetPath("icons/relcam-" + std::to_string(size) + ".png")));
    // An image that could not be loaded is null and has size 0 by 0, so a missing file ends the
    // test here, before any pixel is read.
    ASSERT_EQ(icon.size(), QSize(size, size));
    // Samples one pixel, the middle of the top row, to stand for the background.
    EXPECT_EQ(qGray(icon.pixel(size / 2, 0)), 0) << "black background";
    bool white = false;
    for (int y = 0; y < size && !white; ++y) {
        for (int x = 0; x < size && !white; ++x) {
            // qGray is a weighted mean rounded down, so it reaches 255 only when all three
            // channels are 255. The first such pixel ends both loops.
            white = qGray(icon.pixel(x, y)) == 255;
        }
    }
    EXPECT_TRUE(white) << "white lettering";
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconPngTest, testing::Values(16, 32, 48, 64, 128, 256));

// Walks the icon's directory: a header of 6 bytes, whose last field is the number of images, then
// one entry of 16 bytes for each. Entries of other sizes are passed over; every 32 by 32 entry
// must meet the checks.
TEST(IconFileTest, HoldsA32PixelSixteenColourImage) {
    const std::vector<std::uint8_t> file = ReadBytes(AssetPath("relcam.ico"));
    ASSERT_GE(file.size(), 6u);
    EXPECT_EQ(Field16(file, 0), 0u);
    EXPECT_EQ(Field16(file, 2), 1u) << "icon, not cursor";
    const std::uint32_t count = Field16(file, 4);
    bool found = false;
    for (std::uint32_t entry = 0; entry < count; ++entry) {
        // The first entry starts at byte 6, the second at 22.
        const std::size_t at = 6 + 16 * entry;
        // The count comes from the file itself, so each entry is checked to lie within the file
        // before its bytes are read.
        ASSERT_LE(at + 16, file.size());
        if (file[at] != 32 || file[at + 1] != 32) {
            continue;
        }
        found = true;
        EXPECT_EQ(file[at + 2], 16) << "colour count";
        EXPECT_EQ(Field16(file, at + 6), 4u) << "bits per pixel";
        // Offset of the image data, counted from the start of the file.
        const std::size_t image = Field32(file, at + 12);
        // header, 16-entry palette, 32 rows of 16 colour bytes and 4 mask bytes
        const std::size_t bytes = 40 + 16 * 4 + 32 * 16 + 32 * 4;
        // 40 + 64 + 512 + 128 = 744 bytes. At 4 bits per pixel a row of 32 takes 16 bytes, and at
        // 1 bit the mask's row takes 4.
        EXPECT_EQ(Field32(file, at + 8), bytes);
        // Must come before the reads at image, which follow an offset taken from the file.
        ASSERT_LE(image + bytes, file.size());
        EXPECT_EQ(Field32(file, image), 40u);
        EXPECT_EQ(Field32(file, image + 4), 32u);
        EXPECT_EQ(Field32(file, image + 8), 64u) << "colour bitmap and mask";
        EXPECT_EQ(Field16(file, image + 14), 4u);
    }
    // Also fails for a directory with no entries, where the loop never runs.
    EXPECT_TRUE(found) << "no 32x32 image";
}

}  // namespace
}  // namespace relcam
