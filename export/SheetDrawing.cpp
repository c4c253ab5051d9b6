/*
 * Turns text, pictures and shapes into drawing operations on the last page of a sheet. Text
 * measures and breaks its lines with SheetFont and records one run for each line at its baseline;
 * Paragraph builds on it. Positions grow rightwards and downwards, in the unit SheetFont measures
 * in, millimetres. NewPage must come before the first drawing call, because operations go to the
 * back of the page list.
 */
#include "export/SheetDrawing.h"

#include <utility>

#include "export/SheetFont.h"

namespace relcam::sheet {

std::size_t SheetDrawing::Text(double x, double y, double width, double height, double points,
                               bool bold, std::string_view text, TextPlacement placement) {
    std::vector<std::string> lines;
    if (placement.wrap) {
        lines = SheetFont::Wrap(text, width, points, bold);
    } else if (!text.empty()) {
        lines.emplace_back(text);
    }
    // Empty text records nothing. The return also keeps lines.size() - 1 below from wrapping round
    // at zero.
    if (lines.empty()) return 0;
    // The block reaches from the first line's ascent to the last one's
    // descent.
    const double spacing = SheetFont::LineSpacing(points);
    const double block = static_cast<double>(lines.size() - 1) * spacing +
                         SheetFont::Ascent(points) + SheetFont::Descent(points);
    double top = y;
    // A block 8 high in a box of 20 moves down by 6 when centred and by 12 at the bottom. A block
    // taller than the box gives a negative offset and sticks out above.
    if (placement.down == TextPlacement::Down::kCentre) top += (height - block) / 2;
    if (placement.down == TextPlacement::Down::kBottom) top += height - block;
    double baseline = top + SheetFont::Ascent(points);
    for (std::string& line : lines) {
        double left = x;
        if (placement.across != TextPlacement::Across::kLeft) {
            // Negative for a line wider than the box: centred it then sticks out on both sides,
            // right-aligned on the left.
            const double room = width - SheetFont::Width(line, points, bold);
            left += placement.across == TextPlacement::Across::kCentre ? room / 2 : room;
        }
        // The line is moved away here, so its width has to be measured before.
        Add(SheetTextRun{left, baseline, points, bold, std::move(line)});
        baseline += spacing;
    }
    return lines.size();
}

double SheetDrawing::Paragraph(double x, double y, double width, double points, bool bold,
                               std::string_view text) {
    // Height 0 does no harm, as text placed at the top does not use it.
    const std::size_t lines = Text(x, y, width, 0, points, bold, text,
                                   {TextPlacement::Across::kLeft, TextPlacement::Down::kTop, true});
    // Counts a full spacing for the last line too, line gap included, so a paragraph placed at y
    // plus this height continues with even spacing.
    return static_cast<double>(lines) * SheetFont::LineSpacing(points);
}

void SheetDrawing::Label(double x, double y, double points, double pad, std::string_view text) {
    const double width = SheetFont::Width(text, points, false);
    // Recorded before the text so that the text comes on top. The padding is sideways only: text
    // 12 wide at x = 10 with a pad of 1 gets a box from 9 to 23.
    Add(SheetBox{x - pad, y, width + 2 * pad,
                 SheetFont::Ascent(points) + SheetFont::Descent(points), 0, true});
    Add(SheetTextRun{x, y + SheetFont::Ascent(points), points, false, std::string(text)});
}

void SheetDrawing::Picture(double x, double y, double width, double height, const Raster& picture) {
    // The operation refers to the picture by its index, which stays valid because pictures are
    // only ever appended. A picture drawn twice is stored twice.
    pictures_.push_back(picture);
    Add(SheetPicture{x, y, width, height, pictures_.size() - 1});
}

void SheetDrawing::Triangle(SheetPoint tip, SheetPoint second, SheetPoint third) {
    Add(SheetTriangle{{tip, second, third}});
}

void SheetDrawing::Line(SheetPoint from, SheetPoint to, double width) {
    Add(SheetRule{from, to, width});
}

void SheetDrawing::Outline(double x, double y, double width, double height, double lineWidth) {
    Add(SheetBox{x, y, width, height, lineWidth, false});
}

}  // namespace relcam::sheet
