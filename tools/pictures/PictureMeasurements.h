#pragma once

#include <array>

#include "assets/PictureSet.h"
#include "imaging/Colour.h"

// Measurements of the pictures that are drawn from numbers rather than from
// a source drawing. All values are picture columns and rows in pixels,
// inclusive ranges, 0 at the top left of a 410 x 300 object picture.
namespace relcam::pictures {

struct Span {
    int first;
    int last;
};

inline constexpr Colour kRodBlue = Colour::FromRgb(0, 0, 255);
inline constexpr Colour kGridBlue = Colour::FromRgb(0, 0, 255);

// Five vertical bars, 3 px wide, over the full picture height.
inline constexpr std::array<Span, 5> kVerticalRodColumns = {{
    {9, 11},
    {109, 111},
    {209, 211},
    {309, 311},
    {407, 409},
}};

// A 5 x 5 array of horizontal bars, 7 px thick.
inline constexpr std::array<Span, 5> kHorizontalRodRows = {{
    {0, 6},
    {74, 80},
    {147, 153},
    {220, 226},
    {293, 299},
}};
inline constexpr std::array<Span, 5> kHorizontalRodColumns = {{
    {0, 45},
    {93, 136},
    {183, 227},
    {274, 317},
    {365, 409},
}};
// The one bar that starts a column later: middle bar of the top bar row.
inline constexpr int kShortRodBarRow = 0;
inline constexpr int kShortRodBarColumn = 2;
inline constexpr int kShortRodFirstColumn = 184;

// The 1-pixel blue grid under the bicycle: about 50 px squares, with the
// outermost lines on the picture's edges.
inline constexpr std::array<int, 10> kGridColumns = {0, 10, 60, 110, 160, 210, 260, 310, 360, 409};
inline constexpr std::array<int, 7> kGridRows = {0, 52, 101, 150, 199, 248, 299};

// The info page.
inline constexpr int kInfoWidth = PictureSet::kInfoWidth;
inline constexpr int kInfoHeight = PictureSet::kInfoHeight;

}  // namespace relcam::pictures
