// The sheet's text as both editions lay it out: measured from the font's
// width table, broken at spaces within a width, and placed in its box.

#include <gtest/gtest.h>

#include <atomic>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "export/PictureSheet.h"
#include "export/SheetDrawing.h"
#include "export/SheetFont.h"
#include "export/SheetPage.h"
#include "export/SheetSkeleton.h"
#include "export/SheetWords.h"
#include "imaging/Geometry.h"

namespace relcam::sheet {
namespace {

// The tests lay out text and pictures and check the resulting positions against SheetFont's own
// measures. Font sizes are in points, while widths and positions are in millimetres. The drawing
// tests open a page, add to it, and read the operations back from Pages() as variants, in the
// order in which they were added. The last test does the same with a whole worksheet, after the
// parts it rests on (wrapping, placing, filling in words and writing numbers) have been tested
// alone.
constexpr double kPoints = 10.0;
// Allowance in millimetres for rounding in sums of coordinates, far below anything visible.
constexpr double kSlack = 1e-9;

// A width is font units / 2048 * points, turned into millimetres by 25.4 / 72. For the letter
// below that is 0.667 * 10 = 6.67 pt, or about 2.353 mm.
TEST(SheetFontTest, ALineIsAsWideAsItsCharactersInEitherFace) {
    // Liberation Sans: "A" 1366 of 2048 units in the regular face, at 10 pt.
    EXPECT_NEAR(SheetFont::Width("A", kPoints, false), 1366.0 / 2048 * 10 * 25.4 / 72, 1e-12);
    for (const bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "regular");
        // No kerning: "AV" is its two letters; the UTF-8 of γ and √ counts
        // as one character each.
        EXPECT_DOUBLE_EQ(
            SheetFont::Width("AV γ√", kPoints, bold),
            SheetFont::Width("A", kPoints, bold) + SheetFont::Width("V", kPoints, bold) +
                SheetFont::Width(" ", kPoints, bold) + SheetFont::Width("γ", kPoints, bold) +
                SheetFont::Width("√", kPoints, bold));
    }
    // The sums above would also hold if both faces shared one table; this shows that the flag
    // selects another.
    EXPECT_GT(SheetFont::Width("B", kPoints, true), SheetFont::Width("B", kPoints, false));
    // A character the font lacks takes the missing-glyph box, not nothing.
    EXPECT_GT(SheetFont::Width("☃", kPoints, false), 0.0);
}

// The width is given as the width of a string, so a case can sit exactly on the edge without a
// number taken from the font.
struct WrapCase {
    std::string name;
    std::string text;
    std::string widthOf;  // the width is this line's, plus `extra`
    double extra;
    std::vector<std::string> lines;
};

class SheetWrapTest : public testing::TestWithParam<WrapCase> {};

TEST_P(SheetWrapTest, BreaksAtSpacesWithinTheWidth) {
    const WrapCase& wrap = GetParam();
    const double width = SheetFont::Width(wrap.widthOf, kPoints, false) + wrap.extra;
    const std::vector<std::string> lines = SheetFont::Wrap(wrap.text, width, kPoints, false);
    EXPECT_EQ(lines, wrap.lines);
    for (const std::string& line : lines) {
        // A line with spaces could have been broken earlier, so it must fit. A line without one
        // has no such place and is judged only by the expected lines above.
        if (line.find(' ') != std::string::npos) {
            EXPECT_LE(SheetFont::Width(line, kPoints, false), width + kSlack) << line;
        }
    }
}

// With room only for "Bild 1a zeig" the word "zeigt" moves down whole. The line-break case leaves
// 10 mm to spare, so only the newline can cause its break. Empty text gives no lines at all, not
// one empty line.
INSTANTIATE_TEST_SUITE_P(
    Lines, SheetWrapTest,
    testing::Values(
        WrapCase{"exactly_fits", "Bild 1a zeigt", "Bild 1a zeigt", 0, {"Bild 1a zeigt"}},
        WrapCase{"one_word_over", "Bild 1a zeigt", "Bild 1a zeig", 0, {"Bild 1a", "zeigt"}},
        WrapCase{"each_word_alone", "ab cd ef", "ab", 0.01, {"ab", "cd", "ef"}},
        // "ktion ab" is wider than "Kontra", "ktion" is not.
        WrapCase{
            "long_word_by_characters", "Kontraktion ab", "Kontra", 0, {"Kontra", "ktion", "ab"}},
        WrapCase{"line_break", "γ = 1,667\n1/γ", "γ = 1,667 1/γ", 10, {"γ = 1,667", "1/γ"}},
        WrapCase{"empty", "", "x", 0, {}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return info.param.name; });

// Collects the text of the last page in drawing order and passes over boxes and pictures. There
// must be at least one page. The runs are copies, so they stay valid if the drawing changes.
std::vector<SheetTextRun> Runs(const SheetDrawing& drawing) {
    std::vector<SheetTextRun> runs;
    for (const SheetOperation& operation : drawing.Pages().back()) {
        if (const auto* run = std::get_if<SheetTextRun>(&operation)) runs.push_back(*run);
    }
    return runs;
}

TEST(SheetDrawingTest, PlacesEachLineInItsBox) {
    using Across = TextPlacement::Across;
    using Down = TextPlacement::Down;
    // The box reaches from 20 to 60 across and from 30 to 55 down.
    constexpr double kX = 20, kY = 30, kWidth = 40, kHeight = 25;
    SheetDrawing drawing("sheet");
    drawing.NewPage();
    const std::string text = "erscheint gestreckt, danach gestaucht";
    // Text returns the number of lines it placed; in bold at 10 pt this sentence needs two in 40
    // mm.
    ASSERT_EQ(drawing.Text(kX, kY, kWidth, kHeight, kPoints, true, text,
                           {Across::kRight, Down::kBottom, true}),
              2U);
    // Centred in the same box, the word must have its middle at 40. The check below doubles this:
    // twice its left edge plus its width is 80.
    drawing.Text(kX, kY, kWidth, kHeight, kPoints, false, "Pixel", {Across::kCentre, Down::kTop});
    const std::vector<SheetTextRun> runs = Runs(drawing);
    ASSERT_EQ(runs.size(), 3U);

    // Right and bottom: each line ends at the box's right edge, the last
    // line's descent at its bottom, the first a line spacing above it.
    for (const SheetTextRun& run : {runs[0], runs[1]}) {
        // A run stores its left edge, so the width is added to reach the right one, which must be
        // 60 for both lines.
        EXPECT_NEAR(run.x + SheetFont::Width(run.text, kPoints, true), kX + kWidth, kSlack);
        EXPECT_TRUE(run.bold);
    }
    EXPECT_NEAR(runs[1].baseline + SheetFont::Descent(kPoints), kY + kHeight, kSlack);
    EXPECT_NEAR(runs[1].baseline - runs[0].baseline, SheetFont::LineSpacing(kPoints), kSlack);
    // Only the space at the break is dropped; no word is lost or repeated.
    EXPECT_EQ(runs[0].text + " " + runs[1].text, text);

    // Centred across, at the top.
    EXPECT_NEAR(2 * runs[2].x + SheetFont::Width("Pixel", kPoints, false), 2 * kX + kWidth, kSlack);
    // Positions grow downwards: the baseline lies one ascent below the box's top at 30, so that
    // the letters begin at the edge.
    EXPECT_NEAR(runs[2].baseline, kY + SheetFont::Ascent(kPoints), kSlack);
}

TEST(SheetDrawingTest, ALabelStandsOnWhiteAndAPictureIsKeptWithItsPlace) {
    SheetDrawing drawing("sheet");
    drawing.NewPage();
    constexpr double kPad = 0.5;
    drawing.Label(10, 12, kPoints, kPad, "1a  Kamerabild");
    const Raster picture(3, 2, colours::kBlack);
    drawing.Picture(5, 6, 7, 8, picture);
    const std::vector<SheetOperation>& page = drawing.Pages().back();
    ASSERT_EQ(page.size(), 3U);

    // The white box must come before its text, or it would be painted over the letters. std::get
    // throws if an operation is of another type, so the order is tested too.
    const auto& white = std::get<SheetBox>(page[0]);
    const auto& label = std::get<SheetTextRun>(page[1]);
    EXPECT_TRUE(white.filled);
    EXPECT_NEAR(white.x, label.x - kPad, kSlack);
    // The padding counts on both sides: the text's width plus 2 * 0.5 mm.
    EXPECT_NEAR(white.width, SheetFont::Width(label.text, kPoints, false) + 2 * kPad, kSlack);
    EXPECT_NEAR(white.y + white.height, label.baseline + SheetFont::Descent(kPoints), kSlack);

    const auto& placed = std::get<SheetPicture>(page[2]);
    // Compared exactly, since the position is passed through without arithmetic.
    EXPECT_EQ(placed.x, 5);
    EXPECT_EQ(placed.height, 8);
    ASSERT_EQ(drawing.Pictures().size(), 1U);
    // The page holds only an index into Pictures(). In a picture of 3 by 2 pixels, (2, 1) is the
    // last one, so the size is kept as well.
    EXPECT_EQ(drawing.Pictures()[placed.picture].GetPixel(2, 1), colours::kBlack);
}

struct ArgCase {
    std::string name;
    std::string words;
    std::vector<std::string> values;
    std::string filled;
};

class SheetWordsTest : public testing::TestWithParam<ArgCase> {};

TEST_P(SheetWordsTest, FillsTheLowestPlacesInOrder) {
    const ArgCase& arg = GetParam();
    std::string filled;
    // Arg is called with a braced list, whose length is fixed in the source, so each number of
    // values needs its own call. A case must have one to three values, since the last branch reads
    // three.
    switch (arg.values.size()) {
        case 1:
            filled = SheetWords::Arg(arg.words, {arg.values[0]});
            break;
        case 2:
            filled = SheetWords::Arg(arg.words, {arg.values[0], arg.values[1]});
            break;
        default:
            filled = SheetWords::Arg(arg.words, {arg.values[0], arg.values[1], arg.values[2]});
            break;
    }
    EXPECT_EQ(filled, arg.filled);
}

// Places are filled by rank, not by number: with %1, %3 and %4 and two values, %3 gets the second
// and %4 stays. A repeated place uses up one value. A value that itself contains %2 is left as it
// is, so replaced text is not searched again. A percent sign without a digit is plain text.
INSTANTIATE_TEST_SUITE_P(
    Places, SheetWordsTest,
    testing::Values(ArgCase{"in_order", "%1 Pixel = %2 mm", {"410", "28,9"}, "410 Pixel = 28,9 mm"},
                    ArgCase{"reordered", "t = %2 at shift %1", {"40", "30"}, "t = 30 at shift 40"},
                    // A later Arg fills what is left: the light travel's %4.
                    ArgCase{"left_over", "%1, %3 und %4", {"a", "b"}, "a, b und %4"},
                    ArgCase{"repeated", "%1 + %1 = %2", {"γ", "2γ"}, "γ + γ = 2γ"},
                    ArgCase{"value_not_refilled", "%1 %2", {"%2", "x"}, "%2 x"},
                    ArgCase{"percent_kept", "100 % bei %1", {"β"}, "100 % bei β"}),
    [](const testing::TestParamInfo<ArgCase>& info) { return info.param.name; });

TEST(SheetPageTest, WritesNumbersInTheSheetsLanguage) {
    SheetDrawing drawing("sheet");
    // The two pages differ only in their decimal mark.
    const SheetPage german(drawing, {','});
    const SheetPage english(drawing, {'.'});
    EXPECT_EQ(german.Number(5.0 / 3.0, 3), "1,667");
    EXPECT_EQ(english.Number(5.0 / 3.0, 3), "1.667");
    // Exact halves away from zero; a double just below a half stays below.
    EXPECT_EQ(german.Number(0.125, 2), "0,13");
    // 80.5 is exact in binary, so this is a true half; rounding halves to even would give 80.
    EXPECT_EQ(english.Number(80.5, 0), "81");
    // Away from zero also holds below it: -2.25 becomes -2.3, not -2.2.
    EXPECT_EQ(english.Number(-2.25, 1), "-2.3");
    EXPECT_EQ(english.Number(0.145, 2), "0.14");  // 0.14499999999999999
    EXPECT_EQ(german.Number(-2.5, 1), "-2,5");
    EXPECT_EQ(german.Number(1150), "1150");  // no group separator
    EXPECT_EQ(german.Number(80.0, 0), "80");
    // Both arguments count from 0: index 2 is the third instant, index 1 its second picture, b.
    EXPECT_EQ(german.PictureName(2, 1), "3b");
}

// The picture worksheet for the bike's settings, 0.8 c at distance 40, in
// its source wording: two pages whose every line stays within the margins,
// the rest picture and the six frames at the sheet's one scale.
TEST(PictureSheetTest, LaysOutBothPagesWithinTheMargins) {
    using namespace geometry;
    Raster object(kObjectWidth, kObjectHeight, colours::kWhite);
    // One black row on white is enough of an object here, since the test looks at the layout and
    // not at the pixels.
    for (int x = 0; x < kObjectWidth; ++x) object.SetPixel(x, kCameraRow, colours::kBlack);
    WorksheetWording wording;
    const std::span<const char* const> shared = SheetSkeleton::SharedSources();
    const std::span<const char* const> own = PictureSheet::Sources();
    // Guards the loop below: with equal totals each text has exactly one source and neither index
    // runs past its end.
    ASSERT_EQ(shared.size() + own.size(), wording.texts.size());
    for (std::size_t text = 0; text < wording.texts.size(); ++text) {
        // The shared texts come first and the sheet's own follow, so the first own text has the
        // index shared.size().
        wording.texts[text] = text < shared.size() ? shared[text] : own[text - shared.size()];
    }
    // The speed is given in percent here: 80 is printed as 0,80.
    const WorksheetSettings settings{&object, "Fahrrad",         80,
                                     40,      ViewKind::kCamera, Sampling::kPoints};
    const std::atomic<bool> cancel{false};
    const auto drawn = PictureSheet::Draw(settings, wording, cancel);
    // Points into drawn, which must therefore outlive it; null means that Draw returned something
    // other than a drawing.
    const auto* drawing = std::get_if<SheetDrawing>(&drawn);
    ASSERT_NE(drawing, nullptr);
    ASSERT_EQ(drawing->Pages().size(), 2U);
    EXPECT_EQ(drawing->Title(), "relcam – Arbeitsblatt");

    std::vector<double> pictureWidths;
    bool settingsLine = false;
    for (const std::vector<SheetOperation>& page : drawing->Pages()) {
        for (const SheetOperation& operation : page) {
            if (const auto* run = std::get_if<SheetTextRun>(&operation)) {
                // Measured with each run's own size and face, because headings and body text may
                // differ.
                const double right = run->x + SheetFont::Width(run->text, run->points, run->bold);
                EXPECT_GE(run->x, kMargin - kSlack) << run->text;
                EXPECT_LE(right, kPageWidth - kMargin + kSlack) << run->text;
                EXPECT_LE(run->baseline, kPageHeight - kMargin + kSlack) << run->text;
                settingsLine = settingsLine || run->text == "Geschwindigkeit: v/c = 0,80";
            } else if (const auto* picture = std::get_if<SheetPicture>(&operation)) {
                // at() throws on an index outside the list, so a picture that was placed but not
                // kept fails the test.
                const Raster& raster = drawing->Pictures().at(picture->picture);
                // The width follows from the pixel count and one common factor, so no picture may
                // be scaled to fit.
                EXPECT_NEAR(picture->width, raster.Width() * kMillimetresPerPixel, kSlack);
                EXPECT_NEAR(picture->height, raster.Height() * kMillimetresPerPixel, kSlack);
                pictureWidths.push_back(picture->width);
            }
        }
    }
    EXPECT_TRUE(settingsLine);
    // One picture at rest and 3 * 2 frames make 7.
    ASSERT_EQ(pictureWidths.size(), 7U);  // at rest, then the three instants' pairs
    // Pages and operations are walked in order, so the front is the picture at rest and the back
    // is the last frame.
    EXPECT_NEAR(pictureWidths.front(), kRestWidthMm, kSlack);
    EXPECT_NEAR(pictureWidths.back(), kFrameWidthMm, kSlack);
}

}  // namespace
}  // namespace relcam::sheet
