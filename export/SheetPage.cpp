/*
 * Works out where the parts of a worksheet page go and records them through the SheetDrawing;
 * nothing is rendered here. Each part derives its places in millimetres from the page geometry's
 * constants. Order matters, since a later operation covers an earlier one: a picture comes before
 * its outline and its label. Fractional numbers pass through Number, which rounds halves away from
 * zero and puts in the sheet's decimal sign.
 */
#include "export/SheetPage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace relcam::sheet {

namespace {

using Across = TextPlacement::Across;
using Down = TextPlacement::Down;

// Enough for the largest double: a sign, 309 digits, the point, 80 + 8 further places and the
// terminating zero make exactly 400.
constexpr int kLongest = 400;  // digits of any number a sheet prints, with its exact expansion

// Whether `value` lies exactly halfway between two numbers of `decimals`
// places: its exact decimal expansion (a double's has at most 1074
// fractional digits; those a sheet prints, near 1 to 10000, far fewer
// than kExpansion) ends in a 5 right after them.
bool IsHalfway(double value, int decimals) {
    constexpr int kExpansion = 80;
    std::array<char, kLongest> digits{};
    const int length =
        std::snprintf(digits.data(), digits.size(), "%.*f", decimals + kExpansion, value);
    if (length <= 0 || length >= static_cast<int>(digits.size())) return false;
    const std::string_view expansion(digits.data(), static_cast<std::size_t>(length));
    const std::size_t point = expansion.find('.');
    // Infinity and NaN are printed without a point and are never halfway.
    if (point == std::string_view::npos) return false;
    // 0.125 at 2 decimals leaves "500...", a half; 0.15 at 1 decimal is stored as 0.1499999...,
    // leaves "4999..." and is none.
    const std::string_view rest = expansion.substr(point + 1 + static_cast<std::size_t>(decimals));
    return rest.front() == '5' && rest.find_first_not_of('0', 1) == std::string_view::npos;
}

}  // namespace

std::string SheetPage::Number(double value, int decimals) const {
    // Rounded from the double's exact value, an exact half away from zero
    // (2.5 -> 3) as one rounds by hand, where printf would round it to
    // even.
    if (IsHalfway(value, decimals)) {
        // One step away from zero is enough to tip the tie: 2.5 becomes 2.5000000000000004 and
        // prints as 3, and -2.5 prints as -3. Zero never gets here, as its expansion has no 5.
        value = std::nextafter(value, value < 0 ? -HUGE_VAL : HUGE_VAL);
    }
    std::array<char, kLongest> digits{};
    const int length = std::snprintf(digits.data(), digits.size(), "%.*f", decimals, value);
    std::string number(digits.data(), static_cast<std::size_t>(std::max(length, 0)));
    if (const std::size_t point = number.find('.'); point != std::string::npos) {
        number[point] = numbers_.decimal;
    }
    return number;
}

void SheetPage::Picture(double x, double y, const Raster& picture) {
    const double width = picture.Width() * kMillimetresPerPixel;
    const double height = picture.Height() * kMillimetresPerPixel;
    drawing_.Picture(x, y, width, height, picture);
    Outline(x, y, width, height);
    // Half a pixel more puts the marks at the middle of the camera's row instead of its upper
    // edge.
    const double row = y + (kCameraRow + 0.5) * kMillimetresPerPixel;
    // The marks stand outside the picture and take kMarkSize + kMarkGap = 1.6 mm on either side,
    // which the caller has to leave free.
    Triangle(x - kMarkGap, row, MarkDirection::kRight);
    Triangle(x + width + kMarkGap, row, MarkDirection::kLeft);
}

// The base lies kMarkSize behind the tip and is as long, half to each side. As y grows downwards,
// a mark pointing down has its base at the smaller y.
void SheetPage::Triangle(double x, double y, MarkDirection direction) {
    const double half = kMarkSize / 2;
    switch (direction) {
        case MarkDirection::kRight:
            drawing_.Triangle({x, y}, {x - kMarkSize, y - half}, {x - kMarkSize, y + half});
            return;
        case MarkDirection::kLeft:
            drawing_.Triangle({x, y}, {x + kMarkSize, y - half}, {x + kMarkSize, y + half});
            return;
        case MarkDirection::kDown:
            drawing_.Triangle({x, y}, {x - half, y - kMarkSize}, {x + half, y - kMarkSize});
            return;
        case MarkDirection::kUp:
            break;
    }
    drawing_.Triangle({x, y}, {x - half, y + kMarkSize}, {x + half, y + kMarkSize});
}

void SheetPage::Header(std::string_view heading, std::string_view right) {
    Text(kMargin, kMargin, kPageWidth - 2 * kMargin, kTitleHeight, kTitlePoints, true, heading);
    Text(kMargin, kMargin, kPageWidth - 2 * kMargin, kTitleHeight, kTextPoints, false, right,
         {Across::kRight, Down::kCentre});
}

void SheetPage::Footer(std::string_view text) {
    // The box runs from 195 mm to the bottom margin at 200 mm and so starts 1 mm below
    // kBodyBottom.
    Text(kMargin, kPageHeight - kMargin - kFooterHeight, kPageWidth - 2 * kMargin, kFooterHeight,
         kSmallPoints, false, text, {Across::kCentre, Down::kBottom});
}

