#pragma once

#include <optional>

#include "imaging/Projection.h"
#include "imaging/Sampling.h"
#include "imaging/ViewKind.h"
#include "simulation/Controls.h"

namespace relcam {

// The settings a run reads, owned by the lesson model (the run control
// holds a reference to them): the model writes every change, and a run
// adopts them at the start of its next frame. They start at the controls'
// initial positions.
struct SimulationSettings {
    double speedRatio = controls::SpeedRatioForPosition(controls::kSpeedInitial);  // v/c
    int cameraDistance = controls::kDistanceInitial;                               // pixels, 0..500
    int stepWidth = controls::kDefaultStepWidth;  // pixels per frame of a run
    ViewKind view = ViewKind::kCamera;            // what FrameBitmap shows
    std::optional<ViewKind> comparisonView;       // none: no comparison frame
    Sampling sampling = Sampling::kPoints;        // how frames take the object's pixels
    Projection projection = Projection::kPlane;   // the plane of the path or the sky
    // Tempo: each frame of a run stays on screen this many frame periods
    // (1, 2, 4 or 8: 60, 30, 15 or 7.5 frames a second).
    int slowdown = controls::kDefaultSlowdown;
};

}  // namespace relcam
