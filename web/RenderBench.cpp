// RenderFrame compiled to WebAssembly, timed under node with the inputs of
// bench/RenderBenchmark.cpp: a striped object at 0.80 c, camera distance 40,
// shift 500. Prints the median time of one frame (clear plus object pass
// plus marker) over several repetitions, for ./bench.sh to show beside the
// native figure. Both the wall time and the process's CPU time are taken:
// on a shared machine the CPU time is the fairer comparison.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "imaging/RenderState.h"

namespace {

using namespace relcam;
using namespace relcam::geometry;

constexpr double kSpeed = 0.80;
constexpr int kDistance = 40;
constexpr int kShift = 500;
constexpr int kStripe = 10;

constexpr int kWarmUpFrames = 20;
constexpr int kFramesPerRepetition = 100;
constexpr int kRepetitions = 5;

Raster StripedObject() {
    Raster picture(kObjectWidth, kObjectHeight, colours::kWhite);
    for (int y = 0; y < kObjectHeight; ++y)
        for (int x = 0; x < kObjectWidth; x += kStripe) picture.SetPixel(x, y, colours::kBlack);
    return picture;
}

struct Sample {
    double wallMicroseconds;
    double cpuMicroseconds;
};

}  // namespace

// User plus system CPU time of the node process so far.
EM_JS(double, relcam_process_cpu_microseconds, (), {
    const usage = process.cpuUsage();
    return usage.user + usage.system;
});

int main() {
    const Raster background(kFrameWidth, kFrameHeight, colours::kWhite);
    const Raster object = StripedObject();
    Raster frame(kFrameWidth, kFrameHeight);
    const RenderState state = RenderState::ForShift(kSpeed, kDistance, kShift);
    const auto renderOnce = [&] {
        ClearToBackground(frame, background);
        RenderFrame(frame, object, state);
    };
    for (int i = 0; i < kWarmUpFrames; ++i) renderOnce();

    std::array<double, kRepetitions> wall{};
    std::array<double, kRepetitions> cpu{};
    for (int repetition = 0; repetition < kRepetitions; ++repetition) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = relcam_process_cpu_microseconds();
        for (int i = 0; i < kFramesPerRepetition; ++i) renderOnce();
        const std::chrono::duration<double, std::micro> elapsed =
            std::chrono::steady_clock::now() - start;
        wall[repetition] = elapsed.count() / kFramesPerRepetition;
        cpu[repetition] = (relcam_process_cpu_microseconds() - cpuStart) / kFramesPerRepetition;
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    // A pixel of the frame, so that the work cannot be optimised away.
    std::printf("BM_RenderFrame_wasm median %.1f us wall, %.1f us cpu (pixel 0x%08X)\n",
                wall[kRepetitions / 2], cpu[kRepetitions / 2],
                frame.Row(kCameraRow)[kCameraColumn]);
    return 0;
}