void SheetPage::ScaleBar(std::string_view title, std::string_view unit, double x, double y) {
    Text(x, y - kLineHeight - kTickHeight, kLeftWidth, kLineHeight, kSmallPoints, true, title,
         {Across::kLeft, Down::kBottom});
    const double length = kScaleBarPixels * kMillimetresPerPixel;
    Line(x, y, x + length, y);
    constexpr double kTickLabelWidth = 10.0;
    // The end is included: 400 pixels with a tick every 100 give five ticks. The last one meets
    // the bar's end only while the length is a multiple of the tick distance.
    for (int pixels = 0; pixels <= kScaleBarPixels; pixels += kScaleTickPixels) {
        const double tick = x + pixels * kMillimetresPerPixel;
        Line(tick, y - kTickHeight, tick, y);
        Text(tick - kTickLabelWidth / 2, y + kMarkGap, kTickLabelWidth, kLineHeight, kLabelPoints,
             false, Number(pixels), {Across::kCentre, Down::kTop});
    }
    Text(x + length + kTickLabelWidth / 2, y + kMarkGap, kTickLabelWidth, kLineHeight, kLabelPoints,
         false, unit, {Across::kLeft, Down::kTop});
}

// Drawn as the marks are: a pair of triangles, then what they mark.
double SheetPage::MarkLegend(double y, std::string_view rowMark, std::string_view columnMark) {
    constexpr double kLegendGap = 1.0;
    constexpr double kLegendItem = 50.0;
    const double legendRow = y + kLegendGap + kLineHeight / 2;
    const double pairWidth = 2 * kMarkSize + kLegendGap;
    Triangle(kMargin + kMarkSize, legendRow, MarkDirection::kRight);
    Triangle(kMargin + kMarkSize + kLegendGap, legendRow, MarkDirection::kLeft);
    Text(kMargin + pairWidth + 2 * kLegendGap, y + kLegendGap, kLegendItem, kLineHeight,
         kSmallPoints, false, rowMark);
    const double columnMarks = kMargin + kLegendItem;
    // The tips lie half a mark below and above legendRow, so both triangles fill the same height
    // around it.
    Triangle(columnMarks + kMarkSize / 2, legendRow + kMarkSize / 2, MarkDirection::kDown);
    Triangle(columnMarks + kMarkSize * 3 / 2 + kLegendGap, legendRow - kMarkSize / 2,
             MarkDirection::kUp);
    Text(columnMarks + pairWidth + 2 * kLegendGap, y + kLegendGap, kLegendItem, kLineHeight,
         kSmallPoints, false, columnMark);
    return kLineHeight + 2 * kLegendGap;
}

std::string SheetPage::PictureName(int instant, int picture) const {
    // Indices count from 0, so instant 1 and picture 0 give "2a". The letter is counted on from
    // 'a', which keeps `picture` within 0 to 25.
    return Number(instant + 1) + static_cast<char>('a' + picture);
}

void SheetPage::InstantColumn(const std::array<SheetInstant, kInstants>& instants) {
    double top = kBodyTop;
    for (int index = 0; index < kInstants; ++index) {
        const SheetInstant& instant = instants[static_cast<std::size_t>(index)];
        const std::string number = Number(index + 1) + "  ";
        // From the upper camera mark to the lower one: 2 * 1.6 + 2 * 21.15 + 1 = 46.5 mm. Both
        // branches below must advance `top` by this plus kInstantGap, or the later instants shift.
        // With their captions and gaps the three instants fill the body's 170 mm.
        const double pairHeight =
            2 * (kMarkSize + kMarkGap) + kPicturesPerInstant * kFrameHeightMm + kPairGap;
        Text(kFramesLeft, top, kFrameWidthMm, kCaptionLine, kTextPoints, true,
             number + instant.title);
        Text(kFramesLeft, top + kCaptionLine, kFrameWidthMm, kCaptionHeight - kCaptionLine,
             kSmallPoints, false, instant.detail);
        top += kCaptionHeight;
        if (!instant.shown) {
            const double inset = kMarkSize + kMarkGap;
            Outline(kFramesLeft, top + inset, kFrameWidthMm, pairHeight - 2 * inset);
            Text(kFramesLeft + 2 * kCellPadding, top + inset, kFrameWidthMm - 4 * kCellPadding,
                 pairHeight - 2 * inset, kTextPoints, false, instant.absence,
                 {Across::kCentre, Down::kCentre, true});
            top += pairHeight + kInstantGap;
            continue;
        }
        // The camera's position, frame column 1150, above and below the
        // pair.
        const double camera = kFramesLeft + (kCameraColumn + 0.5) * kMillimetresPerPixel;
        Triangle(camera, top + kMarkSize, MarkDirection::kDown);
        top += kMarkSize + kMarkGap;
        for (int picture = 0; picture < kPicturesPerInstant; ++picture) {
            Picture(kFramesLeft, top, *instant.pictures[static_cast<std::size_t>(picture)]);
            // Recorded after the picture, which would cover it, and moved in by the outline's
            // width so that its white ground leaves the outline whole.
            Label(kFramesLeft + kOutlineWidth, top + kOutlineWidth,
                  PictureName(index, picture) + "  " +
                      instant.labels[static_cast<std::size_t>(picture)]);
            top += kFrameHeightMm + kPairGap;
        }
        // The loop has added a kPairGap after the lower picture too; it is taken back and the
        // mark's gap put in its place.
        top += kMarkGap - kPairGap;
        Triangle(camera, top, MarkDirection::kUp);
        top += kMarkSize + kInstantGap;
    }
}

}  // namespace relcam::sheet
