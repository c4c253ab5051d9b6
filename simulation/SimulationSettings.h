#pragma once

#include <optional>

#include "imaging/Sampling.h"
#include "imaging/ViewKind.h"
#include "simulation/Controls.h"

namespace relcam {

// The settings a user chooses, held by the run control alone: the window
// and the page tell it of every change, and a run adopts them at the start
// of its next frame. They start at the controls' initial positions.
struct SimulationSettings {
    double speedRatio = controls::SpeedRatioForPosition(controls::kSpeedInitial);  // v/c
    int cameraDistance = controls::kDistanceInitial;                               // pixels, 0..500
    int stepWidth = controls::kDefaultStepWidth;  // pixels per frame of a run
    ViewKind view = ViewKind::kCamera;            // what FrameBitmap shows
    std::optional<ViewKind> comparisonView;       // none: no comparison frame
    Sampling sampling = Sampling::kPoints;        // how frames take the object's pixels
};

}  // namespace relcam
