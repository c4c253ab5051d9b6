#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <variant>

// What a worksheet's page is drawn of, in millimetres from the page's top
// left corner, black on white: every edition turns the same operations
// into its PDF.
namespace relcam::sheet {

struct SheetPoint {
    double x = 0;
    double y = 0;
};

// One line of text in the sheet font (SheetFont), its left end at `x` on
// the baseline `baseline`; already placed and broken into lines.
struct SheetTextRun {
    double x = 0;
    double baseline = 0;
    double points = 0;
    bool bold = false;
    std::string text;  // UTF-8
};

// A straight line `width` thick.
struct SheetRule {
    SheetPoint from;
    SheetPoint to;
    double width = 0;
};

// A rectangle's outline `lineWidth` thick, centred on its edges; or, with
// `filled`, a white rectangle that covers what lies below.
struct SheetBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double lineWidth = 0;
    bool filled = false;
};

// A filled black triangle.
struct SheetTriangle {
    std::array<SheetPoint, 3> corners;
};

// Picture `picture` of the drawing (SheetDrawing::Pictures) stretched onto
// the rectangle; printed losslessly, pixel for pixel.
struct SheetPicture {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    std::size_t picture = 0;
};

using SheetOperation = std::variant<SheetTextRun, SheetRule, SheetBox, SheetTriangle, SheetPicture>;

}  // namespace relcam::sheet
