// RenderFrame compiled to WebAssembly, timed under node with the inputs of
// bench/RenderBenchmark.cpp: a striped object at 0.80 c, camera distance 40,
// shift 500. Prints the median time of one frame (clear plus object pass
// plus marker) over several repetitions, for ./bench.sh to show beside the
// native figure. Both the wall time and the process's CPU time are taken:
// on a shared machine the CPU time is the fairer comparison.
// Then, with the inputs of bench/SolidBenchmark.cpp's typical frame (0.80 c,
// distance 200, shift 300, camera view, one ray a pixel), each built-in
// solid's frame, and the copy floor: the background copied into the frame
// alone, which every frame pays before its object pass.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>

#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "imaging/RenderState.h"
#include "solid/SolidRenderer.h"

namespace {

using namespace relcam;
using namespace relcam::geometry;

constexpr double kSpeed = 0.80;
constexpr int kDistance = 40;
constexpr int kShift = 500;
constexpr int kStripe = 10;

constexpr int kSolidDistance = 200;
constexpr int kSolidShift = 300;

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

// User plus system CPU time of the node process so far.
EM_JS(double, relcam_process_cpu_microseconds, (), {
    const usage = process.cpuUsage();
    return usage.user + usage.system;
});

namespace {

// Times `renderOnce` and prints its median wall and CPU time a frame with
// a pixel of `frame`, so that the work cannot be optimised away.
template <typename Render>
void Measure(const char* name, const Raster& frame, const Render& renderOnce) {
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
    std::printf("%s median %.1f us wall, %.1f us cpu (pixel 0x%08X)\n", name,
                wall[kRepetitions / 2], cpu[kRepetitions / 2],
                frame.Row(kCameraRow)[kCameraColumn]);
}

}  // namespace

int main() {
    const Raster background(kFrameWidth, kFrameHeight, colours::kWhite);
    const Raster object = StripedObject();
    Raster frame(kFrameWidth, kFrameHeight);
    const RenderState state = RenderState::ForShift(kSpeed, kDistance, kShift);
    Measure("BM_RenderFrame_wasm", frame, [&] {
        ClearToBackground(frame, background);
        RenderFrame(frame, object, state);
    });
    const RenderState solidState = RenderState::ForShift(kSpeed, kSolidDistance, kSolidShift);
    for (const BuiltInSolid kind : kBuiltInSolids) {
        const SolidObject solid = SolidObject::BuiltIn(kind);
        const std::string name = "BM_RenderSolidFrame_wasm/" + std::string(BuiltInSolidName(kind));
        Measure(name.c_str(), frame, [&] {
            ClearToBackground(frame, background);
            static_cast<void>(RenderSolidFrame(frame, solid, solidState));
        });
    }
    Measure("BM_CopyFloor_wasm", frame, [&] { ClearToBackground(frame, background); });
    return 0;
}
