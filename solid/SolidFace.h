#pragma once

#include <string_view>

namespace relcam {

// Which surface of a part the camera sees, named by the outward normal in
// the rest frame (RestPoint.h): a box face, or a sphere's curved surface.
enum class SolidFace {
    kLeading,   // -i: faces the direction of motion
    kTrailing,  // +i: faces away from it
    kTop,       // -y
    kBottom,    // +y
    kFront,     // +z: faces the camera's side
    kBack,      // -z: faces away from the camera's side
    kCurved,    // a sphere's surface
};

// The face's name for tools and readouts: "leading", "trailing", "top",
// "bottom", "front", "back", "curved".
constexpr std::string_view SolidFaceName(SolidFace face) {
    switch (face) {
        case SolidFace::kLeading:
            return "leading";
        case SolidFace::kTrailing:
            return "trailing";
        case SolidFace::kTop:
            return "top";
        case SolidFace::kBottom:
            return "bottom";
        case SolidFace::kFront:
            return "front";
        case SolidFace::kBack:
            return "back";
        case SolidFace::kCurved:
            break;
    }
    return "curved";
}

}  // namespace relcam
