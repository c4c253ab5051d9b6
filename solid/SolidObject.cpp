#include "solid/SolidObject.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "imaging/Geometry.h"

namespace relcam {

namespace {

using namespace geometry;

constexpr double kHalf = 0.5;

// The middle of column indices 1..410, where the built-in solids stand.
constexpr double kObjectMiddle = (kObjectWidth + 1) * kHalf;

// The built-in die: 160 pixels fit the 300 rows with room for the
// perspective of its front face; front at z = 80.
constexpr double kDieEdge = 160.0;
// The built-in globe: 280 of the 300 rows; front at z = 140.
constexpr double kGlobeRadius = 140.0;

// The ranging poles: a 40 x 40 cross-section, 260 tall, every 90 pixels,
// so the five span column indices 5 1/2 .. 405 1/2; front at z = 20.
constexpr int kPoleCount = 5;
constexpr double kPoleWidth = 40.0;
constexpr double kPoleHeight = 260.0;
constexpr double kPoleSpacing = 90.0;
constexpr std::array<Colour, kPoleCount> kPoleColours{
    Colour::FromRgb(0xD03A2C), Colour::FromRgb(0x2F6FC8), Colour::FromRgb(0x2E9A48),
    Colour::FromRgb(0xE08A1E), Colour::FromRgb(0x8A4FB8)};

// The board: the extent of the flat picture's pixels.
constexpr double kBoardLowI = kHalf;
constexpr double kBoardHighI = kObjectWidth + kHalf;
constexpr double kBoardLowY = -kCameraRow - kHalf;
constexpr double kBoardHighY = kObjectHeight - kCameraRow - kHalf;

SolidPart CubeAround(const RestPoint& centre, double halfEdge) {
    SolidPart part;
    part.low = {centre.i - halfEdge, centre.y - halfEdge, centre.z - halfEdge};
    part.high = {centre.i + halfEdge, centre.y + halfEdge, centre.z + halfEdge};
    return part;
}

}  // namespace

SolidObject SolidObject::BuiltIn(BuiltInSolid solid) {
    const RestPoint middle{kObjectMiddle, 0.0, 0.0};
    switch (solid) {
        case BuiltInSolid::kGlobe:
            return Globe(middle, kGlobeRadius);
        case BuiltInSolid::kRangingPoles:
            return RangingPoles();
        case BuiltInSolid::kDie:
            break;
    }
    return Die(middle, kDieEdge);
}

SolidObject SolidObject::Die(const RestPoint& centre, double edge) {
    SolidObject object;
    SolidPart part = CubeAround(centre, edge * kHalf);
    part.paint = SurfacePaint::kDie;
    object.Add(part);
    return object;
}

SolidObject SolidObject::Globe(const RestPoint& centre, double radius) {
    SolidObject object;
    SolidPart part = CubeAround(centre, radius);
    part.shape = SolidShape::kSphere;
    part.paint = SurfacePaint::kGlobe;
    object.Add(part);
    return object;
}

SolidObject SolidObject::RangingPoles() {
    SolidObject object;
    for (int pole = 0; pole < kPoleCount; ++pole) {
        const double middle = kObjectMiddle + (pole - kPoleCount / 2) * kPoleSpacing;
        SolidPart part;
        part.low = {middle - kPoleWidth * kHalf, -kPoleHeight * kHalf, -kPoleWidth * kHalf};
        part.high = {middle + kPoleWidth * kHalf, kPoleHeight * kHalf, kPoleWidth * kHalf};
        part.paint = SurfacePaint::kRangingPole;
        part.colour = kPoleColours[pole];
        object.Add(part);
    }
    return object;
}

SolidObject SolidObject::Board(const Raster& picture) {
    SolidObject object;
    SolidPart part;
    part.low = {kBoardLowI, kBoardLowY, 0.0};
    part.high = {kBoardHighI, kBoardHighY, 0.0};
    part.paint = SurfacePaint::kPicture;
    part.picture = &picture;
    object.Add(part);
    return object;
}

RestPoint SolidObject::Low() const {
    RestPoint low = parts_[0].low;
    for (const SolidPart& part : Parts()) {
        low = {std::min(low.i, part.low.i), std::min(low.y, part.low.y),
               std::min(low.z, part.low.z)};
    }
    return low;
}

RestPoint SolidObject::High() const {
    RestPoint high = parts_[0].high;
    for (const SolidPart& part : Parts()) {
        high = {std::max(high.i, part.high.i), std::max(high.y, part.high.y),
                std::max(high.z, part.high.z)};
    }
    return high;
}

void SolidObject::Add(const SolidPart& part) {
    assert(count_ < kMaxParts);
    parts_[count_++] = part;
}

int MinimumCameraDistance(const SolidObject& object) {
    // At d = 0 every ray would run in the plane of motion.
    constexpr int kSmallestDistance = 1;
    return std::max(static_cast<int>(std::floor(object.FrontDepth())) + 1, kSmallestDistance);
}

}  // namespace relcam
