#pragma once

namespace relcam {

// How a frame lays out what the camera records:
// - kPlane: on the plane of the path, each point of the plane where the ray
//   from the camera to it meets it (the camera's own picture, as a screen
//   parallel to the path would hold it);
// - kSky: as directions, in a stereographic projection about the camera's
//   line of sight to its foot point (SkyProjection), so that every circle on
//   the sky, such as the outline of a ball, is a circle in the frame.
enum class Projection { kPlane, kSky };

}  // namespace relcam
