#include <benchmark/benchmark.h>

#include <string>

#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "imaging/RowPool.h"
#include "solid/SolidReferenceRenderer.h"
#include "solid/SolidRenderer.h"

namespace relcam {
namespace {

using namespace geometry;

// A typical frame: 0.80 c, distance 200 (beyond every built-in solid's
// front), shift 300, the solid passing the camera.
constexpr double kSpeed = 0.80;
constexpr int kDistance = 200;
constexpr int kShift = 300;

// The heaviest frames met in a sweep of speeds, distances and shifts: the
// camera at the solid's smallest distance, 0.99 c, the solid filling most
// of the frame.
constexpr double kFastestSpeed = 0.99;
constexpr int kNearestShift = 300;
// Speeds in benchmark names as per cent of c.
constexpr double kPercent = 100.0;
constexpr double kHalf = 0.5;

struct Fixture {
    Fixture(BuiltInSolid solid, const RenderState& frameState)
        : object(SolidObject::BuiltIn(solid)), state(frameState) {}

    Raster background{kFrameWidth, kFrameHeight, colours::kWhite};
    Raster frame{kFrameWidth, kFrameHeight};
    SolidObject object;
    RenderState state;
};

// Clear plus object pass plus marker, as every frame of a run; with a
// pool of `threads` (the window's two) or on the calling thread alone.
void RunSolid(benchmark::State& benchmarkState, BuiltInSolid solid, const RenderState& state,
              unsigned threads = 1) {
    Fixture f(solid, state);
    RowPool pool(threads);
    for (auto _ : benchmarkState) {
        ClearToBackground(f.frame, f.background);
        benchmark::DoNotOptimize(RenderSolidFrame(f.frame, f.object, f.state, &pool));
        benchmark::DoNotOptimize(f.frame.Words());
        benchmark::ClobberMemory();
    }
}

void RunSolidReference(benchmark::State& benchmarkState, BuiltInSolid solid,
                       const RenderState& state) {
    Fixture f(solid, state);
    for (auto _ : benchmarkState) {
        ClearToBackground(f.frame, f.background);
        RenderSolidFrameReference(f.frame, f.object, f.state);
        benchmark::DoNotOptimize(f.frame.Words());
        benchmark::ClobberMemory();
    }
}

// BM_RenderSolidFrame/<solid>/<view> for every solid and view (one ray a
// pixel), BM_RenderSolidAreaFrame/<solid> (16 rays a pixel, camera view),
// BM_RenderSolidFrameNearest/<solid> (the heaviest camera frames),
// BM_RenderSolidAreaFrameNearest/<solid>/<speed> (16 rays a pixel, the
// camera at the solid's smallest distance, 0.80 c and 0.99 c: the slowest
// anti-aliased frames) and
// BM_RenderSolidFrameReference/<solid> (the long-double definition).
[[maybe_unused]] const bool kSolidBenchmarksRegistered = [] {
    for (const BuiltInSolid solid : kBuiltInSolids) {
        const std::string solidName(BuiltInSolidName(solid));
        for (const ViewKind view : kViewKinds) {
            const RenderState state = RenderState::ForShift(kSpeed, kDistance, kShift, view);
            benchmark::RegisterBenchmark(
                ("BM_RenderSolidFrame/" + solidName + "/" + std::string(ViewKindName(view)))
                    .c_str(),
                [solid, state](benchmark::State& s) { RunSolid(s, solid, state); })
                ->Unit(benchmark::kMicrosecond);
        }
        RenderState area = RenderState::ForShift(kSpeed, kDistance, kShift);
        area.sampling = Sampling::kArea;
        benchmark::RegisterBenchmark(
            ("BM_RenderSolidAreaFrame/" + solidName).c_str(),
            [solid, area](benchmark::State& s) { RunSolid(s, solid, area); })
            ->Unit(benchmark::kMicrosecond);
        for (const double speed : {kSpeed, kFastestSpeed}) {
            RenderState nearestArea = RenderState::ForShift(
                speed, MinimumCameraDistance(SolidObject::BuiltIn(solid)), kNearestShift);
            nearestArea.sampling = Sampling::kArea;
            for (const unsigned threads : {1u, 2u}) {
                benchmark::RegisterBenchmark(
                    ("BM_RenderSolidAreaFrameNearest/" + solidName + "/" +
                     std::to_string(static_cast<int>(speed * kPercent + kHalf)) +
                     "/threads:" + std::to_string(threads))
                        .c_str(),
                    [solid, nearestArea, threads](benchmark::State& s) {
                        RunSolid(s, solid, nearestArea, threads);
                    })
                    ->Unit(benchmark::kMicrosecond)
                    ->UseRealTime();
            }
        }
        const RenderState nearest = RenderState::ForShift(
            kFastestSpeed, MinimumCameraDistance(SolidObject::BuiltIn(solid)), kNearestShift);
        benchmark::RegisterBenchmark(
            ("BM_RenderSolidFrameNearest/" + solidName).c_str(),
            [solid, nearest](benchmark::State& s) { RunSolid(s, solid, nearest); })
            ->Unit(benchmark::kMicrosecond);
        const RenderState typical = RenderState::ForShift(kSpeed, kDistance, kShift);
        benchmark::RegisterBenchmark(
            ("BM_RenderSolidFrameReference/" + solidName).c_str(),
            [solid, typical](benchmark::State& s) { RunSolidReference(s, solid, typical); })
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace relcam
