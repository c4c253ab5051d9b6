#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace relcam::sheet {

// The sheet font (Liberation Sans, regular and bold) measured from its
// committed table of advance widths (SheetFontWidths), in millimetres at a
// size in points (1 pt = 25.4/72 mm). Text is UTF-8; no kerning, so a line
// is as wide as the sum of its characters' advances, in every edition that
// draws it. A character the table lacks is measured as the missing-glyph
// box.
class SheetFont {
  public:
    static double Width(std::string_view text, double points, bool bold);
    // From the top of a line to its baseline, and below the baseline.
    static double Ascent(double points);
    static double Descent(double points);
    // From one line's baseline to the next one's.
    static double LineSpacing(double points);
    // `text` broken into lines of at most `width` at its spaces, the spaces
    // at a break dropped; a word wider than `width` is broken between its
    // characters. A line break in `text` always starts a new line. No
    // lines for empty text.
    static std::vector<std::string> Wrap(std::string_view text, double width, double points,
                                         bool bold);
};

}  // namespace relcam::sheet
