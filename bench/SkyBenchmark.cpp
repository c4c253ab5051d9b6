#include <benchmark/benchmark.h>

#include "imaging/Geometry.h"
#include "imaging/SkyProjection.h"

namespace relcam {
namespace {

using namespace geometry;

// The sky view's cost beside a frame's: the remap of one plane frame at
// distance 200 (what each frame of a run adds), and the map's preparation
// (once per distance and sampling, on a change of either).
constexpr int kDistance = 200;

Raster PlaneFrame() {
    Raster plane(kFrameWidth, kFrameHeight);
    for (int row = 0; row < kFrameHeight; ++row) {
        for (int column = 0; column < kFrameWidth; ++column) {
            plane.SetPixel(column, row, Colour::FromRgb((column * 7 + row * 3) & 0xFFFFFFu));
        }
    }
    return plane;
}

void BM_SkyRemap(benchmark::State& state, Sampling sampling) {
    const Raster plane = PlaneFrame();
    const Raster background(kFrameWidth, kFrameHeight);
    Raster sky(kFrameWidth, kFrameHeight);
    SkyProjection projection;
    projection.Prepare(kDistance, sampling);
    for (auto _ : state) {
        projection.Remap(plane, background, sky);
        benchmark::DoNotOptimize(sky.Words());
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_SkyRemap, points, Sampling::kPoints)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SkyRemap, area, Sampling::kArea)->Unit(benchmark::kMillisecond);

void BM_SkyPrepare(benchmark::State& state, Sampling sampling) {
    SkyProjection projection;
    int distance = kDistance;
    for (auto _ : state) {
        // Alternate distances, so that every round makes the map anew.
        distance = distance == kDistance ? kDistance + 1 : kDistance;
        projection.Prepare(distance, sampling);
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_SkyPrepare, points, Sampling::kPoints)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SkyPrepare, area, Sampling::kArea)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace relcam
