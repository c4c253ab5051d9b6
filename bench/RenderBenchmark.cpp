#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "bench/FrameFloor.h"
#include "imaging/ApparentPositionModel.h"
#include "imaging/AreaRenderer.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "imaging/ReferenceRenderer.h"

namespace relcam {
namespace {

using namespace geometry;

// The state of a typical mid-run frame: 0.80 c, distance 40, shift 500.
constexpr double kSpeed = 0.80;
constexpr int kDistance = 40;
constexpr int kShift = 500;

RenderState BenchState(ViewKind view) {
    return RenderState::ForShift(kSpeed, kDistance, kShift, view);
}

// Near the most frame columns that see the object, about 1,130 of 1,500
// in each row of the camera and light-travel views (six and one and a half
// times the typical frame's): 0.95 c, distance 40, shift 220. The area
// renderer's work grows with those columns.
constexpr double kWideSpeed = 0.95;
constexpr int kWideShift = 220;

RenderState WideState(ViewKind view) {
    return RenderState::ForShift(kWideSpeed, kDistance, kWideShift, view);
}

Raster StripedObject() {
    constexpr int kStripe = 10;
    Raster picture(kObjectWidth, kObjectHeight, colours::kWhite);
    for (int y = 0; y < kObjectHeight; ++y)
        for (int x = 0; x < kObjectWidth; x += kStripe) picture.SetPixel(x, y, colours::kBlack);
    return picture;
}

struct Fixture {
    explicit Fixture(ViewKind view = ViewKind::kCamera) : state(BenchState(view)) {}
    explicit Fixture(const RenderState& renderState) : state(renderState) {}

    Raster background{kFrameWidth, kFrameHeight, colours::kWhite};
    Raster object = StripedObject();
    Raster frame{kFrameWidth, kFrameHeight};
    RenderState state;
};

void SetFrameCounters(benchmark::State& state) {
    state.counters["pixels/s"] = benchmark::Counter(
        static_cast<double>(kObjectWidth) * (kLastObjectRow - kFirstObjectRow + 1),
        benchmark::Counter::kIsIterationInvariantRate);
}

using Renderer = void (*)(Raster&, const Raster&, const RenderState&);

// Clear plus object pass plus marker, as every frame of a run.
void RunRenderer(benchmark::State& state, Renderer render, const RenderState& renderState) {
    Fixture f(renderState);
    for (auto _ : state) {
        ClearToBackground(f.frame, f.background);
        render(f.frame, f.object, f.state);
        benchmark::DoNotOptimize(f.frame.Words());
        benchmark::ClobberMemory();
    }
    SetFrameCounters(state);
}

void RegisterRenderer(const std::string& name, Renderer render, const RenderState& renderState) {
    benchmark::RegisterBenchmark(name.c_str(), [render, renderState](benchmark::State& state) {
        RunRenderer(state, render, renderState);
    })->Unit(benchmark::kMicrosecond);
}

// One benchmark per view and renderer, named after the view:
// BM_RenderFrame/camera, /contraction, /light-travel, and the same for
// BM_RenderFrameReference, BM_RenderAreaFrame and (in the wide frame)
// BM_RenderAreaFrameWide.
[[maybe_unused]] const bool kViewBenchmarksRegistered = [] {
    for (const ViewKind view : kViewKinds) {
        const std::string name(ViewKindName(view));
        RegisterRenderer("BM_RenderFrame/" + name, &RenderFrame, BenchState(view));
        RegisterRenderer("BM_RenderFrameReference/" + name, &RenderFrameReference,
                         BenchState(view));
        // Area sampling: what a camera's sensor records.
        RegisterRenderer("BM_RenderAreaFrame/" + name, &RenderAreaFrame, BenchState(view));
        RegisterRenderer("BM_RenderAreaFrameWide/" + name, &RenderAreaFrame, WideState(view));
    }
    return true;
}();

// The background copy alone (1500 x 300 x 4 bytes = 1.8 MB), which every
// frame starts with.
void BM_ClearToBackground(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        ClearToBackground(f.frame, f.background);
        benchmark::DoNotOptimize(f.frame.Words());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ClearToBackground)->Unit(benchmark::kMicrosecond);

// What no exact renderer can beat (FrameFloor): the background copy plus
// one write per object pixel to columns known in advance.
void BM_FrameFloor(benchmark::State& state) {
    Fixture f;
    // Large: on the heap, not the stack.
    const auto floor = std::make_unique<FrameFloor>(f.object, f.state);
    for (auto _ : state) {
        floor->Draw(f.frame, f.background);
        benchmark::DoNotOptimize(f.frame.Words());
        benchmark::ClobberMemory();
    }
    SetFrameCounters(state);
}
BENCHMARK(BM_FrameFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace relcam
