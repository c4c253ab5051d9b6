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

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "assets/PictureSet.h"
#include "bench/FrameFloor.h"
#include "imaging/Geometry.h"
#include "imaging/ObjectFit.h"
#include "imaging/RowPool.h"
#include "simulation/Controls.h"
#include "solid/ObjectFrame.h"
#include "solid/SolidObject.h"

namespace relcam {
namespace {

using namespace geometry;
using Clock = std::chrono::steady_clock;

constexpr std::array kSpeeds{0.10, 0.60, 0.99};
constexpr int kFarDistance = controls::kDistanceMaximum;
constexpr int kShiftStep = 100;
constexpr int kDrawsPerFrame = 2;
// The floor's frame: the typical frame of BM_FrameFloor (0.80 c, distance
// 40, shift 500), its median over many draws.
constexpr double kFloorSpeed = 0.80;
constexpr int kFloorDistance = 40;
constexpr int kFloorShift = 500;
constexpr int kFloorDraws = 101;
constexpr std::array<unsigned, 2> kThreadCounts{1, 2};

// An own picture as the window makes one: a photograph-like 1200 x 900
// picture (smooth gradients and noise) fitted into the object.
Raster OwnPicture() {
    constexpr int kWidth = 1200;
    constexpr int kHeight = 900;
    constexpr int kChannels = 4;
    constexpr int kOpaque = 255;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth) * kHeight * kChannels);
    std::mt19937 random(1);
    std::uniform_int_distribution<int> noise(0, 63);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * kWidth + x) * kChannels];
            pixel[0] = static_cast<std::uint8_t>(x * 192 / kWidth + noise(random));
            pixel[1] = static_cast<std::uint8_t>(y * 192 / kHeight + noise(random));
            pixel[2] = static_cast<std::uint8_t>((x + y) * 96 / (kWidth + kHeight) + noise(random));
            pixel[3] = kOpaque;
        }
    }
    return ObjectFit::Fit(kWidth, kHeight, rgba, static_cast<std::size_t>(kWidth) * kChannels);
}

struct Objects {
    PictureSet set = PictureSet::LoadEmbedded();
    Raster own = OwnPicture();
};

const Objects& TheObjects() {
    static const Objects objects;
    return objects;
}

double FloorMicroseconds(const Raster& background, Raster& frame) {
    const Raster& object = TheObjects().set.bike;
    const auto floor = std::make_unique<FrameFloor>(
        object, RenderState::ForShift(kFloorSpeed, kFloorDistance, kFloorShift));
    std::array<double, kFloorDraws> times{};
    for (double& time : times) {
        const Clock::time_point start = Clock::now();
        floor->Draw(frame, background);
        benchmark::DoNotOptimize(frame.Words());
        benchmark::ClobberMemory();
        time = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    }
    std::nth_element(times.begin(), times.begin() + kFloorDraws / 2, times.end());
    return times[kFloorDraws / 2];
}

void WorstFrame(benchmark::State& benchmarkState, const Raster* picture,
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
        double worst = 0.0;
        double worstPair = 0.0;
        std::string worstCase;
        for (const double speed : kSpeeds) {
            for (const int distance : {leastDistance, kFarDistance}) {
                for (int shift = 0; shift <= controls::kEndOfRunShift; shift += kShiftStep) {
                    std::array<double, kViewKinds.size()> times{};
                    for (std::size_t v = 0; v < kViewKinds.size(); ++v) {
                        RenderState state =
                            RenderState::ForShift(speed, distance, shift, kViewKinds[v]);
                        state.sampling = sampling;
                        double best = 0.0;
                        for (int draw = 0; draw < kDrawsPerFrame; ++draw) {
                            const Clock::time_point start = Clock::now();
                            DrawObjectFrame(frame, background, objectPicture, drawn, state, &pool);
                            benchmark::DoNotOptimize(frame.Words());
                            benchmark::ClobberMemory();
                            const double time =
                                std::chrono::duration<double, std::milli>(Clock::now() - start)
                                    .count();
                            best = draw == 0 ? time : std::min(best, time);
                        }
                        times[v] = best;
                        if (best > worst) {
                            worst = best;
                            worstCase = std::string(ViewKindName(kViewKinds[v])) + " " +
                                        std::to_string(speed).substr(0, 4) + "c d" +
                                        std::to_string(distance) + " s" + std::to_string(shift);
                        }
                    }
                    // With the comparison on: this view's frame and another's.
                    std::array<double, kViewKinds.size()> sorted = times;
                    std::sort(sorted.begin(), sorted.end());
                    worstPair =
                        std::max(worstPair, sorted[sorted.size() - 1] + sorted[sorted.size() - 2]);
                }
            }
        }
        const double floor = FloorMicroseconds(background, frame);
        constexpr double kMicrosecondsPerMillisecond = 1000.0;
        benchmarkState.counters["worst_ms"] = worst;
        benchmarkState.counters["worst_pair_ms"] = worstPair;
        benchmarkState.counters["floor_us"] = floor;
        benchmarkState.counters["x_floor"] = worst * kMicrosecondsPerMillisecond / floor;
        benchmarkState.counters["pair_x_floor"] = worstPair * kMicrosecondsPerMillisecond / floor;
        benchmarkState.SetLabel(worstCase);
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
                        WorstFrame(s, picture, solid, sampling, threads);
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
