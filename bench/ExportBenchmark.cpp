// The step-1 run (1001 frames) exported as an animated GIF and as a PNG
// folder, on every core, into a temporary folder; and the palette, built
// once per export.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>

#include "assets/PictureSet.h"
#include "export/FramePalette.h"
#include "export/RunExport.h"

namespace relcam {
namespace {

namespace fs = std::filesystem;

constexpr double kSpeed = 0.80;
constexpr int kDistance = 40;
constexpr int kStep = 1;
// Beyond every built-in solid's depth in front of the plane.
constexpr int kSolidDistance = 200;

const PictureSet& Pictures() {
    static const PictureSet pictures = PictureSet::LoadEmbedded();
    return pictures;
}

fs::path FreshFolder() {
    std::string pattern = (fs::temp_directory_path() / "relcam-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data());
}

void BM_ExportStep1Run(benchmark::State& state, std::string_view object, RunExport::Format format) {
    const RunSettings settings{Pictures().ObjectByName(object), kSpeed, kDistance,
                               ViewKind::kCamera, kStep};
    const std::atomic<bool> cancel{false};
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path folder = FreshFolder();
        state.ResumeTiming();
        const fs::path target =
            folder / (format == RunExport::Format::kGif ? "run.gif" : "frames/");
        const ExportOutcome outcome = RunExport::Write(settings, target, format, cancel);
        state.PauseTiming();
        if (!outcome.Written()) {
            state.SkipWithError(outcome.failure->EnglishText().c_str());
        }
        std::error_code error;
        fs::remove_all(folder, error);
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(BM_ExportStep1Run, BikeGif, "bike", RunExport::Format::kGif)
    ->Unit(benchmark::kSecond)
    ->Iterations(2)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ExportStep1Run, RodsGif, "rods-vertical", RunExport::Format::kGif)
    ->Unit(benchmark::kSecond)
    ->Iterations(2)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ExportStep1Run, BikePngFolder, "bike", RunExport::Format::kPngFolder)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

void BM_FramePalette(benchmark::State& state, std::string_view object) {
    const Raster& picture = *Pictures().ObjectByName(object);
    for (auto _ : state) {
        const FramePalette palette(picture);
        benchmark::DoNotOptimize(palette.Colours().data());
    }
}
BENCHMARK_CAPTURE(BM_FramePalette, Ufo, "ufo")->Unit(benchmark::kMillisecond);

// A solid's GIF palette: its 51 sample frames traced on every core, their
// colours counted, the median cut and the nearest entry of every 24-bit
// colour. The run's own frames come on top of this.
void BM_SolidRunPalette(benchmark::State& state, BuiltInSolid kind, Sampling sampling) {
    const SolidObject solid = SolidObject::BuiltIn(kind);
    RunSettings settings{nullptr, kSpeed, kSolidDistance, ViewKind::kCamera, kStep};
    settings.sampling = sampling;
    settings.solid = &solid;
    const std::atomic<bool> cancel{false};
    for (auto _ : state) {
        const std::optional<FramePalette> palette = RunExport::SolidRunPalette(settings, cancel);
        benchmark::DoNotOptimize(palette->Colours().data());
    }
}
BENCHMARK_CAPTURE(BM_SolidRunPalette, DiePoints, BuiltInSolid::kDie, Sampling::kPoints)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SolidRunPalette, GlobeArea, BuiltInSolid::kGlobe, Sampling::kArea)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
}  // namespace relcam
