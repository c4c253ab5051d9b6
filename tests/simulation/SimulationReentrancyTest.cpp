// Handlers that run nested in a run's event pump or wait, as clicks do
// while the animation is going on.

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "tests/simulation/SimulationRig.h"

namespace relcam::testing {
namespace {

constexpr std::chrono::nanoseconds kPaced = Simulation::kDefaultFramePeriod;

// Where in a run a nested handler arrives.
enum class Moment {
    kWhilePresenting,  // frame 5 computed, not yet painted
    kAfterFrame,       // the pump after frame 5
    kWhilePacing,      // the wait that keeps frame 5 on screen
    kWhilePaused,      // the wait of a run paused after frame 5
};

// The first frame of a run shows one step, not 0, so frame 5 at step 10 has shift 50.
constexpr std::size_t kFramesBefore = 5;
constexpr int kStep = 10;

// Schedules `handler` at `moment`, around frame 5 of a run at step 10.
void ScheduleAt(SimulationRig& rig, Moment moment, std::function<void()> handler) {
    switch (moment) {
        case Moment::kWhilePresenting:
            // The handler runs when shift 50 is computed but not yet painted, so the view has
            // recorded only 4 frames by then.
            rig.view.BeforePaintOfShift(kFramesBefore * kStep, std::move(handler));
            break;
        case Moment::kAfterFrame:
            rig.view.AfterFrame(kFramesBefore, EventSite::kPump, std::move(handler));
            break;
        case Moment::kWhilePacing:
            // The rig turns pacing off, and an unpaced run that is not paused makes no waits.
            // Without a period the handler would never be called.
            rig.sim.SetFramePeriod(kPaced);
            rig.view.AfterFrame(kFramesBefore, EventSite::kWait, std::move(handler));
            break;
        case Moment::kWhilePaused:
            // Two actions are needed: this one pauses the run from the pump after frame 5, and the
            // next runs the handler in the wait that the paused loop then enters.
            rig.view.AfterFrame(kFramesBefore, EventSite::kPump, [&rig] { rig.sim.Pause(); });
            rig.view.When(
                EventSite::kWait, [&rig] { return rig.sim.State().paused; }, std::move(handler));
            break;
    }
}

struct MomentCase {
    std::string name;
    Moment moment;
    // Frames of the run shown before the handler.
    std::size_t framesShown;
};

// gtest finds this overload by the type's namespace and prints the name in failure messages
// instead of raw bytes.
void PrintTo(const MomentCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// gtest appends this text to the test name, so the names must be unique in the table and hold only
// letters, digits or underscores.
std::string MomentName(const ::testing::TestParamInfo<MomentCase>& info) {
    return info.param.name;
}

// The first handler comes before frame 5 is painted, hence 4; the other three come after it, hence
// 5.
const auto kMoments = ::testing::Values(MomentCase{"WhilePresenting", Moment::kWhilePresenting, 4},
                                        MomentCase{"AfterFrame", Moment::kAfterFrame, 5},
                                        MomentCase{"WhilePacing", Moment::kWhilePacing, 5},
                                        MomentCase{"WhilePaused", Moment::kWhilePaused, 5});

// --- End ------------------------------------------------------------------

class EndDuringRunTest : public ::testing::TestWithParam<MomentCase> {
  protected:
    SimulationRig rig;
};

TEST_P(EndDuringRunTest, LoopStopsAndNeverTouchesTheViewAgain) {
    ScheduleAt(rig, GetParam().moment, [this] { rig.view.End(); });

    rig.sim.StartRun();

    // In the WhilePresenting case frame 5 is already computed, yet it must stay unpainted once the
    // end is requested.
    EXPECT_EQ(rig.view.frames.size(), GetParam().framesShown);
    EXPECT_EQ(rig.view.callsAfterEnd, 0);
    EXPECT_TRUE(rig.sim.State().stopRequested);
    // For the WhilePaused case this shows that requesting the end also releases the pause.
    EXPECT_FALSE(rig.sim.State().paused);
    EXPECT_FALSE(rig.sim.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(Moments, EndDuringRunTest, kMoments, MomentName);

// --- Start during a run ---------------------------------------------------

class StartDuringRunTest : public ::testing::TestWithParam<MomentCase> {
  protected:
    SimulationRig rig;
};

TEST_P(StartDuringRunTest, RestartsTheRunningLoopFromShiftZero) {
    std::size_t framesWhenStarted = 0;
    bool returnedAtOnce = false;
    ScheduleAt(rig, GetParam().moment, [this, &framesWhenStarted, &returnedAtOnce] {
        // The bar is moved away from 0 first, so that finding it at 0 afterwards proves the nested
        // start put it back.
        rig.view.SetManualShiftPosition(300);
        framesWhenStarted = rig.view.frames.size();
        rig.sim.StartRun();
        // The nested call only rewinds the shift and the bar. Had it run a loop of its own, more
        // frames would have been painted before it returned.
        returnedAtOnce = rig.view.frames.size() == framesWhenStarted &&
                         rig.sim.State().objectShift == 0 && rig.view.manualShiftPosition == 0;
    });

    rig.sim.StartRun();

    EXPECT_TRUE(returnedAtOnce);
    const std::size_t shown = GetParam().framesShown;
    ASSERT_EQ(framesWhenStarted, shown);
    const auto& frames = rig.view.frames;
    ASSERT_EQ(frames.size(), shown + 101);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // With 4 frames shown, index 4 becomes 0 in the new run and must show shift 10: the frame
        // computed for shift 50 is dropped, not painted late.
        const std::size_t indexInRun = i < shown ? i : i - shown;
        ASSERT_EQ(frames[i].objectShift, static_cast<int>(indexInRun + 1) * kStep) << "frame " << i;
    }
    EXPECT_FALSE(rig.sim.State().paused);
    EXPECT_EQ(rig.view.maxEventDepth, 1);
    EXPECT_FALSE(rig.sim.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(Moments, StartDuringRunTest, kMoments, MomentName);

TEST(SimulationReentrancy, StartClickedAtEveryFrameNeverNestsALoop) {
    SimulationRig rig;
    constexpr std::size_t kClicks = 30;
    for (std::size_t click = 1; click <= kClicks; ++click) {
        // The count covers all frames painted so far, not those of one run, so click 2 comes after
        // the first frame of the run that click 1 restarted.
        rig.view.AfterFrame(click, EventSite::kPump, [&rig] { rig.sim.StartRun(); });
    }

    rig.sim.StartRun();

    // Each click restarts after the first frame of the run before it; the
    // last restart runs to the end.
    ASSERT_EQ(rig.view.frames.size(), kClicks + 101);
    EXPECT_EQ(rig.view.frames[kClicks - 1].objectShift, kStep);
    EXPECT_EQ(rig.view.frames.back().objectShift, 1010);
    EXPECT_EQ(rig.view.maxEventDepth, 1);
}

// --- Reset and the hand-set picture during a run --------------------------

TEST(SimulationReentrancy, ResetDuringARunEndsItWithTheResetFrameShown) {
    SimulationRig rig;
    rig.view.AfterFrame(kFramesBefore, EventSite::kPump, [&rig] { rig.sim.ResetButton(); });

    rig.sim.StartRun();

    // Five frames of the run plus the one the reset paints; nothing of the old run may follow it.
    ASSERT_EQ(rig.view.frames.size(), kFramesBefore + 1);
    EXPECT_EQ(rig.view.frames.back().objectShift, 0);
    EXPECT_EQ(rig.view.frames.back().cameraTime, 0);
    EXPECT_EQ(rig.view.restViewLeft, 0);
    EXPECT_TRUE(rig.view.pauseShown);
    // The reset paints shift 0 but leaves the shared shift at the parking value, so State() does
    // not describe the picture at this point.
    EXPECT_EQ(rig.sim.State().objectShift, Simulation::kParkingShift);
    EXPECT_EQ(rig.sim.FrameBitmap(), rig.ExpectedFrame(80, 40, 0));
    EXPECT_FALSE(rig.sim.IsRunning());
}

TEST(SimulationReentrancy, ResetWhilePausedReleasesThePauseAndEndsTheRun) {
    SimulationRig rig;
    ScheduleAt(rig, Moment::kWhilePaused, [&rig] { rig.sim.ResetButton(); });

    rig.sim.StartRun();

    ASSERT_EQ(rig.view.frames.size(), kFramesBefore + 1);
    EXPECT_EQ(rig.view.frames.back().objectShift, 0);
    EXPECT_FALSE(rig.sim.State().paused);
    EXPECT_TRUE(rig.view.pauseShown);
    // The reset arrives in the first paused wait; a second one would mean that the pause had
    // outlived it.
    EXPECT_EQ(rig.view.waitsWhilePaused, 1);
    EXPECT_FALSE(rig.sim.IsRunning());
}

TEST(SimulationReentrancy, EndDuringTheResetPumpLeavesTheViewAlone) {
    SimulationRig rig;
    rig.view.AfterFrame(kFramesBefore, EventSite::kPump, [&rig] { rig.sim.ResetButton(); });
    // Both actions are due after frame 5. The reset pumps before it paints, and the end arrives in
    // that inner pump, so the reset frame is never shown and the count stays at 5 instead of 6.
    rig.view.AfterFrame(kFramesBefore, EventSite::kPump, [&rig] { rig.view.End(); });

    rig.sim.StartRun();

    EXPECT_EQ(rig.view.frames.size(), kFramesBefore);
    EXPECT_EQ(rig.view.callsAfterEnd, 0);
    EXPECT_TRUE(rig.sim.State().stopRequested);
    EXPECT_FALSE(rig.sim.IsRunning());
}

TEST(SimulationReentrancy, ComputeAtShiftDuringARunContinuesFromTheHandSetShift) {
    SimulationRig rig;
    rig.view.AfterFrame(3, EventSite::kPump, [&rig] {
        rig.view.manualShiftPosition = 500;
        rig.sim.ComputeAtShift();
    });

    rig.sim.StartRun();

    const auto& frames = rig.view.frames;
    // Shifts 10, 20 and 30, then the hand-set 500, then 510 to 1010 in steps of 10, which makes 51
    // more.
    ASSERT_EQ(frames.size(), 3u + 1u + 51u);
    EXPECT_EQ(frames[2].objectShift, 30);
    EXPECT_EQ(frames[3].objectShift, 500);
    EXPECT_EQ(frames[4].objectShift, 510);
    EXPECT_EQ(frames.back().objectShift, 1010);
    EXPECT_FALSE(rig.sim.IsRunning());
}

}  // namespace
}  // namespace relcam::testing
