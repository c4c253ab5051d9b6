#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "imaging/Colour.h"
#include "imaging/Raster.h"
#include "solid/RestPoint.h"

namespace relcam {

enum class SolidShape { kBox, kSphere };

// What a part's surface shows (SurfacePaint.h).
enum class SurfacePaint {
    kDie,          // six coloured faces with 1 (front) to 6 (back) pips
    kGlobe,        // a latitude/longitude grid on a chequered sphere
    kRangingPole,  // bands of the part's colour and dark grey
    kPicture,      // a flat picture, as the flat renderers show it
};

// One box or sphere of a solid, at rest in the solid's frame (RestPoint.h).
struct SolidPart {
    SolidShape shape = SolidShape::kBox;
    // The box, or the cube around the sphere: its corners of least and of
    // largest i, y and z.
    RestPoint low;
    RestPoint high;
    SurfacePaint paint = SurfacePaint::kDie;
    Colour colour;                    // kRangingPole: the bands' colour
    const Raster* picture = nullptr;  // kPicture: 410 x 300, kept by the caller

    RestPoint Centre() const {
        return {(low.i + high.i) / 2, (low.y + high.y) / 2, (low.z + high.z) / 2};
    }
    // A sphere's radius: half the cube's edge.
    double Radius() const { return (high.i - low.i) / 2; }
};

// The solids the program offers, in the order of a choice.
enum class BuiltInSolid { kDie, kGlobe, kRangingPoles };

inline constexpr std::array kBuiltInSolids{BuiltInSolid::kDie, BuiltInSolid::kGlobe,
                                           BuiltInSolid::kRangingPoles};

// The solid's name on command lines and in the page: "die", "globe",
// "poles".
constexpr std::string_view BuiltInSolidName(BuiltInSolid solid) {
    switch (solid) {
        case BuiltInSolid::kGlobe:
            return "globe";
        case BuiltInSolid::kRangingPoles:
            return "poles";
        case BuiltInSolid::kDie:
            break;
    }
    return "die";
}

constexpr std::optional<BuiltInSolid> BuiltInSolidFromName(std::string_view name) {
    for (const BuiltInSolid solid : kBuiltInSolids) {
        if (BuiltInSolidName(solid) == name) return solid;
    }
    return std::nullopt;
}

// A solid object: up to kMaxParts boxes and spheres at rest in its own
// frame, moving with the state's speed along -X in the lab. The built-in
// solids lie where flat pictures lie (column indices 1/2 .. 410 1/2, rows
// 0..299), centred on the plane of motion (z = 0), so a run shows them
// pass as it shows the pictures. Copying is cheap; nothing is allocated.
class SolidObject {
  public:
    static constexpr int kMaxParts = 8;

    static SolidObject BuiltIn(BuiltInSolid solid);

    // A die: a cube of edge `edge` centred on `centre`, 1 on the front, 6 on
    // the back, 2 on top, 5 at the bottom, 3 leading, 4 trailing.
    static SolidObject Die(const RestPoint& centre, double edge);
    // A globe of `radius` centred on `centre`, its axis along y.
    static SolidObject Globe(const RestPoint& centre, double radius);
    // Five upright square ranging poles in a row along the line of motion.
    static SolidObject RangingPoles();
    // A flat 410 x 300 picture as a board of no depth in the plane of motion,
    // where the flat renderers place it: column index i covers
    // [i - 1/2, i + 1/2], row j covers y in [j - 150 - 1/2, j - 150 + 1/2].
    // The picture is kept by reference and must outlive the object.
    static SolidObject Board(const Raster& picture);

    std::span<const SolidPart> Parts() const {
        return {parts_.data(), static_cast<size_t>(count_)};
    }

    // The box around every part.
    RestPoint Low() const;
    RestPoint High() const;

    // How far the object reaches in front of the plane of motion, toward the
    // camera: the largest z of its parts.
    double FrontDepth() const { return High().z; }

  private:
    void Add(const SolidPart& part);

    std::array<SolidPart, kMaxParts> parts_{};
    int count_ = 0;
};

// The smallest whole camera distance whose camera lies in front of the
// object, floor(FrontDepth) + 1, and at least 1: every ray then starts
// outside the object. A frame with a smaller distance is refused, not
// clamped.
int MinimumCameraDistance(const SolidObject& object);

}  // namespace relcam
