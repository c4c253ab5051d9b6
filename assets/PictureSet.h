#pragma once

#include <span>
#include <string_view>

#include "imaging/Raster.h"

namespace relcam {

// The program's built-in pictures, decoded from the BMP files embedded in
// the executable. The program reads no picture file at run time.
struct PictureSet {
    // The info pages, the pictures whose size the frame geometry does not
    // fix.
    static constexpr int kInfoWidth = 775;
    static constexpr int kInfoHeight = 600;

    Raster background;      // 1500 x 300, all white: every frame starts from it
    Raster bike;            // 410 x 300, bicycle over a blue grid
    Raster car;             // 410 x 300
    Raster rodsVertical;    // 410 x 300
    Raster ufo;             // 410 x 300
    Raster rodsHorizontal;  // 410 x 300
    Raster info;            // 775 x 600, the info page in German
    Raster infoEnglish;     // 775 x 600, the info page in English
    // 775 x 600, the info page's second part (solids and their apparent
    // rotation) in German and in English
    Raster infoRotation;
    Raster infoRotationEnglish;

    // Decodes every embedded picture. The embedded files are part of the
    // build and checked by its tests, so a failure here is a broken build:
    // it throws std::logic_error naming the picture.
    static PictureSet LoadEmbedded();

    // The object pictures' short names, in the order of the object choice:
    // bike, car, rods-vertical, ufo, rods-horizontal.
    static std::span<const std::string_view> ObjectNames();

    // The object picture for a name of `ObjectNames()`, or nullptr.
    const Raster* ObjectByName(std::string_view name) const;
};

}  // namespace relcam
