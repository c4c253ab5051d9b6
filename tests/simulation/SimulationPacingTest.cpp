// Frame pacing and pausing, in fake time: the scripted view advances the
// fake clock inside WaitForEvents, so no test waits for real time.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>

#include "tests/simulation/SimulationRig.h"

namespace relcam::testing {
namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

constexpr nanoseconds kPeriod = Simulation::kDefaultFramePeriod;
constexpr std::size_t kFramesAtStep10 = 101;

struct CostCase {
    std::string name;
    // Fake time from the start of a frame to its paint.
    nanoseconds frameCost;
};

void PrintTo(const CostCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class FramePacingTest : public ::testing::TestWithParam<CostCase> {
  protected:
    SimulationRig rig;
};

// Frames start one period apart, computing time included; a frame that
// takes longer than the period is followed at once.
TEST_P(FramePacingTest, FramesFollowEachOtherAfterThePeriodOrTheirCost) {
    const nanoseconds cost = GetParam().frameCost;
    rig.sim.SetFramePeriod(kPeriod);
    rig.view.paintCost = cost;
    const auto start = rig.clock.Now();

    rig.sim.StartRun();

    const auto& frames = rig.view.frames;
    ASSERT_EQ(frames.size(), kFramesAtStep10);
    const nanoseconds spacing = std::max(kPeriod, cost);
    for (std::size_t i = 1; i < frames.size(); ++i) {
        ASSERT_EQ(frames[i].paintedAt - frames[i - 1].paintedAt, spacing) << "frame " << i;
    }
    EXPECT_GE(rig.clock.Now() - start, static_cast<long>(kFramesAtStep10) * spacing);
    // Waiting is done blocked in WaitForEvents, once per frame, never by
    // pumping over and over.
    EXPECT_EQ(rig.view.pumpCount, 2 * static_cast<int>(kFramesAtStep10));
    EXPECT_EQ(rig.view.waitCount, cost < kPeriod ? static_cast<int>(kFramesAtStep10) : 0);
}

INSTANTIATE_TEST_SUITE_P(FrameCosts, FramePacingTest,
                         ::testing::Values(CostCase{"Instant", nanoseconds{0}},
                                           CostCase{"Fast", milliseconds{5}},
                                           CostCase{"Slow", milliseconds{20}}),
                         [](const auto& info) { return info.param.name; });

TEST(SimulationPacing, EventsDuringTheWaitDoNotShortenTheFrame) {
    SimulationRig rig;
    rig.sim.SetFramePeriod(kPeriod);
    rig.view.eventInterval = milliseconds{4};

    rig.sim.StartRun();

    const auto& frames = rig.view.frames;
    ASSERT_EQ(frames.size(), kFramesAtStep10);
    for (std::size_t i = 1; i < frames.size(); ++i) {
        ASSERT_GE(frames[i].paintedAt - frames[i - 1].paintedAt, kPeriod) << "frame " << i;
    }
    // 16.7 ms in events 4 ms apart: five waits per frame.
    EXPECT_EQ(rig.view.waitCount, 5 * static_cast<int>(kFramesAtStep10));
}

TEST(SimulationPacing, PausedLoopBlocksInWaitForEventsUntilContinue) {
    SimulationRig rig;
    constexpr int kIdleWakeUps = 3;
    rig.view.AfterFrame(2, EventSite::kPump, [&rig] { rig.sim.Pause(); });
    rig.view.When(
        EventSite::kWait, [&rig] { return rig.view.waitsWhilePaused == kIdleWakeUps; },
        [&rig] { rig.sim.Continue(); });

    rig.sim.StartRun();

    ASSERT_EQ(rig.view.frames.size(), kFramesAtStep10);
    EXPECT_EQ(rig.view.waitsWhilePaused, kIdleWakeUps);
    EXPECT_EQ(rig.view.pumpsWhilePaused, 0);
    EXPECT_GE(rig.view.shortestPausedWait, std::chrono::seconds{1});
    EXPECT_TRUE(rig.view.frames.back().pauseShown);
}

TEST(SimulationPacing, PauseDuringThePacingWaitKeepsTheRestOfThePeriod) {
    SimulationRig rig;
    rig.sim.SetFramePeriod(kPeriod);
    rig.view.eventInterval = milliseconds{2};
    rig.view.AfterFrame(1, EventSite::kWait, [&rig] { rig.sim.Pause(); });
    rig.view.When(
        EventSite::kWait, [&rig] { return rig.view.waitsWhilePaused == 1; },
        [&rig] { rig.sim.Continue(); });

    rig.sim.StartRun();

    const auto& frames = rig.view.frames;
    ASSERT_EQ(frames.size(), kFramesAtStep10);
    EXPECT_GE(frames[1].paintedAt - frames[0].paintedAt, kPeriod);
    EXPECT_EQ(rig.view.waitsWhilePaused, 1);
}

}  // namespace
}  // namespace relcam::testing
