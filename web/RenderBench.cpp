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
// Then, given the pictures' folder (argv[1], the repository's assets/), the
// worst frames of every run (bench/WorstFrameSweep.h) beside the frame
// floor, as relcam-bench's BM_WorstFrame lines: with one painter, and with
// two, whose bands of rows the page's workers draw at once: a frame then
// takes its slower band (drawn here one after the other in one module;
// the page adds the bands' transfer and the canvas work of its lead).
#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "bench/WorstFrameSweep.h"
#include "content/ObjectCatalogue.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "imaging/RenderState.h"
#include "pictureio/BmpFile.h"
#include "simulation/Controls.h"
#include "solid/ObjectFrame.h"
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

namespace {

// A picture of the repository's assets/ folder.
Raster LoadPicture(const std::string& folder, std::string_view stem) {
    std::ifstream file(folder + "/" + std::string(stem) + ".bmp", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
    std::optional<Raster> picture = BmpFile::Decode(bytes);
    if (!picture) {
        std::printf("no picture %s in %s\n", std::string(stem).c_str(), folder.c_str());
        std::exit(1);
    }
    return *std::move(picture);
}

// The painters the page's worst frames are given for: one, and two bands.
constexpr std::array<int, 2> kPainterCounts{1, 2};

// One object's worst frames, with each count of painters, printed as
// BM_WorstFrame_wasm/<object>/<sampling>/painters:<n> worst_ms
// pair_ms floor_us x_floor pair_x_floor <where>.
void PrintWorstFrames(const std::string& name, const Raster& background, const Raster& picture,
                      const Raster& bike, const SolidObject* solid) {
    Raster frame(kFrameWidth, kFrameHeight);
    const int leastDistance = solid ? MinimumCameraDistance(*solid) : controls::kDistanceMinimum;
    for (const Sampling sampling : {Sampling::kPoints, Sampling::kArea}) {
        for (const int painters : kPainterCounts) {
            const auto draw = [&](const RenderState& state) {
                if (solid == nullptr || painters == 1) {
                    return ElapsedMilliseconds(
                        [&] { DrawObjectFrame(frame, background, picture, solid, state); });
                }
                double slowest = 0.0;
                for (int band = 0; band < painters; ++band) {
                    const RowBand rows = PainterBand(band, painters);
                    slowest = std::max(slowest, ElapsedMilliseconds([&] {
                                           DrawObjectFrame(frame, background, picture, solid, state,
                                                           nullptr, rows);
                                       }));
                }
                return slowest;
            };
            const WorstFrame worst = PlayEveryRun(leastDistance, sampling, draw);
            const double floor = FloorMicroseconds(bike, background, frame);
            constexpr double kMicrosecondsPerMillisecond = 1000.0;
            std::printf("BM_WorstFrame_wasm/%s/%s/painters:%d %.2f %.2f %.1f %.1f %.1f %s\n",
                        name.c_str(), sampling == Sampling::kArea ? "area" : "points", painters,
                        worst.milliseconds, worst.pairMilliseconds, floor,
                        worst.milliseconds * kMicrosecondsPerMillisecond / floor,
                        worst.pairMilliseconds * kMicrosecondsPerMillisecond / floor,
                        worst.where.c_str());
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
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
    if (argc < 2) return 0;
    const std::string folder = argv[1];
    const Raster pictureBackground = LoadPicture(folder, "background");
    const Raster bike = LoadPicture(folder, ObjectCatalogue::kObjects[0].name);
    for (const ObjectEntry& entry : ObjectCatalogue::kObjects) {
        PrintWorstFrames(std::string(entry.name), pictureBackground,
                         LoadPicture(folder, entry.name), bike, nullptr);
    }
    PrintWorstFrames("own", pictureBackground, SweepOwnPicture(), bike, nullptr);
    for (const BuiltInSolid kind : kBuiltInSolids) {
        const SolidObject solid = SolidObject::BuiltIn(kind);
        PrintWorstFrames(std::string(BuiltInSolidName(kind)), pictureBackground, bike, bike,
                         &solid);
    }
    return 0;
}
