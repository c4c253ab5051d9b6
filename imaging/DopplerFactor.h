#pragma once

#include <optional>

#include "imaging/FrameReading.h"
#include "imaging/RenderState.h"

namespace relcam {

// The Doppler factor of the light the camera receives at a frame point,
// D = 1 / (gamma (1 - beta cos theta)), theta the angle in the lab between
// the object's motion (towards -X) and the light's direction. The light
// reaching frame point (x, j) arrives along the pixel's ray from the
// apparent position X = 1150 - x, y = j - 150 in the object plane to the
// camera at height d, so cos theta = X / sqrt(X^2 + y^2 + d^2), whatever
// depth a solid's surface has there. D > 1 where the object approaches
// (bluer, and about D^4 brighter for a real camera), D < 1 where it
// recedes; on the path (d = 0, y = 0) D is sqrt((1+beta)/(1-beta)) ahead
// and sqrt((1-beta)/(1+beta)) behind, the factors of the stretch and the
// squeeze.
//
// Only the camera view shows light as it arrives; for the other views,
// and at the camera's own foot point with d = 0 (no direction), none.
std::optional<double> DopplerFactor(const RenderState& state, FramePoint point);

}  // namespace relcam
