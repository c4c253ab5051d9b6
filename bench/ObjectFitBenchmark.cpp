#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "imaging/ObjectFit.h"

namespace relcam {
namespace {

// The largest own picture a user may choose: 8660 x 5773 pixels, just
// under 50 megapixels, a phone photo's 3:2, with translucent pixels so that
// every pixel is laid over white.
constexpr int kPhotoWidth = 8660;
constexpr int kPhotoHeight = 5773;

void BM_ObjectFitLargestPhoto(benchmark::State& state) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kPhotoWidth) * kPhotoHeight *
                                   ObjectFit::kRgbaBytes);
    for (std::size_t index = 0; index < rgba.size(); ++index) {
        rgba[index] = static_cast<std::uint8_t>(index * 7 + index / 4099);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            ObjectFit::Fit(kPhotoWidth, kPhotoHeight, rgba, kPhotoWidth * ObjectFit::kRgbaBytes));
    }
}
BENCHMARK(BM_ObjectFitLargestPhoto)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace relcam
