// Nothing is allocated while the simulation runs: every operation works on
// FrameBitmap and the state made at construction. The counter
// (tests/support/AllocationCounter.h) counts what the operations allocate.

#include <gtest/gtest.h>

#include "tests/simulation/SimulationRig.h"
#include "tests/support/AllocationCounter.h"

namespace relcam::testing {
namespace {

// The actions are scripted before counting starts, since storing them may allocate by itself.
// Pause and Continue come in one handler, so the run is no longer paused when the pump returns.
TEST(SimulationAllocation, RunsAndSinglePicturesAllocateNothing) {
    SimulationRig rig;
    rig.settings.stepWidth = 1;
    rig.view.AfterFrame(500, EventSite::kPump, [&rig] {
        rig.sim.Pause();
        rig.sim.Continue();
        rig.view.manualShiftPosition = 100;
        rig.sim.ComputeAtShift();
    });
    rig.view.AfterFrame(700, EventSite::kPump, [&rig] { rig.sim.StartRun(); });

    test::StartCountingAllocations();
    rig.sim.ResetSimulation();
    rig.sim.StartRun();
    rig.sim.ResetButton();
    test::StopCountingAllocations();

    // Step 1 shows 1001 frames in one run, so this proves that the actions due after 500 and 700
    // frames had their turn and that a count of zero is not that of an idle simulation.
    EXPECT_GT(rig.view.frames.size(), 1000u);
    EXPECT_EQ(test::CountedAllocations(), 0);
}

TEST(SimulationAllocation, DrawingOnDemandAllocatesNothing) {
    SimulationRig rig;
    rig.sim.SetDrawingOnDemand(true);
    rig.settings.stepWidth = 1;
    rig.settings.comparisonView = ViewKind::kContraction;
    rig.view.AfterFrame(300, EventSite::kPump, [&rig] {
        // Asking for the bitmaps forces the postponed drawing to happen here, inside the counted
        // stretch and in the middle of a run.
        static_cast<void>(rig.sim.FrameBitmap());
        static_cast<void>(rig.sim.ComparisonBitmap());
    });

    test::StartCountingAllocations();
    rig.sim.StartRun();
    static_cast<void>(rig.sim.FrameBitmap());
    test::StopCountingAllocations();

    EXPECT_GT(rig.view.frames.size(), 1000u);
    EXPECT_EQ(test::CountedAllocations(), 0);
}

}  // namespace
}  // namespace relcam::testing
