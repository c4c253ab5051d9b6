#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "export/SheetDrawing.h"
#include "export/WorksheetInstants.h"
#include "imaging/Geometry.h"
#include "imaging/Raster.h"

// The look both worksheets share: A4 landscape in millimetres, one scale
// for every picture, Liberation Sans (SheetFont), black text and outlined pictures, the
// marks of the camera's row and position, and the right column of three
// instants of two pictures each.
namespace relcam {

namespace sheet {

using namespace geometry;

// Page geometry in millimetres on A4 landscape (297 x 210 mm).
constexpr double kPageWidth = 297.0;
constexpr double kPageHeight = 210.0;
constexpr double kMargin = 10.0;
constexpr double kColumnGap = 8.0;
constexpr double kTitleHeight = 10.0;
constexpr double kBodyTop = kMargin + kTitleHeight + 4.0;
constexpr double kFooterHeight = 5.0;
constexpr double kBodyBottom = kPageHeight - kMargin - kFooterHeight - 1.0;
constexpr double kLineHeight = 4.6;
constexpr double kHeadingHeight = 6.0;
constexpr double kSectionGap = 3.0;
constexpr double kOutlineWidth = 0.25;
constexpr double kRuleWidth = 0.35;

// An instant on the students' page: its caption's two lines, the marks of
// the camera's position above the upper and below the lower picture, the
// two pictures and the gap between them.
constexpr int kInstants = static_cast<int>(kPassPhases.size());
constexpr int kPicturesPerInstant = 2;
constexpr double kCaptionHeight = 8.5;
constexpr double kCaptionLine = 4.5;
constexpr double kMarkSize = 1.3;  // a mark's triangle: its base and its height
constexpr double kMarkGap = 0.3;   // between a mark's tip and its picture
constexpr double kPairGap = 1.0;
constexpr double kInstantGap = 2.5;
constexpr double kInstantFrame =
    kCaptionHeight + 2 * (kMarkSize + kMarkGap) + kPairGap;  // all but the pictures

// One scale for every picture on the page: the six frames fill the body's
// height, and the rest picture takes the same millimetres per pixel.
constexpr double kMillimetresPerPixel =
    (kBodyBottom - kBodyTop - kInstants * kInstantFrame - (kInstants - 1) * kInstantGap) /
    (kInstants * kPicturesPerInstant * kFrameHeight);
constexpr double kFrameWidthMm = kFrameWidth * kMillimetresPerPixel;
constexpr double kFrameHeightMm = kFrameHeight * kMillimetresPerPixel;
constexpr double kRestWidthMm = kObjectWidth * kMillimetresPerPixel;
constexpr double kRestHeightMm = kObjectHeight * kMillimetresPerPixel;
// The frames stand right, with room for the row marks on both sides.
constexpr double kFramesLeft = kPageWidth - kMargin - kMarkSize - kMarkGap - kFrameWidthMm;
constexpr double kLeftWidth = kFramesLeft - kColumnGap - kMargin;
constexpr double kRestLeft = kMargin + kMarkSize + kMarkGap;

// The scale bar: kScaleBarPixels long with a tick every kScaleTickPixels.
constexpr int kScaleBarPixels = 400;
constexpr int kScaleTickPixels = 100;
constexpr double kScaleBarGap = 12.0;  // between the rest picture and the bar
constexpr double kTickHeight = 1.5;

// Tables.
constexpr double kTableRowHeight = 7.5;
constexpr double kTableHeaderHeight = 8.0;
constexpr double kCellPadding = 1.5;

constexpr double kTitlePoints = 16.0;
constexpr double kHeadingPoints = 11.0;
constexpr double kTextPoints = 9.5;
constexpr double kSmallPoints = 8.0;
constexpr double kLabelPoints = 7.0;

// One instant of the right column: when shown, its caption's two lines and
// its two pictures with their labels; otherwise its phase, a line that it
// cannot be shown and why.
struct SheetInstant {
    bool shown = false;
    std::string title;
    std::string detail;
    std::string absence;
    std::array<const Raster*, kPicturesPerInstant> pictures{};
    std::array<std::string, kPicturesPerInstant> labels;
};

// How a sheet writes its numbers: the decimal sign of its language ("0,8"
// or "0.8"), no group separators, a hyphen-minus before negative ones.
struct SheetNumbers {
    char decimal = ',';
};

// Which way a mark's triangle points.
enum class MarkDirection { kRight, kLeft, kDown, kUp };

// Drawing on one sheet's pages, in millimetres from the top left corner:
// the sheet's parts recorded as a SheetDrawing, the operations every
// edition prints.
class SheetPage {
  public:
    SheetPage(SheetDrawing& drawing, SheetNumbers numbers) : drawing_(drawing), numbers_(numbers) {}

