#include "imaging/AreaRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "imaging/ApparentPositionModel.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"

namespace relcam {

namespace {

using namespace geometry;

constexpr int kChannels = 3;
constexpr double kWhiteLevel = 255.0;
// The object's extent in column indices: [1/2, 410 1/2].
constexpr double kObjectStart = 0.5;
constexpr double kObjectEnd = kObjectWidth + 0.5;
constexpr double kHalf = 0.5;
// Frame column x sees X in [kCameraColumn - x - 1/2, kCameraColumn - x + 1/2];
// edge e (0..kFrameWidth) is the apparent position kCameraColumn - e + 1/2.
constexpr int kEdges = kFrameWidth + 1;

std::array<int, kChannels> Channels(Colour colour) {
    return {colour.Red(), colour.Green(), colour.Blue()};
}

Colour FromLevels(const std::array<double, kChannels>& levels) {
    // nearbyint rounds half to even in the default rounding mode.
    const auto level = [](double value) {
        return static_cast<std::uint8_t>(std::clamp(std::nearbyint(value), 0.0, kWhiteLevel));
    };
    return Colour::FromRgb(level(levels[0]), level(levels[1]), level(levels[2]));
}

// One object row's running sums: sums[k][c] = channel c summed over
// column indices 1..k (k = 0..410), and the colours by column index.
struct RowSums {
    std::array<std::array<std::int32_t, kChannels>, kObjectWidth + 1> sums{};
    std::array<std::array<std::int32_t, kChannels>, kObjectWidth + 1> colours{};

    void Fill(const Raster& objectPicture, int row) {
        for (int index = 1; index <= kObjectWidth; ++index) {
            const std::array<int, kChannels> colour =
                Channels(objectPicture.GetPixel(kObjectWidth - index, row));
            for (int channel = 0; channel < kChannels; ++channel) {
                colours[index][channel] = colour[channel];
                sums[index][channel] = sums[index - 1][channel] + colour[channel];
            }
        }
    }

    // The integral of channel `channel` from 1/2 to u, u in [1/2, 410 1/2].
    double Integral(double u, int channel) const {
        const int index = std::min(static_cast<int>(std::floor(u + kHalf)), kObjectWidth + 1);
        if (index > kObjectWidth) return sums[kObjectWidth][channel];
        return sums[index - 1][channel] + (u - (index - kHalf)) * colours[index][channel];
    }
};

// The average over [lo, hi] of the object and the white around it, or
// nothing when the stretch misses the object.
template <typename Real, typename Part>
bool Average(Real lo, Real hi, Part part, std::array<double, kChannels>& levels) {
    const Real start = std::max(lo, static_cast<Real>(kObjectStart));
    const Real end = std::min(hi, static_cast<Real>(kObjectEnd));
    if (end <= start) return false;
    const Real length = hi - lo;
    const Real white = (length - (end - start)) * static_cast<Real>(kWhiteLevel);
    for (int channel = 0; channel < kChannels; ++channel) {
        levels[channel] = static_cast<double>((part(start, end, channel) + white) / length);
    }
    return true;
}

// ColumnIndexAt in double, with the row's y^2 + d^2 computed once.
struct InverseMap {
    double beta;
    double gamma;
    double travelled;
    double rowTerm;
    ViewKind view;

    double operator()(double apparentX) const {
        if (view == ViewKind::kContraction) return gamma * (apparentX + travelled);
        const double w = apparentX - beta * std::sqrt(apparentX * apparentX + rowTerm);
        return view == ViewKind::kLightTravel ? w + travelled : gamma * (w + travelled);
    }
};

}  // namespace

void RenderAreaFrame(Raster& frame, const Raster& objectPicture, const RenderState& state) {
    RowSums sums;
    std::array<double, kEdges> edges{};
    std::array<double, kChannels> levels{};
    InverseMap inverse{state.speedRatio, state.lorentzFactor, state.cameraTime * state.speedRatio,
                       0.0, state.view};
    const double distanceSquared = static_cast<double>(state.cameraDistance) * state.cameraDistance;
    for (int j = kFirstObjectRow; j <= kLastObjectRow; ++j) {
        const double y = j - kCameraRow;
        inverse.rowTerm = y * y + distanceSquared;
        // The column index falls with the frame column; edges[e] belongs to
        // the apparent position kCameraColumn - e + 1/2.
        for (int edge = 0; edge < kEdges; ++edge) {
            edges[edge] = inverse(kCameraColumn - edge + kHalf);
        }
        sums.Fill(objectPicture, j);
        const auto part = [&sums](double start, double end, int channel) {
            return sums.Integral(end, channel) - sums.Integral(start, channel);
        };
        for (int x = 0; x < kFrameWidth; ++x) {
            if (Average(edges[x + 1], edges[x], part, levels)) {
                frame.SetPixel(x, j, FromLevels(levels));
            }
        }
    }
    DrawCameraMarker(frame, state);
}

void RenderAreaFrameReference(Raster& frame, const Raster& objectPicture,
                              const RenderState& state) {
    using Wide = long double;
    std::array<double, kChannels> levels{};
    for (int j = kFirstObjectRow; j <= kLastObjectRow; ++j) {
        const double rowOffset = j - kCameraRow;
        const auto columnIndex = [&](Wide apparentX) {
            return ColumnIndexAt(apparentX, rowOffset, state.cameraTime, state.speedRatio,
                                 state.lorentzFactor, state.cameraDistance, state.view);
        };
        // Each object pixel's overlap with [start, end], weighted by its colour.
        const auto part = [&](Wide start, Wide end, int channel) {
            Wide sum = 0;
            const int first = static_cast<int>(std::floor(start + kHalf));
            const int last = std::min(static_cast<int>(std::floor(end + kHalf)), kObjectWidth);
            for (int index = std::max(first, 1); index <= last; ++index) {
                const Wide overlap = std::min(end, index + static_cast<Wide>(kHalf)) -
                                     std::max(start, index - static_cast<Wide>(kHalf));
                if (overlap > 0) {
                    sum += overlap *
                           Channels(objectPicture.GetPixel(kObjectWidth - index, j))[channel];
                }
            }
            return sum;
        };
        for (int x = 0; x < kFrameWidth; ++x) {
            const Wide centre = static_cast<Wide>(kCameraColumn - x);
            if (Average(columnIndex(centre - kHalf), columnIndex(centre + kHalf), part, levels)) {
                frame.SetPixel(x, j, FromLevels(levels));
            }
        }
    }
    DrawCameraMarker(frame, state);
}

void RenderSampledFrame(Raster& frame, const Raster& objectPicture, const RenderState& state) {
    if (state.sampling == Sampling::kArea) {
        RenderAreaFrame(frame, objectPicture, state);
    } else {
        RenderFrame(frame, objectPicture, state);
    }
}

}  // namespace relcam
