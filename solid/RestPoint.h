#pragma once

namespace relcam {

// A point (or a step) in a solid's rest frame. Units: pixels.
//   i  along the line of motion: the column index of flat pictures
//      (picture column 410 - i), growing backwards from the leading edge;
//      at lab time t it lies at X = i/gamma - t*beta;
//   y  the row offset, row - 150, growing downwards;
//   z  depth: 0 in the plane of motion (the plane flat pictures lie in),
//      growing toward the camera, which is at z = d.
// Motion along i leaves y and z unchanged between the frames.
struct RestPoint {
    double i = 0.0;
    double y = 0.0;
    double z = 0.0;

    friend bool operator==(const RestPoint&, const RestPoint&) = default;
};

}  // namespace relcam
