#pragma once

#include "imaging/Raster.h"
#include "simulation/Simulation.h"
#include "tests/simulation/FakeClock.h"
#include "tests/simulation/ScriptedView.h"

namespace relcam::testing {

// A simulation wired to a scripted view and a fake clock, with small test
// pictures, and frame pacing off (period 0) unless a test sets it.
struct SimulationRig {
    SimulationRig();

    // The frame for these control positions, composed with the imaging
    // layer directly, as the simulation is expected to compose it.
    Raster ExpectedFrame(int speedPosition, int distance, int objectShift,
                         ViewKind view = ViewKind::kCamera) const;

    FakeClock clock;
    Raster background;
    Raster object;
    // What the run reads: the tests change them as the lesson model does.
    SimulationSettings settings;
    RunObject runObject{object, std::nullopt};
    ScriptedView view{clock};
    Simulation sim{view, clock, background, settings, runObject};
};

}  // namespace relcam::testing