    void Text(double x, double y, double width, double height, double points, bool bold,
              std::string_view text, TextPlacement placement = {}) {
        drawing_.Text(x, y, width, height, points, bold, text, placement);
    }

    // Text broken into lines within `width`; returns the height it takes
    // (millimetres).
    double Paragraph(double x, double y, double width, double points, bool bold,
                     std::string_view text) {
        return drawing_.Paragraph(x, y, width, points, bold, text);
    }

    // A small label on white over a picture's top-left corner.
    void Label(double x, double y, std::string_view text) {
        drawing_.Label(x, y, kLabelPoints, kOutlineWidth * 2, text);
    }

    // A picture at the sheet's one scale, outlined, with its camera's row
    // marked on both sides.
    void Picture(double x, double y, const Raster& picture);

    // A filled triangle with its tip at (x, y), pointing as `direction`.
    void Triangle(double x, double y, MarkDirection direction);

    void Line(double x1, double y1, double x2, double y2, double width = kRuleWidth) {
        drawing_.Line({x1, y1}, {x2, y2}, width);
    }

    void Outline(double x, double y, double width, double height) {
        drawing_.Outline(x, y, width, height, kOutlineWidth);
    }

    // `value` rounded to `decimals` places.
    std::string Number(double value, int decimals) const;
    std::string Number(int value) const { return std::to_string(value); }

    // The sheet's title row: `heading` left, `right` right.
    void Header(std::string_view heading, std::string_view right);
    void Footer(std::string_view text);
    // The scale bar with its left end at (x, y): ticks and their pixel
    // counts, `title` above, `unit` after the last.
    void ScaleBar(std::string_view title, std::string_view unit, double x, double y);
    // The legend of the marks at `y` in the left column; returns the
    // height it takes.
    double MarkLegend(double y, std::string_view rowMark, std::string_view columnMark);
    // "1a", "1b", "2a", ...: the name of an instant's picture.
    std::string PictureName(int instant, int picture) const;
    // The right column of the students' page: the instants, each a caption
    // and its two pictures, or in their place why it cannot be shown.
    void InstantColumn(const std::array<SheetInstant, kInstants>& instants);

  private:
    SheetDrawing& drawing_;
    SheetNumbers numbers_;
};

// A table: a header row and rows of cells, columns as shares of `width`;
// every row has a cell for each column.
class SheetTable {
  public:
    SheetTable(SheetPage& page, double x, double y, double width, std::vector<double> shares)
        : page_(page), x_(x), y_(y), width_(width), shares_(std::move(shares)) {}

    void Row(const std::vector<std::string>& cells, bool header = false) {
        const double height = header ? kTableHeaderHeight : kTableRowHeight;
        double x = x_;
        for (std::size_t column = 0; column < shares_.size(); ++column) {
            const double cell = width_ * shares_[column];
            page_.Outline(x, y_, cell, height);
            page_.Text(x + kCellPadding, y_, cell - 2 * kCellPadding, height, kSmallPoints, header,
                       cells.at(column),
                       {column == 0 ? TextPlacement::Across::kLeft : TextPlacement::Across::kCentre,
                        TextPlacement::Down::kCentre, true});
            x += cell;
        }
        y_ += height;
    }

    double Bottom() const { return y_; }

  private:
    SheetPage& page_;
    double x_;
    double y_;
    double width_;
    std::vector<double> shares_;
};

}  // namespace sheet

}  // namespace relcam
