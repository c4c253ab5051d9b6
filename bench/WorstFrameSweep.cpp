/*
 * Searches a grid of speeds, distances, shifts and views for the slowest frame, and supplies a
 * floor time to compare it with and a synthetic picture to draw. The search draws nothing itself:
 * the caller's callback draws one state and returns its time in milliseconds. The floor comes back
 * in microseconds, so a ratio of the two needs a factor of 1000.
 */
#include "bench/WorstFrameSweep.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "bench/FrameFloor.h"
#include "imaging/ObjectFit.h"
#include "imaging/ViewKind.h"
#include "simulation/Controls.h"

namespace relcam {

namespace {

constexpr std::array kSpeeds{0.10, 0.60, 0.99};
constexpr int kFarDistance = controls::kDistanceMaximum;
constexpr int kShiftStep = 100;
constexpr int kDrawsPerFrame = 2;
// The floor's frame: the typical frame of BM_FrameFloor (0.80 c, distance
// 40, shift 500), its median over many draws after as many unmeasured.
constexpr double kFloorSpeed = 0.80;
constexpr int kFloorDistance = 40;
constexpr int kFloorShift = 500;
constexpr int kFloorDraws = 101;

}  // namespace

WorstFrame PlayEveryRun(int leastDistance, Sampling sampling,
                        const std::function<double(const RenderState&)>& draw) {
    WorstFrame worst;
    for (const double speed : kSpeeds) {
        for (const int distance : {leastDistance, kFarDistance}) {
            for (int shift = 0; shift <= controls::kEndOfRunShift; shift += kShiftStep) {
                // One slot per view, filled anew for each speed, distance and shift, so that a
                // pair joins two views of the same moment.
                std::array<double, kViewKinds.size()> times{};
                for (std::size_t v = 0; v < kViewKinds.size(); ++v) {
                    RenderState state =
                        RenderState::ForShift(speed, distance, shift, kViewKinds[v]);
                    state.sampling = sampling;
                    double best = 0.0;
                    for (int round = 0; round < kDrawsPerFrame; ++round) {
                        const double time = draw(state);
                        // The first draw seeds the minimum, since std::min with the initial 0.0
                        // would stay at 0.
                        best = round == 0 ? time : std::min(best, time);
                    }
                    times[v] = best;
                    if (best > worst.milliseconds) {
                        worst.milliseconds = best;
                        worst.where = std::string(ViewKindName(kViewKinds[v])) + " " +
                                      std::to_string(speed).substr(0, 4) + "c d" +
                                      std::to_string(distance) + " s" + std::to_string(shift);
                    }
                }
                // Sorting puts the two slowest views last: times of 2, 5 and 3 ms give a pair of 8
                // ms. It breaks the match between index and view, so the label is made before it.
                std::sort(times.begin(), times.end());
                worst.pairMilliseconds = std::max(
                    worst.pairMilliseconds, times[times.size() - 1] + times[times.size() - 2]);
            }
        }
    }
    return worst;
}

double FloorMicroseconds(const Raster& bike, const Raster& background, Raster& frame) {
    const auto floor = std::make_unique<FrameFloor>(
        bike, RenderState::ForShift(kFloorSpeed, kFloorDistance, kFloorShift));
    // Warmed up first (the page's module reaches its optimised code).
    for (int draw = 0; draw < kFloorDraws; ++draw) floor->Draw(frame, background);
    std::array<double, kFloorDraws> times{};
    constexpr double kMicrosecondsPerMillisecond = 1000.0;
    for (double& time : times) {
        time = ElapsedMilliseconds([&] { floor->Draw(frame, background); }) *
               kMicrosecondsPerMillisecond;
    }
    // An odd count has one middle element: index 50 of 101, with 50 times on either side.
    std::nth_element(times.begin(), times.begin() + kFloorDraws / 2, times.end());
    return times[kFloorDraws / 2];
}

Raster SweepOwnPicture() {
    constexpr int kWidth = 1200;
    constexpr int kHeight = 900;
    constexpr int kChannels = 4;
    constexpr int kOpaque = 255;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth) * kHeight * kChannels);
    // The fixed seed repeats the same noise, so runs of one build time the same picture.
    std::mt19937 random(1);
    std::uniform_int_distribution<int> noise(0, 63);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * kWidth + x) * kChannels];
            // The sum fits a byte: at x = 1199 the ramp gives 191 and the noise adds at most 63,
            // making 254.
            pixel[0] = static_cast<std::uint8_t>(x * 192 / kWidth + noise(random));
            pixel[1] = static_cast<std::uint8_t>(y * 192 / kHeight + noise(random));
            pixel[2] = static_cast<std::uint8_t>((x + y) * 96 / (kWidth + kHeight) + noise(random));
            pixel[3] = kOpaque;
        }
    }
    return ObjectFit::Fit(kWidth, kHeight, rgba, static_cast<std::size_t>(kWidth) * kChannels);
}

}  // namespace relcam
