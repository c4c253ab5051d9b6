#pragma once

#include <optional>

#include "imaging/Raster.h"
#include "imaging/RenderState.h"
#include "solid/RestPoint.h"
#include "solid/SolidObject.h"
#include "solid/SolidRenderer.h"

// The straightforward definition of what the camera sees of a solid, for
// tests and the benchmark; slow. Independent of SolidTracer: the ray is
// followed by its path length s, each event (lab point s along the ray,
// lab time t - s) is taken into the rest frame by the view's formula
//   camera        i = gamma (X + (t - s) beta)
//   contraction   i = gamma (X + t beta)
//   light travel  i = X + (t - s) beta
// (y and z unchanged), and each part's first point is found by marching
// along that rest-frame line on the part's distance function: each step
// goes to the root of its tangent, which for a convex part never passes
// the surface, until within 1e-12 pixels of it; where the distance stops
// falling the line misses the part. Long double. The face is the one the
// point lies nearest to.
namespace relcam {

// The first surface along the rest-frame line origin + u * step, u >= 0:
// u, the part, face and point. Nothing when the line meets no part.
struct LineHit {
    long double u = 0;
    int part = 0;
    SolidFace face = SolidFace::kFront;
    RestPoint point;
};
std::optional<LineHit> FirstSurfaceAlong(const SolidObject& object, const RestPoint& origin,
                                         const RestPoint& step);

// What the camera sees at frame position (x, row); nothing where the ray
// meets no surface or the camera is too close.
std::optional<SolidHit> SolidHitReference(const SolidObject& object, const RenderState& state,
                                          double frameX, double frameRow);

// One ray through each pixel's centre (whatever the state's sampling), rows
// 1..299; nothing when the camera is too close.
void RenderSolidFrameReference(Raster& frame, const SolidObject& object, const RenderState& state);

}  // namespace relcam
