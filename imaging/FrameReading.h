#pragma once

#include <optional>

#include "imaging/RenderState.h"

// Reading a frame back: which part of the object a frame pixel shows, and
// how long a stretch of the frame is on the object. Both go through the
// view's inverse map (ColumnIndexAt), so they hold for either sampling:
// with point sampling a pixel in a gap of a stretched object still "sees"
// the object there; it is only the sampling that left it white.
//
// Frame coordinates are frame pixels: column x (0..1499), row j (0..299),
// pixel centres at whole numbers. The pixel centre's apparent position is
// X = 1150 - x, its row offset y = j - 150.
namespace relcam {

// A point of the frame.
struct FramePoint {
    double column = 0.0;
    double row = 0.0;
};

// What the camera sees at a frame point.
struct SeenPoint {
    // The object's column index i there (real; 1/2..410 1/2 on the
    // object, picture column 410 - i) and its row offset y, which motion
    // does not change. Empty where the point sees the background: beyond
    // the object's columns, or on frame row 0, which the object never
    // reaches.
    std::optional<double> columnIndex;
    double rowOffset = 0.0;
    // The lab time at which the light left that point, in the unit of the
    // camera time t (pixels of light travel): t - sqrt(X^2 + y^2 + d^2)
    // for the camera and light-travel views, t itself for the contraction
    // view, which shows the object at one lab time without light delay.
    double emissionTime = 0.0;
};

// Where the point (x, j) of a frame with `state` leads back to.
SeenPoint SeenAt(const RenderState& state, FramePoint point);

// A measurement between two frame points.
struct RulerReading {
    // Euclidean, in frame pixels.
    double frameLength = 0.0;
    // The rest length of the object part between the two points, in the
    // object's own pixels: sqrt(di^2 + dy^2) of their column indices and
    // row offsets. Empty when either end sees the background.
    std::optional<double> restLength;
    // frameLength / restLength: above 1 where the picture is stretched,
    // below 1 where it is squeezed. Empty without a rest length or when it
    // is zero.
    std::optional<double> ratio;
    // In the sky view: the angle between the two ends' directions, in
    // degrees (the frame length is then in sky frame pixels, and the rest
    // length that of the plane points the directions meet).
    std::optional<double> angleDegrees;
};

RulerReading Measure(const RenderState& state, FramePoint from, FramePoint to);

// The column index at the camera's foot point in the lab (w = 0) at the
// frame's camera time t: gamma*t*beta with the contraction (the shift, up
// to the rounding of t), t*beta without it, in the light-travel view.
double ColumnAbreast(const RenderState& state);

// True when the object's trailing edge (column index 410 1/2) has passed
// the camera's foot point in the lab at the frame's camera time: the
// column abreast (ColumnAbreast) lies beyond the object. What the camera
// shows may still be the object before it (AppearsPastCamera).
bool PassedCameraInLab(const RenderState& state);

// True when the object's trailing edge (column index 410 1/2) appears
// behind the camera's foot point on the camera's row (apparent X < 0):
// the object has then appeared to pass the camera. For large
// beta * gamma * d a run's last frame comes first.
bool AppearsPastCamera(const RenderState& state);

// The frame columns between which the object appears: its leading edge on
// the camera's row on the right, its trailing edge on its row farthest
// from the camera's on the left (each to within one object column). Rows off the
// camera's row show older light (the light from there travels farther),
// so the object appears farthest ahead on the camera's row and farthest
// behind on its top and bottom rows. A view that keeps these in sight
// keeps the whole object in sight.
struct ApparentColumns {
    double left = 0.0;
    double right = 0.0;
};
ApparentColumns ApparentSpan(const RenderState& state);

}  // namespace relcam
