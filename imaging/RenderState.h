#pragma once

#include "imaging/Projection.h"
#include "imaging/Sampling.h"
#include "imaging/ViewKind.h"

namespace relcam {

// The part of the simulation state a frame depends on.
struct RenderState {
    double speedRatio = 0.0;     // beta = v/c, 0.10..0.99
    double lorentzFactor = 0.0;  // gamma for speedRatio
    int cameraDistance = 0;      // pixels, 0..500
    int cameraTime = 0;          // pixels of light travel, 0..10149
    ViewKind view = ViewKind::kCamera;
    Sampling sampling = Sampling::kPoints;
    Projection projection = Projection::kPlane;  // applied after the frame is drawn

    // The state of the frame a run shows at `objectShift`: gamma for the
    // speed and camera time round(shift / (beta * gamma)), which is 0 for
    // shift 0, the reset frame.
    static RenderState ForShift(double speedRatio, int cameraDistance, int objectShift,
                                ViewKind view = ViewKind::kCamera);
};

}  // namespace relcam
