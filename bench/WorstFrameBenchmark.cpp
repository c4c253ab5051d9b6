// The worst frame of every run the program offers, beside the frame floor
// measured in the same run: BM_WorstFrame/<object>/<sampling>/threads:<n>
// plays each object (the five pictures, an own picture, the three solids)
// in every view, at 0.10 c, 0.60 c and 0.99 c, the least distance and 500,
// every 100th shift of the run, and reports its slowest frame with the
// comparison off (worst_ms) and on (worst_pair_ms: the frame and the
// comparison frame of another view, as the window draws them), each also
// as a multiple of the floor (x_floor, pair_x_floor). A frame's time is
// the lesser of two draws, so that a moment of another process's load is
// not taken for the frame's own cost. Solids draw on a RowPool of
// <n> threads, as the window does with two.

#include <benchmark/benchmark.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "assets/PictureSet.h"
#include "bench/WorstFrameSweep.h"
#include "imaging/Geometry.h"
#include "imaging/RowPool.h"
#include "simulation/Controls.h"
#include "solid/ObjectFrame.h"
#include "solid/SolidObject.h"

namespace relcam {
namespace {

using namespace geometry;

constexpr std::array<unsigned, 2> kThreadCounts{1, 2};

struct Objects {
    PictureSet set = PictureSet::LoadEmbedded();
    Raster own = SweepOwnPicture();
};

const Objects& TheObjects() {
    static const Objects objects;
    return objects;
}

void WorstFrames(benchmark::State& benchmarkState, const Raster* picture,
                 std::optional<BuiltInSolid> solidKind, Sampling sampling, unsigned threads) {
    const Raster& background = TheObjects().set.background;
    const Raster& objectPicture = picture != nullptr ? *picture : TheObjects().set.bike;
    std::optional<SolidObject> solid;
    if (solidKind) solid = SolidObject::BuiltIn(*solidKind);
    const SolidObject* drawn = solid ? &*solid : nullptr;
    const int leastDistance = solid ? MinimumCameraDistance(*solid) : controls::kDistanceMinimum;
    RowPool pool(threads);
    Raster frame(kFrameWidth, kFrameHeight);
    for (auto _ : benchmarkState) {
        const auto draw = [&](const RenderState& state) {
            return ElapsedMilliseconds([&] {
                DrawObjectFrame(frame, background, objectPicture, drawn, state, &pool);
                benchmark::DoNotOptimize(frame.Words());
                benchmark::ClobberMemory();
            });
        };
        const WorstFrame worst = PlayEveryRun(leastDistance, sampling, draw);
        const double floor = FloorMicroseconds(TheObjects().set.bike, background, frame);
        constexpr double kMicrosecondsPerMillisecond = 1000.0;
        benchmarkState.counters["worst_ms"] = worst.milliseconds;
        benchmarkState.counters["worst_pair_ms"] = worst.pairMilliseconds;
        benchmarkState.counters["floor_us"] = floor;
        benchmarkState.counters["x_floor"] =
            worst.milliseconds * kMicrosecondsPerMillisecond / floor;
        benchmarkState.counters["pair_x_floor"] =
            worst.pairMilliseconds * kMicrosecondsPerMillisecond / floor;
        benchmarkState.SetLabel(worst.where);
    }
}

[[maybe_unused]] const bool kWorstFramesRegistered = [] {
    struct Entry {
        std::string name;
        const Raster* picture;
        std::optional<BuiltInSolid> solid;
    };
    std::vector<Entry> entries;
    for (const std::string_view name : PictureSet::ObjectNames()) {
        entries.push_back({std::string(name), nullptr, std::nullopt});
    }
    entries.push_back({"own", nullptr, std::nullopt});
    for (const BuiltInSolid solid : kBuiltInSolids) {
        entries.push_back({std::string(BuiltInSolidName(solid)), nullptr, solid});
    }
    for (const Entry& entry : entries) {
        for (const Sampling sampling : {Sampling::kPoints, Sampling::kArea}) {
            for (const unsigned threads : kThreadCounts) {
                const std::string name = "BM_WorstFrame/" + entry.name + "/" +
                                         (sampling == Sampling::kArea ? "area" : "points") +
                                         "/threads:" + std::to_string(threads);
                const std::string object = entry.name;
                const std::optional<BuiltInSolid> solid = entry.solid;
                benchmark::RegisterBenchmark(
                    name.c_str(),
                    [object, solid, sampling, threads](benchmark::State& s) {
                        const Objects& objects = TheObjects();
                        const Raster* picture = solid ? nullptr
                                                : object == "own"
                                                    ? &objects.own
                                                    : objects.set.ObjectByName(object);
                        WorstFrames(s, picture, solid, sampling, threads);
                    })
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(1)
                    ->Repetitions(1);
            }
        }
    }
    return true;
}();

}  // namespace
}  // namespace relcam
