#pragma once

#include "simulation/Controls.h"

namespace relcam {

// The shared state of the simulation; one set for the whole program.
struct SimulationState {
    double speedRatio = 0.0;     // v/c, from the speed bar / 100; 0 until the first reset
    double lorentzFactor = 0.0;  // gamma for speedRatio; 0 until the first reset
    int cameraDistance = 0;      // pixels, 0..500
    int stepWidth = controls::kDefaultStepWidth;  // pixels per frame: 1, 2, 5, 10 or 20
    int objectShift = 0;                          // 0..1020 in a run, 0..1000 by hand, 1800 parked
    int cameraTime = 0;                           // pixels of light travel, 0..10149
    bool stopRequested = false;                   // set by End and by closing the window
    bool paused = false;
};

}  // namespace relcam
