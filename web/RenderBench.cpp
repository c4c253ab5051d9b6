// RenderFrame compiled to WebAssembly, timed under node with the inputs of
// bench/RenderBenchmark.cpp: a striped object at 0.80 c, camera distance 40,
// shift 500. Prints the median time of one frame (clear plus object pass
// plus marker) over several repetitions, for ./bench.sh to show beside the
// native figure.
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

}  // namespace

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

    std::array<double, kRepetitions> microseconds{};
    for (double& perFrame : microseconds) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kFramesPerRepetition; ++i) renderOnce();
        const std::chrono::duration<double, std::micro> elapsed =
            std::chrono::steady_clock::now() - start;
        perFrame = elapsed.count() / kFramesPerRepetition;
    }
    std::sort(microseconds.begin(), microseconds.end());
    // A pixel of the frame, so that the work cannot be optimised away.
    std::printf("BM_RenderFrame_wasm_median %.1f us (pixel 0x%08X)\n",
                microseconds[kRepetitions / 2], frame.Row(kCameraRow)[kCameraColumn]);
    return 0;
}
