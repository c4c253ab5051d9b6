#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "export/RunExport.h"
#include "export/SheetDrawing.h"
#include "export/WorksheetInstants.h"
#include "imaging/Geometry.h"
#include "imaging/Raster.h"

// The look both worksheets share: A4 landscape in millimetres, one scale
// for every picture, Liberation Sans (SheetFont), black text and outlined pictures, the
// marks of the camera's row and position, and the right column of three
// instants of two pictures each. Needs a QGuiApplication (for the PDF's fonts).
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
    QString title;
    QString detail;
    QString absence;
    std::array<const Raster*, kPicturesPerInstant> pictures{};
    std::array<QString, kPicturesPerInstant> labels;
};

// Drawing on one sheet's pages, in millimetres from the top left corner:
// the sheet's parts recorded as a SheetDrawing, the operations every
// edition prints.
class SheetPage {
  public:
    SheetPage(SheetDrawing& drawing, const QLocale& numbers)
        : drawing_(drawing), numbers_(numbers) {}

    using Drawing = std::function<void(SheetPage&)>;
    // Writes a sheet to `target` as PDF: two A4 landscape pages titled
    // `title`, the students' page drawn by `students`, the teacher's by
    // `teachers`. Nothing is written where the PDF cannot be encoded or
    // `cancel` is set once it is.
    static ExportOutcome Write(const QString& title, const QLocale& numbers,
                               const Drawing& students, const Drawing& teachers,
                               const std::filesystem::path& target,
                               const std::atomic<bool>& cancel);

    void Text(double x, double y, double width, double height, double points, bool bold,
              const QString& text, int flags = Qt::AlignLeft | Qt::AlignVCenter);

    // Text broken into lines within `width`; returns the height it takes
    // (millimetres).
    double Paragraph(double x, double y, double width, double points, bool bold,
                     const QString& text) {
        return drawing_.Paragraph(x, y, width, points, bold, text.toStdString());
    }

    // A small label on white over a picture's top-left corner.
    void Label(double x, double y, const QString& text) {
        drawing_.Label(x, y, kLabelPoints, kOutlineWidth * 2, text.toStdString());
    }

    // A picture at the sheet's one scale, outlined, with its camera's row
    // marked on both sides.
    void Picture(double x, double y, const Raster& picture);

    // A filled triangle with its tip at (x, y), pointing as `direction`.
    void Triangle(double x, double y, Qt::ArrowType direction);

    void Line(double x1, double y1, double x2, double y2, double width = kRuleWidth) {
        drawing_.Line({x1, y1}, {x2, y2}, width);
    }

    void Outline(double x, double y, double width, double height) {
        drawing_.Outline(x, y, width, height, kOutlineWidth);
    }

    QString Number(double value, int decimals) const {
        return numbers_.toString(value, 'f', decimals);
    }
    QString Number(int value) const { return numbers_.toString(value); }

    // The sheet's title row: `heading` left, `right` right.
    void Header(const QString& heading, const QString& right);
    void Footer(const QString& text);
    // The scale bar with its left end at (x, y): ticks and their pixel
    // counts, `title` above, `unit` after the last.
    void ScaleBar(const QString& title, const QString& unit, double x, double y);
    // The legend of the marks at `y` in the left column; returns the
    // height it takes.
    double MarkLegend(double y, const QString& rowMark, const QString& columnMark);
    // "1a", "1b", "2a", ...: the name of an instant's picture.
    QString PictureName(int instant, int picture) const;
    // The right column of the students' page: the instants, each a caption
    // and its two pictures, or in their place why it cannot be shown.
    void InstantColumn(const std::array<SheetInstant, kInstants>& instants);

  private:
    SheetDrawing& drawing_;
    const QLocale& numbers_;
};

// A table: a header row and rows of cells, columns as shares of `width`;
// every row has a cell for each column.
class SheetTable {
  public:
    SheetTable(SheetPage& page, double x, double y, double width, std::vector<double> shares)
        : page_(page), x_(x), y_(y), width_(width), shares_(std::move(shares)) {}

    void Row(const std::vector<QString>& cells, bool header = false) {
        const double height = header ? kTableHeaderHeight : kTableRowHeight;
        double x = x_;
        for (std::size_t column = 0; column < shares_.size(); ++column) {
            const double cell = width_ * shares_[column];
            page_.Outline(x, y_, cell, height);
            const QString& text = cells.at(column);
            if (!text.isEmpty()) {
                page_.Text(x + kCellPadding, y_, cell - 2 * kCellPadding, height, kSmallPoints,
                           header, text,
                           (column == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter |
                               Qt::TextWordWrap);
            }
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
