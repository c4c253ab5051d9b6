// Nothing is allocated while a lesson runs: its listeners, the frames it
// tells of and the changes shown at once work on what was made at set-up.

#include <gtest/gtest.h>

#include "imaging/Geometry.h"
#include "lesson/LessonModel.h"
#include "tests/simulation/FakeClock.h"
#include "tests/simulation/ScriptedView.h"
#include "tests/support/AllocationCounter.h"

namespace relcam::testing {
namespace {

using namespace geometry;

TEST(LessonAllocation, RunsAndChangesShownAtOnceAllocateNothing) {
    FakeClock clock;
    ScriptedView view{clock};
    LessonPictures pictures{Raster(kFrameWidth, kFrameHeight, colours::kWhite), {}};
    for (Raster& object : pictures.objects) {
        object = Raster(kObjectWidth, kObjectHeight, colours::kBlack);
    }
    LessonModel model(view, clock, std::move(pictures));
    view.Attach(model.Run());
    model.Run().SetFramePeriod(std::chrono::nanoseconds{0});
    int framesShown = 0;
    // The listener only increments an int, so it adds no allocation of its own to the counted run.
    model.Listen([&framesShown](const LessonModel::Event& event) {
        if (event.change == LessonModel::Change::kFrameShown) ++framesShown;
    });
    model.Set(Setting::kStepWidth, 0);
    model.Set(Setting::kComparison, 1);
    // Registered before counting starts, so storing the callback is not counted, while the changes
    // it makes in mid-run are. They are made between Pause and Continue, which lets the run go on.
    view.AfterFrame(400, EventSite::kPump, [&model] {
        model.Run().Pause();
        model.Set(Setting::kSpeed, 30);
        model.Set(Setting::kDistance, 250);
        model.Set(Setting::kView, 2);
        model.Set(Setting::kSampling, 1);
        model.Set(Setting::kSampling, 0);
        model.Run().Continue();
    });

    // Set-up above may allocate; from here the reset counts as well as the run.
    test::StartCountingAllocations();
    model.Run().ResetSimulation();
    model.StartRun();
    // Stopped before the expectations, so that nothing gtest allocates for them is counted.
    test::StopCountingAllocations();

    // Zero allocations would prove little for a run that ended early: over 1000 frames shown takes
    // it well past the changes at 400.
    EXPECT_GT(framesShown, 1000);
    EXPECT_EQ(test::CountedAllocations(), 0);
}

}  // namespace
}  // namespace relcam::testing
