#include <benchmark/benchmark.h>

#include <chrono>

#include "imaging/Geometry.h"
#include "imaging/Raster.h"
#include "simulation/Controls.h"
#include "simulation/Simulation.h"
#include "simulation/SimulationClock.h"
#include "simulation/SimulationView.h"

namespace relcam {
namespace {

using namespace geometry;

// Start values of the window's bars: 0.80 c, distance 40.
constexpr int kSpeedPosition = 80;
constexpr int kDistancePosition = 40;
// Step width 1: shifts 1..1001, the longest run.
constexpr int kFineStep = 1;
constexpr int kFramesAtFineStep = 1001;

// A window without a window: no events, and a paint that only
// keeps the frame from being optimised away.
class NullView final : public SimulationView {
  public:
    void Attach(const Raster& frame) { frame_ = &frame; }

    int ManualShiftPosition() const override { return 0; }
    void SetManualShiftPosition(int) override {}
    void MoveRestView(int) override {}
    void ShowPauseButton(bool) override {}
    void PaintFrame() override { benchmark::DoNotOptimize(frame_->Words()); }
    void PumpEvents() override {}
    void WaitForEvents(TimePoint) override {}

  private:
    const Raster* frame_ = nullptr;
};

Raster StripedObject() {
    constexpr int kStripe = 10;
    Raster picture(kObjectWidth, kObjectHeight, colours::kWhite);
    for (int y = 0; y < kObjectHeight; ++y)
        for (int x = 0; x < kObjectWidth; x += kStripe) picture.SetPixel(x, y, colours::kBlack);
    return picture;
}

// A whole unpaced run at step width 1; the counters give the time and rate
// per frame, computing, rendering and the loop's bookkeeping together.
void BM_WholeRun(benchmark::State& state) {
    const Raster background(kFrameWidth, kFrameHeight, colours::kWhite);
    const RunObject object{StripedObject(), std::nullopt};
    const SteadySimulationClock clock;
    NullView view;
    SimulationSettings settings;
    settings.speedRatio = controls::SpeedRatioForPosition(kSpeedPosition);
    settings.cameraDistance = kDistancePosition;
    settings.stepWidth = kFineStep;
    Simulation simulation(view, clock, background, settings, object);
    view.Attach(simulation.FrameBitmap());
    simulation.SetFramePeriod(std::chrono::nanoseconds{0});

    for (auto _ : state) {
        simulation.StartRun();
        benchmark::ClobberMemory();
    }

    state.counters["frames/s"] =
        benchmark::Counter(kFramesAtFineStep, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["s/frame"] =
        benchmark::Counter(kFramesAtFineStep, benchmark::Counter::kIsIterationInvariantRate |
                                                  benchmark::Counter::kInvert);
}
BENCHMARK(BM_WholeRun)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace relcam
