/*
 * Drives the run control through whole runs, single pictures, view changes and drawing on demand,
 * and compares the painted frames and bitmaps with values computed apart from it. A test typically
 * changes the rig's settings or the hand-shift bar, calls the simulation, then reads what the
 * scripted view recorded. StartRun returns once the run is over, so changes during a run are
 * scripted beforehand with AfterFrame and execute inside a pump. Settings take effect when a frame
 * is computed, so the order of a change and the next compute call decides what a test sees.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "imaging/ApparentPositionModel.h"
#include "simulation/Controls.h"
#include "tests/simulation/SimulationRig.h"

namespace relcam::testing {
namespace {

// Derives the expected camera time from the bar position by way of the speed ratio and its Lorentz
// factor, without asking the simulation. Position 80 stands for the ratio 0.8, the rig's starting
// speed, and 50 for 0.5.
int CameraTimeAt(int speedPosition, int objectShift) {
    const double speedRatio = controls::SpeedRatioForPosition(speedPosition);
    return CameraTimeForShift(objectShift, speedRatio, LorentzFactor(speedRatio));
}

// Construction must neither pump nor paint: the bitmap already holds the background, but the view
// has not been told to show anything.
TEST(SimulationConstruction, StartsIdleWithTheBackgroundAndLeavesTheViewAlone) {
    SimulationRig rig;

    EXPECT_EQ(rig.sim.FrameBitmap(), rig.background);
    EXPECT_EQ(rig.sim.State().stepWidth, 10);
    EXPECT_FALSE(rig.sim.State().stopRequested);
    EXPECT_FALSE(rig.sim.IsRunning());
    EXPECT_EQ(rig.view.pumpCount, 0);
    EXPECT_TRUE(rig.view.frames.empty());
}

// --- A whole run ----------------------------------------------------------

struct StepCase {
    std::string name;
    int stepWidth;
    // The first frame is at one step, not at 0, and the run ends with the first shift above 1000,
    // which gives 1000 / stepWidth + 1 frames. For step 20 that is 51 frames, the last at 51 * 20
    // = 1020; for step 10 the shift 1000 is still followed by 1010.
    std::size_t frames;
    int lastShift;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of StepCase; failures then show the case's name.
void PrintTo(const StepCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// GoogleTest builds a new fixture for each case, so no run inherits the state of another.
class StepWidthRunTest : public ::testing::TestWithParam<StepCase> {
  protected:
    SimulationRig rig;
};

TEST_P(StepWidthRunTest, ShowsEveryStepUpToTheFirstShiftBeyondTheEnd) {
    const StepCase& run = GetParam();
    // A bar away from zero, so that the check for 0 after the run shows that the run itself put it
    // back.
    rig.view.manualShiftPosition = 300;
    rig.settings.stepWidth = run.stepWidth;

    rig.sim.StartRun();

    ASSERT_EQ(rig.view.frames.size(), run.frames);
    EXPECT_EQ(rig.view.frames.back().objectShift, run.lastShift);
    for (std::size_t i = 0; i < rig.view.frames.size(); ++i) {
        const PaintedFrame& frame = rig.view.frames[i];
        const int shift = static_cast<int>(i + 1) * run.stepWidth;
        ASSERT_EQ(frame.objectShift, shift) << "frame " << i;
        ASSERT_EQ(frame.restViewLeft, shift) << "frame " << i;
        ASSERT_EQ(frame.cameraTime, CameraTimeAt(80, shift)) << "frame " << i;
    }
    EXPECT_EQ(rig.view.manualShiftPosition, 0);
    EXPECT_EQ(rig.sim.FrameBitmap(), rig.ExpectedFrame(80, 40, run.lastShift));
    EXPECT_FALSE(rig.sim.IsRunning());
    // Unpaced and never paused: one pump to present each frame, one after.
    EXPECT_EQ(rig.view.pumpCount, 2 * static_cast<int>(run.frames));
    EXPECT_EQ(rig.view.waitCount, 0);
}

INSTANTIATE_TEST_SUITE_P(StepWidths, StepWidthRunTest,
                         ::testing::Values(StepCase{"Step1", 1, 1001, 1001},
                                           StepCase{"Step2", 2, 501, 1002},
                                           StepCase{"Step5", 5, 201, 1005},
                                           StepCase{"Step10", 10, 101, 1010},
                                           StepCase{"Step20", 20, 51, 1020}),
                         [](const auto& info) { return info.param.name; });

// Three frames are painted at shifts 10, 20 and 30 before the change. The next one already uses
// the new step, 30 + 20 = 50, and 49 frames from 50 to 1010 bring the total to 3 + 49 = 52.
TEST(SimulationRun, ControlChangesDuringARunTakeEffectWithTheNextFrame) {
    SimulationRig rig;
    rig.view.AfterFrame(3, EventSite::kPump, [&] {
        rig.settings.speedRatio = controls::SpeedRatioForPosition(50);
        rig.settings.cameraDistance = 200;
        rig.settings.stepWidth = 20;
    });

    rig.sim.StartRun();

    const auto& frames = rig.view.frames;
    ASSERT_EQ(frames.size(), 52u);
    EXPECT_EQ(frames[2].objectShift, 30);
    EXPECT_DOUBLE_EQ(frames[2].speedRatio, 0.8);
    EXPECT_EQ(frames[2].cameraDistance, 40);
    EXPECT_EQ(frames[3].objectShift, 50);
    EXPECT_DOUBLE_EQ(frames[3].speedRatio, 0.5);
    EXPECT_EQ(frames[3].cameraDistance, 200);
    EXPECT_EQ(frames[3].cameraTime, CameraTimeAt(50, 50));
    // Makes sure the two speeds give different camera times at this shift; otherwise the check
    // above would pass with the old speed too.
    EXPECT_NE(frames[3].cameraTime, CameraTimeAt(80, 50));
    EXPECT_EQ(frames.back().objectShift, 1010);
    EXPECT_EQ(rig.sim.FrameBitmap(), rig.ExpectedFrame(50, 200, 1010));
}

// The settings are told at once, but the state adopts them only with the
// next frame, so gamma and the camera time always belong to the speed and
// shift of one frame.
TEST(SimulationRun, SettingsToldBetweenFramesLeaveTheStateConsistentUntilTheNextFrame) {
    SimulationRig rig;
    rig.view.manualShiftPosition = 250;
    rig.sim.ComputeAtShift();

    rig.settings.speedRatio = 0.5;
    rig.settings.cameraDistance = 200;
    rig.settings.stepWidth = 5;

    EXPECT_DOUBLE_EQ(rig.sim.Settings().speedRatio, 0.5);
    EXPECT_EQ(rig.sim.Settings().cameraDistance, 200);
    EXPECT_EQ(rig.sim.Settings().stepWidth, 5);
    // Held by reference, so the checks after the second ComputeAtShift read the updated state
    // through the same name.
    const SimulationState& state = rig.sim.State();
    EXPECT_DOUBLE_EQ(state.speedRatio, 0.8);
    EXPECT_EQ(state.lorentzFactor, LorentzFactor(0.8));
    EXPECT_EQ(state.cameraDistance, 40);
    EXPECT_EQ(state.cameraTime, CameraTimeAt(80, 250));

    rig.sim.ComputeAtShift();
    EXPECT_DOUBLE_EQ(state.speedRatio, 0.5);
    EXPECT_EQ(state.lorentzFactor, LorentzFactor(0.5));
    EXPECT_EQ(state.cameraDistance, 200);
    EXPECT_EQ(state.stepWidth, 5);
    EXPECT_EQ(state.cameraTime, CameraTimeAt(50, 250));
    EXPECT_EQ(rig.sim.FrameBitmap(), rig.ExpectedFrame(50, 200, 250));
}

// The shared state moves on between frames (a new speed, Start's shift 0,
// Reset's parking value); the record of the last computed frame keeps
// describing the pixels in FrameBitmap.
TEST(SimulationRun, LastComputedFrameDescribesFrameBitmapNotTheMovedOnState) {
    SimulationRig rig;
    rig.settings.stepWidth = 20;
    // Step 20 gives exactly 51 frames, so this change arrives after the last one is painted and no
    // further frame of the run adopts it. The record must therefore still name 0.8.
    rig.view.AfterFrame(51, EventSite::kPump,
                        [&] { rig.settings.speedRatio = controls::SpeedRatioForPosition(50); });
    rig.sim.StartRun();
    rig.settings.speedRatio = 0.5;

    const ComputedFrame& last = rig.sim.LastComputedFrame();
    EXPECT_EQ(last.objectShift, 1020);
    EXPECT_DOUBLE_EQ(last.renderState.speedRatio, 0.8);
    EXPECT_EQ(last.renderState.cameraTime, CameraTimeAt(80, 1020));
    EXPECT_EQ(rig.sim.FrameBitmap(), rig.ExpectedFrame(80, 40, 1020));

    rig.sim.ResetButton();
    // Reset computes its frame at shift 0 and leaves the state at the parking value afterwards, so
    // state and record differ on purpose. That frame is also the first to adopt the speed 0.5.
    EXPECT_EQ(rig.sim.State().objectShift, Simulation::kParkingShift);
    EXPECT_EQ(rig.sim.LastComputedFrame().objectShift, 0);
    EXPECT_EQ(rig.sim.LastComputedFrame().renderState.cameraTime, 0);
    EXPECT_DOUBLE_EQ(rig.sim.LastComputedFrame().renderState.speedRatio, 0.5);
}

// Pausing while idle switches the button, but the next run starts unpaused and does not switch it
// back. The button shown and the paused flag are thus separate facts, and one can't be inferred
// from the other.
TEST(SimulationRun, PauseWhileIdleLeavesWeiterShownThroughTheNextRun) {
    SimulationRig rig;
    rig.sim.Pause();
    ASSERT_FALSE(rig.view.pauseShown);

    rig.sim.StartRun();

    ASSERT_EQ(rig.view.frames.size(), 101u);
    for (const PaintedFrame& frame : rig.view.frames) {
        ASSERT_FALSE(frame.pauseShown);
    }
    EXPECT_FALSE(rig.sim.State().paused);
    EXPECT_EQ(rig.view.waitsWhilePaused, 0);
}

// --- Reset and the picture for a hand-set shift ---------------------------

TEST(SimulationSinglePicture, ResetShowsShiftZeroAndReleasesPauseAndEnd) {
    // Bar, pause and end request are all set beforehand, so that each later check shows something
    // Reset has undone rather than a starting value.
    SimulationRig rig;
    rig.view.SetManualShiftPosition(700);
    rig.sim.Pause();
    rig.sim.RequestEnd();

    rig.sim.ResetSimulation();

    ASSERT_EQ(rig.view.frames.size(), 1u);
    EXPECT_EQ(rig.view.frames[0].objectShift, 0);
    EXPECT_EQ(rig.view.frames[0].cameraTime, 0);
    EXPECT_EQ(rig.view.manualShiftPosition, 0);
    EXPECT_EQ(rig.view.restViewLeft, 0);
    EXPECT_FALSE(rig.sim.State().paused);
    EXPECT_FALSE(rig.sim.State().stopRequested);
    EXPECT_DOUBLE_EQ(rig.sim.State().lorentzFactor, LorentzFactor(0.8));
    EXPECT_EQ(rig.sim.FrameBitmap(), rig.ExpectedFrame(80, 40, 0));
}

TEST(SimulationSinglePicture, ComputeAtShiftZeroGivesTheResetFrame) {
    SimulationRig rig;
    rig.sim.ResetSimulation();
    // A copy, not a reference: the bitmap is overwritten by the next computed frame, and a
    // reference would end up being compared with itself.
    const Raster resetFrame = rig.sim.FrameBitmap();
    rig.view.manualShiftPosition = 400;
    rig.sim.ComputeAtShift();
    // Without a different picture in between, the final comparison would also pass if
    // ComputeAtShift drew nothing.
    ASSERT_NE(rig.sim.FrameBitmap(), resetFrame);

    rig.view.manualShiftPosition = 0;
    rig.sim.ComputeAtShift();

    EXPECT_EQ(rig.sim.State().cameraTime, 0);
    EXPECT_EQ(rig.sim.FrameBitmap(), resetFrame);
}

// The shift comes from the view's bar, while speed and distance come from the settings. Both
// settings differ from the starting 80 and 40, so a frame composed from stale values would not
// match.
TEST(SimulationSinglePicture, ComputeAtShiftComposesTheHandSetShiftFromTheBars) {
    SimulationRig rig;
    rig.settings.speedRatio = controls::SpeedRatioForPosition(57);
    rig.settings.cameraDistance = 250;
    rig.view.manualShiftPosition = 300;

    rig.sim.ComputeAtShift();

    ASSERT_EQ(rig.view.frames.size(), 1u);
    EXPECT_EQ(rig.view.frames[0].objectShift, 300);
    EXPECT_EQ(rig.view.frames[0].cameraTime, CameraTimeAt(57, 300));
    EXPECT_EQ(rig.sim.FrameBitmap(), rig.ExpectedFrame(57, 250, 300));
}

// The run sets the bar to 0, so computing without touching it gives shift 0. The rest view keeps
// the run's last shift, 101 * 10 = 1010, because ComputeAtShift does not move it.
TEST(SimulationSinglePicture, AfterARunTheUntouchedBarGivesShiftZeroAndTheRestViewStays) {
    SimulationRig rig;
    rig.sim.StartRun();

    rig.sim.ComputeAtShift();

    EXPECT_EQ(rig.view.frames.back().objectShift, 0);
    EXPECT_EQ(rig.view.frames.back().cameraTime, 0);
    EXPECT_EQ(rig.view.restViewLeft, 1010);
}

// --- Views ------------------------------------------------------------------

TEST(SimulationViews, TheComparisonFrameShowsTheSameInstantOnlyWhileItIsOn) {
    SimulationRig rig;
    rig.view.manualShiftPosition = 400;
    rig.settings.view = ViewKind::kLightTravel;
    rig.settings.comparisonView = ViewKind::kContraction;

    rig.sim.ComputeAtShift();

    EXPECT_EQ(rig.sim.FrameBitmap(), rig.ExpectedFrame(80, 40, 400, ViewKind::kLightTravel));
    EXPECT_EQ(rig.sim.ComparisonBitmap(), rig.ExpectedFrame(80, 40, 400, ViewKind::kContraction));
    EXPECT_EQ(rig.sim.LastComputedFrame().renderState.view, ViewKind::kLightTravel);

    // Switched off, the comparison frame is left as it was.
    rig.settings.comparisonView = std::nullopt;
    // A new shift makes the main frame move on, so a comparison frame still showing 400 proves
    // that it was not redrawn.
    rig.view.manualShiftPosition = 700;
    rig.sim.ComputeAtShift();
    EXPECT_EQ(rig.sim.ComparisonBitmap(), rig.ExpectedFrame(80, 40, 400, ViewKind::kContraction));
}

TEST(SimulationViews, RedrawShowsTheLastInstantInTheNewViewsWithoutPumping) {
    SimulationRig rig;
    rig.view.manualShiftPosition = 250;
    rig.sim.ComputeAtShift();
    // Moved bars take effect only with the next computed frame.
    rig.settings.speedRatio = controls::SpeedRatioForPosition(95);
    // Counts taken before the redraw, to tell its single paint and its missing pump from those of
    // ComputeAtShift.
    const int pumps = rig.view.pumpCount;
    const std::size_t paints = rig.view.frames.size();

    rig.settings.view = ViewKind::kContraction;
    rig.settings.comparisonView = ViewKind::kCamera;
    rig.sim.RedrawViews();

    // Speed 80 is expected although the bar has moved to 95: a redraw takes its instant from the
    // last computed frame and reads just the views anew.
    EXPECT_EQ(rig.sim.FrameBitmap(), rig.ExpectedFrame(80, 40, 250, ViewKind::kContraction));
    EXPECT_EQ(rig.sim.ComparisonBitmap(), rig.ExpectedFrame(80, 40, 250, ViewKind::kCamera));
    EXPECT_EQ(rig.sim.LastComputedFrame().objectShift, 250);
    EXPECT_EQ(rig.view.pumpCount, pumps);
    EXPECT_EQ(rig.view.frames.size(), paints + 1);
}

TEST(SimulationViews, RedrawBeforeTheFirstFrameOrAfterTheEndLeavesTheViewAlone) {
    SimulationRig rig;
    rig.settings.view = ViewKind::kContraction;
    rig.sim.RedrawViews();
    EXPECT_EQ(rig.sim.FrameBitmap(), rig.background);
    EXPECT_TRUE(rig.view.frames.empty());

    // Puts a computed frame in place first, so that the end request, not the lack of a frame, is
    // what keeps the redraw from painting.
    rig.sim.ResetSimulation();
    rig.sim.RequestEnd();
    const std::size_t paints = rig.view.frames.size();
    rig.sim.RedrawViews();
    EXPECT_EQ(rig.view.frames.size(), paints);
}

// --- Drawing on demand ------------------------------------------------------

// The page's painter draws frames from their RenderState: on demand the run
// control draws none of its own until a bitmap is asked for, and then the
// same pixels as when drawing at once.
TEST(SimulationDrawing, OnDemandFramesAreDrawnWhenAskedForAsTheyWouldBeAtOnce) {
    SimulationRig eager;
    SimulationRig onDemand;
    onDemand.sim.SetDrawingOnDemand(true);
    // A reference to the bitmap that, unlike the accessor, draws nothing.
    const Raster& undrawn = onDemand.sim.FrameBitmap();
    // Both rigs get the same input, which lets the one drawing at once serve as the expected
    // result for the other.
    for (SimulationRig* rig : {&eager, &onDemand}) {
        rig->view.manualShiftPosition = 400;
        rig->settings.view = ViewKind::kLightTravel;
        rig->settings.comparisonView = ViewKind::kContraction;
        rig->sim.ComputeAtShift();
    }
    // Must come before the accessor is called below, since that call draws the pending frame into
    // this same bitmap.
    EXPECT_EQ(undrawn, onDemand.background);
    EXPECT_EQ(onDemand.sim.FrameBitmap(), eager.sim.FrameBitmap());
    EXPECT_EQ(onDemand.sim.ComparisonBitmap(), eager.sim.ComparisonBitmap());

    for (SimulationRig* rig : {&eager, &onDemand}) {
        rig->settings.view = ViewKind::kCamera;
        rig->sim.RedrawViews();
    }
    // The order of these three checks matters. The bitmap first still holds the old view; asking
    // for the comparison then draws the main frame as well, which the last check sees without
    // having called the accessor for it.
    EXPECT_NE(undrawn, eager.sim.FrameBitmap());
    EXPECT_EQ(onDemand.sim.ComparisonBitmap(), eager.sim.ComparisonBitmap());
    EXPECT_EQ(undrawn, eager.sim.FrameBitmap());

    // Back to drawing at once, a frame still to be drawn is drawn now.
    onDemand.view.manualShiftPosition = 700;
    onDemand.sim.ComputeAtShift();
    // No bitmap is asked for between computing and this switch, so the drawing seen below can come
    // from the switch alone.
    onDemand.sim.SetDrawingOnDemand(false);
    EXPECT_EQ(undrawn, onDemand.ExpectedFrame(80, 40, 700, ViewKind::kCamera));
}

}  // namespace
}  // namespace relcam::testing
