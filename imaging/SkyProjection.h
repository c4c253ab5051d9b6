#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "imaging/FrameReading.h"
#include "imaging/Raster.h"
#include "imaging/Sampling.h"

namespace relcam {

// The sky view: a frame of the plane of the path remapped to directions.
//
// A direction at angle theta from the camera's line of sight to its foot
// point (frame column kCameraColumn, row kCameraRow) lands at radius
//   r = 2 f tan(theta / 2)
// from the foot point, in the same azimuth (stereographic projection, which
// is conformal and maps every circle on the sky to a circle). The focal
// length
//   f = (d + sqrt(d^2 + H^2)) / 2,  H = kCameraRow = 150 pixels,
// maps the plane frame's top and bottom edge above and below the foot point
// (rho = H) onto the sky frame's, so that the frame's whole height is
// filled at every distance d, as in the plane view; for d >> H, f -> d and
// near the foot point the sky frame matches the plane frame pixel for
// pixel (r ~ f theta ~ the plane distance rho), for d -> 0, f -> H / 2.
// The plane point of a direction lies at rho = d tan theta; with
// t = r / 2f = tan(theta / 2) that is
//   rho = (d / f) r / (1 - t^2),  r = 2 f rho / (d + sqrt(d^2 + rho^2)),
// rational in r once f is known (a correctly rounded square root), so the
// map is exact in IEEE arithmetic on every machine. Directions at 90
// degrees and more (r >= 2f) never meet the plane; those
// whose plane point lies outside the plane frame (1500 x 300 pixels) are
// not recorded there either: both show the background. With the camera in
// the plane (d = 0) every plane point lies at 90 degrees, the projection is
// undefined, and the sky frame is the plane frame (Defined() is false).
//
// The tables are made at the first Prepare (a window that never shows the
// sky view holds none); Prepare then fills them for one distance and
// sampling, and Remap allocates nothing.
class SkyProjection {
  public:
    // Makes the map for this distance (0..) and sampling; nothing is done
    // when both are those of the last call.
    void Prepare(int cameraDistance, Sampling sampling);
    bool Defined() const { return DefinedAt(distance_); }
    // Whether the projection is defined at a camera distance: only off the
    // plane of the path (d > 0).
    static bool DefinedAt(int cameraDistance) { return cameraDistance > 0; }

    // Fills `sky` (frame-sized) from the plane frame `plane`: per pixel the
    // plane pixel nearest its direction's plane point (points), or the
    // average of the plane frame over the pixel's footprint on the plane,
    // so that no gaps appear where one sky pixel covers many plane pixels
    // (area). Pixels whose direction misses the plane frame take
    // `background`'s pixel.
    void Remap(const Raster& plane, const Raster& background, Raster& sky);

    // Where the plane frame to remap is drawn first (frame-sized after the
    // first Prepare).
    Raster& PlaneFrame() { return plane_; }

    // The plane frame point whose ray has the direction of sky frame point
    // `sky` (pixel centres at whole numbers); none at 90 degrees and beyond.
    std::optional<FramePoint> PlanePoint(FramePoint sky) const {
        return PlanePoint(distance_, sky);
    }
    // The sky frame point of plane frame point `plane`.
    FramePoint SkyPoint(FramePoint plane) const { return SkyPoint(distance_, plane); }
    // The angle between the directions of two sky frame points, degrees.
    double AngleDegrees(FramePoint from, FramePoint to) const {
        return AngleDegrees(distance_, from, to);
    }
    // The same for the sky view at a camera distance, without the tables
    // (for readings). At distance 0 the sky frame is the plane frame: the
    // points are their own, and there is no angle (0).
    static std::optional<FramePoint> PlanePoint(int cameraDistance, FramePoint sky);
    // The focal length f above, pixels (distance > 0).
    static double FocalLength(int cameraDistance);
    static FramePoint SkyPoint(int cameraDistance, FramePoint plane);
    static double AngleDegrees(int cameraDistance, FramePoint from, FramePoint to);

  private:
    // A sky pixel's footprint on the plane frame, in the coordinates of the
    // summed-area table (plane pixel k covers k .. k + 1); x0 < 0 marks a
    // pixel that takes the background.
    struct Footprint {
        float x0, y0, x1, y1;
    };

    int distance_ = -1;
    Sampling sampling_ = Sampling::kPoints;
    std::vector<std::int32_t> nearest_;  // plane pixel index, -1: background
    std::vector<Footprint> footprint_;
    // Per channel sums of the plane frame over [0, x) x [0, y), (W+1) x (H+1).
    std::vector<std::uint32_t> sums_;
    Raster plane_;
};

}  // namespace relcam
