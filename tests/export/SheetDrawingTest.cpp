// The sheet's text as both editions lay it out: measured from the font's
// width table, broken at spaces within a width, and placed in its box.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "export/SheetDrawing.h"
#include "export/SheetFont.h"

namespace relcam::sheet {
namespace {

constexpr double kPoints = 10.0;
constexpr double kSlack = 1e-9;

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
    EXPECT_GT(SheetFont::Width("B", kPoints, true), SheetFont::Width("B", kPoints, false));
    // A character the font lacks takes the missing-glyph box, not nothing.
    EXPECT_GT(SheetFont::Width("☃", kPoints, false), 0.0);
}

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
        if (line.find(' ') != std::string::npos) {
            EXPECT_LE(SheetFont::Width(line, kPoints, false), width + kSlack) << line;
        }
    }
}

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
    constexpr double kX = 20, kY = 30, kWidth = 40, kHeight = 25;
    SheetDrawing drawing("sheet");
    drawing.NewPage();
    const std::string text = "erscheint gestreckt, danach gestaucht";
    ASSERT_EQ(drawing.Text(kX, kY, kWidth, kHeight, kPoints, true, text,
                           {Across::kRight, Down::kBottom, true}),
              2U);
    drawing.Text(kX, kY, kWidth, kHeight, kPoints, false, "Pixel", {Across::kCentre, Down::kTop});
    const std::vector<SheetTextRun> runs = Runs(drawing);
    ASSERT_EQ(runs.size(), 3U);

    // Right and bottom: each line ends at the box's right edge, the last
    // line's descent at its bottom, the first a line spacing above it.
    for (const SheetTextRun& run : {runs[0], runs[1]}) {
        EXPECT_NEAR(run.x + SheetFont::Width(run.text, kPoints, true), kX + kWidth, kSlack);
        EXPECT_TRUE(run.bold);
    }
    EXPECT_NEAR(runs[1].baseline + SheetFont::Descent(kPoints), kY + kHeight, kSlack);
    EXPECT_NEAR(runs[1].baseline - runs[0].baseline, SheetFont::LineSpacing(kPoints), kSlack);
    EXPECT_EQ(runs[0].text + " " + runs[1].text, text);

    // Centred across, at the top.
    EXPECT_NEAR(2 * runs[2].x + SheetFont::Width("Pixel", kPoints, false), 2 * kX + kWidth, kSlack);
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

    const auto& white = std::get<SheetBox>(page[0]);
    const auto& label = std::get<SheetTextRun>(page[1]);
    EXPECT_TRUE(white.filled);
    EXPECT_NEAR(white.x, label.x - kPad, kSlack);
    EXPECT_NEAR(white.width, SheetFont::Width(label.text, kPoints, false) + 2 * kPad, kSlack);
    EXPECT_NEAR(white.y + white.height, label.baseline + SheetFont::Descent(kPoints), kSlack);

    const auto& placed = std::get<SheetPicture>(page[2]);
    EXPECT_EQ(placed.x, 5);
    EXPECT_EQ(placed.height, 8);
    ASSERT_EQ(drawing.Pictures().size(), 1U);
    EXPECT_EQ(drawing.Pictures()[placed.picture].GetPixel(2, 1), colours::kBlack);
}

}  // namespace
}  // namespace relcam::sheet
