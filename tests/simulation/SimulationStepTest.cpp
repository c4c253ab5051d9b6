// One frame at a time and slow motion, as a teacher uses them to explain
// one moment: ▶ and ◀ from each state of a run, and the Tempo's frame
// periods measured on the fake clock.

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "tests/simulation/SimulationRig.h"

namespace relcam::testing {
namespace {

enum class Key { kForward, kBack };

struct StepCase {
    std::string name;
    // Frames of a run (step 10) shown before it is paused; 0: the keys
    // come while idle.
    std::size_t pausedAfter;
    std::vector<Key> keys;
    // The shifts of the frames the keys show, in order (the paused frame
    // itself not counted).
    std::vector<int> shown;
};

void PrintTo(const StepCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class StepTest : public ::testing::TestWithParam<StepCase> {
  protected:
    void Press(Key key) { key == Key::kForward ? rig.sim.StepForward() : rig.sim.StepBack(); }

    SimulationRig rig;
};

// Each key comes in its own wait of the paused run; the run is then ended
// from the wait after the last key, so that what the keys left is seen.
TEST_P(StepTest, StepsTheRunWhileItStaysPaused) {
    const StepCase& step = GetParam();
    std::size_t pressed = 0;
    std::size_t framesBeforeKeys = 0;
    int shiftAtEnd = 0;
    bool pausedAtEnd = false;
    rig.view.When(
        EventSite::kWait, [&] { return rig.sim.State().paused && pressed == step.keys.size(); },
        [&] {
            shiftAtEnd = rig.sim.State().objectShift;
            pausedAtEnd = rig.sim.State().paused;
            rig.view.End();
        });
    for (std::size_t index = 0; index < step.keys.size(); ++index) {
        rig.view.When(
            EventSite::kWait, [&, index] { return rig.sim.State().paused && pressed == index; },
            [&, index] {
                if (index == 0) {
                    framesBeforeKeys = rig.view.frames.size();
                }
                ++pressed;
                Press(step.keys[index]);
            });
    }

    if (step.pausedAfter == 0) {
        ASSERT_EQ(step.keys.front(), Key::kForward);
        ++pressed;
        rig.sim.StepForward();
    } else {
        rig.view.AfterFrame(step.pausedAfter, EventSite::kPump, [&rig = rig] { rig.sim.Pause(); });
        rig.sim.StartRun();
    }

    std::vector<int> shown;
    for (std::size_t index = framesBeforeKeys; index < rig.view.frames.size(); ++index) {
        shown.push_back(rig.view.frames[index].objectShift);
    }
    EXPECT_EQ(shown, step.shown);
    EXPECT_TRUE(pausedAtEnd);
    EXPECT_EQ(shiftAtEnd, step.shown.empty() ? 0 : step.shown.back());
    for (std::size_t index = framesBeforeKeys; index < rig.view.frames.size(); ++index) {
        EXPECT_FALSE(rig.view.frames[index].pauseShown) << "frame " << index;
    }
    // The frame on screen is the one its record names.
    const PaintedFrame& last = rig.view.frames.back();
    EXPECT_EQ(rig.sim.FrameBitmap(), rig.ExpectedFrame(80, 40, last.objectShift));
    EXPECT_EQ(rig.view.restViewLeft, last.objectShift);
}

INSTANTIATE_TEST_SUITE_P(
    States, StepTest,
    ::testing::Values(
        StepCase{"IdleForwardStartsPausedAtTheFirstFrame", 0, {Key::kForward}, {10}},
        StepCase{
            "BackAtTheFirstFrameStays", 0, {Key::kForward, Key::kBack, Key::kForward}, {10, 20}},
        StepCase{
            "PausedForwardAndBack", 5, {Key::kForward, Key::kForward, Key::kBack}, {60, 70, 60}},
        StepCase{"ForwardStopsAtTheLastFrame",
                 100,
                 {Key::kForward, Key::kForward, Key::kBack},
                 {1010, 1000}}),
    [](const auto& info) { return info.param.name; });

TEST(SimulationStep, ForwardDuringAPlayingRunPausesAtTheFrameShown) {
    SimulationRig rig;
    rig.view.AfterFrame(3, EventSite::kPump, [&rig] { rig.sim.StepForward(); });
    rig.view.When(
        EventSite::kWait, [&rig] { return rig.sim.State().paused; },
        [&rig] { rig.sim.Continue(); });

    rig.sim.StartRun();

    EXPECT_EQ(rig.view.waitsWhilePaused, 1);
    EXPECT_EQ(rig.view.frames.size(), 101u);
    EXPECT_EQ(rig.view.frames[3].objectShift, 40);
}

TEST(SimulationStep, BackWhileIdleDoesNothing) {
    SimulationRig rig;
    rig.sim.StepBack();
    EXPECT_TRUE(rig.view.frames.empty());
    EXPECT_FALSE(rig.sim.IsRunning());
}

// Slow motion: 1×, ½×, ¼×, ⅛× of the frame period, changed during the run
// and taking effect with the next frame.
TEST(SimulationStep, TempoStretchesTheFramePeriodFromTheNextFrame) {
    using std::chrono::nanoseconds;
    constexpr nanoseconds kPeriod = Simulation::kDefaultFramePeriod;
    SimulationRig rig;
    rig.sim.SetFramePeriod(kPeriod);
    const std::vector<int> slowdowns{1, 2, 4, 8};
    for (std::size_t index = 1; index < slowdowns.size(); ++index) {
        rig.view.AfterFrame(10 * index, EventSite::kPump, [&rig, slowdown = slowdowns[index]] {
            rig.settings.slowdown = slowdown;
        });
    }

    rig.sim.StartRun();

    const auto& frames = rig.view.frames;
    ASSERT_EQ(frames.size(), 101u);
    for (std::size_t frame = 1; frame < 40; ++frame) {
        // The frame painted after the 10·k-th was started at slowdown k.
        const int slowdown = slowdowns[(frame - 1) / 10];
        EXPECT_EQ(frames[frame].paintedAt - frames[frame - 1].paintedAt, kPeriod * slowdown)
            << "frame " << frame;
    }
}

}  // namespace
}  // namespace relcam::testing
