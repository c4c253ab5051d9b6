/*
 * Draws a solid by casting rays row by row and colouring each from the surface it meets first.
 * Both drawing loops set the tracer's row, take the columns each part can cover in that row, then
 * trace only the parts whose span holds the column. One loop casts a single ray per pixel, the
 * other averages a grid of rays over the background already in the frame. Readouts and the ruler
 * use the same tracer in long double, one ray at a time and without spans.
 */
#include "solid/SolidRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "solid/SolidTracer.h"
#include "solid/SurfacePaint.h"

namespace relcam {

namespace {

using namespace geometry;

// The anti-aliasing grid: kGridSteps x kGridSteps rays at the centres of
// equal sub-squares of the pixel.
constexpr int kGridSteps = 4;
constexpr int kGridRays = kGridSteps * kGridSteps;
constexpr double kHalf = 0.5;
// Step 1 gives 1.5 / 4 - 0.5 = -1/8. The four offsets lie symmetrically about the pixel's centre
// and are exact in binary, so they add no rounding of their own.
constexpr double GridOffset(int step) {
    return (step + kHalf) / kGridSteps - kHalf;
}
constexpr int kChannels = 3;

// The parts traced in one row, with their column spans, and the union.
struct RowSpans {
    std::array<ColumnSpan, SolidObject::kMaxParts> parts{};
    ColumnSpan all;

    // Needs the tracer's row set first. An empty span has first > last and is left out of the
    // union, which may still cover gaps between parts; PartsAt yields no bits there.
    void Compute(const SolidTracer<double>& tracer, const SolidObject& object) {
        all = {};
        const auto solidParts = object.Parts();
        for (size_t k = 0; k < solidParts.size(); ++k) {
            parts[k] = tracer.Columns(solidParts[k].low, solidParts[k].high);
            if (parts[k].first > parts[k].last) continue;
            if (all.first > all.last) {
                all = parts[k];
            } else {
                all.first = std::min(all.first, parts[k].first);
                all.last = std::max(all.last, parts[k].last);
            }
        }
    }

    // The parts whose span holds column x (widened by `reach` columns).
    unsigned PartsAt(int x, int count, int reach) const {
        // Bit k stands for part k of Parts(), the numbering in which FirstHit takes its mask.
        unsigned mask = 0;
        for (int k = 0; k < count; ++k) {
            if (x >= parts[k].first - reach && x <= parts[k].last + reach) mask |= 1u << k;
        }
        return mask;
    }
};

// The colour seen along the row's ray of offset g, or false.
bool ColourAt(const SolidTracer<double>& tracer, const SolidObject& object, double offset,
              unsigned parts, Colour& colour) {
    SolidTracer<double>::Hit hit;
    if (!tracer.FirstHit(offset, parts, hit)) return false;
    colour = SurfaceColour(object.Parts()[hit.part], hit.face, tracer.PointAt(offset, hit.lambda));
    return true;
}

void TracePoints(Raster& frame, const SolidObject& object, const RenderState& state) {
    SolidTracer<double> tracer(object, state);
    RowSpans spans;
    // The row's offsets first, in a loop of its own that the compiler can
    // vectorise (the square root dominates it).
    std::array<double, kFrameWidth> offsets{};
    const int count = static_cast<int>(object.Parts().size());
    constexpr int kNoReach = 0;
    for (int j = kFirstObjectRow; j <= kLastObjectRow; ++j) {
        tracer.SetRow(j - kCameraRow);
        spans.Compute(tracer, object);
        // Only the union's columns are refreshed; the others keep values from earlier rows, so the
        // tracing loop below must run over exactly the same range.
        for (int x = spans.all.first; x <= spans.all.last; ++x) {
            offsets[x] = tracer.Offset(kCameraColumn - x);
        }
        Raster::Word* row = frame.Row(j);
        for (int x = spans.all.first; x <= spans.all.last; ++x) {
            Colour colour;
            if (ColourAt(tracer, object, offsets[x], spans.PartsAt(x, count, kNoReach), colour)) {
                row[x] = Raster::ToWord(colour);
            }
        }
    }
}

// Per frame column, the channel sums of the rays that met the object and
// their number.
struct GridSums {
    // Sixteen rays of at most 255 sum to 4080, well within the word. Resolve clears each column it
    // reads, so one object serves every row.
    std::array<std::array<std::uint32_t, kChannels>, kFrameWidth> sums{};
    std::array<std::uint8_t, kFrameWidth> rays{};

    void Add(int x, Colour colour) {
        sums[x][0] += colour.Red();
        sums[x][1] += colour.Green();
        sums[x][2] += colour.Blue();
        ++rays[x];
    }

    // The average of the kGridRays rays, the background's colour for the
    // rays that missed, rounded half to even; then cleared.
    Colour Resolve(int x, Colour background) {
        const int missed = kGridRays - rays[x];
        const std::array<int, kChannels> backgroundChannels{background.Red(), background.Green(),
                                                            background.Blue()};
        std::array<std::uint8_t, kChannels> levels{};
        for (int channel = 0; channel < kChannels; ++channel) {
            // With 10 rays summing to 2000 and 6 misses over a background of 100, the total is
            // 2600: level 162, rest 8, a tie that stays at the even 162. A total of 2616 gives
            // 163, rest 8, and goes up to 164. Integer arithmetic keeps the result exact, and
            // level cannot pass 255.
            const std::uint32_t total =
                sums[x][channel] + static_cast<std::uint32_t>(missed * backgroundChannels[channel]);
            std::uint32_t level = total / kGridRays;
            const std::uint32_t rest = total % kGridRays;
            constexpr std::uint32_t kHalfGrid = kGridRays / 2;
            if (rest > kHalfGrid || (rest == kHalfGrid && level % 2 == 1)) ++level;
            levels[channel] = static_cast<std::uint8_t>(level);
        }
        sums[x] = {};
        rays[x] = 0;
        return Colour::FromRgb(levels[0], levels[1], levels[2]);
    }
};

void TraceGrid(Raster& frame, const SolidObject& object, const RenderState& state) {
    SolidTracer<double> tracer(object, state);
    RowSpans spans;
    GridSums grid;
    const int count = static_cast<int>(object.Parts().size());
    // A ray lies within half a pixel of its pixel's centre.
    constexpr int kReach = 1;
    for (int j = kFirstObjectRow; j <= kLastObjectRow; ++j) {
        // Collects the columns of all four sub-rows, since a slanted or curved edge can give each
        // a different span. It stays empty when none meets a part.
        ColumnSpan touched;
        for (int rowStep = 0; rowStep < kGridSteps; ++rowStep) {
            tracer.SetRow(j - kCameraRow + GridOffset(rowStep));
            spans.Compute(tracer, object);
            // Must come before the widening, which could turn an empty span such as 5..4 into
            // 4..5.
            if (spans.all.first > spans.all.last) continue;
            const int first = std::max(spans.all.first - kReach, 0);
            const int last = std::min(spans.all.last + kReach, kFrameWidth - 1);
            if (touched.first > touched.last) {
                touched = {first, last};
            } else {
                touched = {std::min(touched.first, first), std::max(touched.last, last)};
            }
            for (int x = first; x <= last; ++x) {
                const unsigned parts = spans.PartsAt(x, count, kReach);
                if (parts == 0) continue;
                for (int columnStep = 0; columnStep < kGridSteps; ++columnStep) {
                    Colour colour;
                    const double apparentX = kCameraColumn - (x + GridOffset(columnStep));
                    if (ColourAt(tracer, object, tracer.Offset(apparentX), parts, colour)) {
                        grid.Add(x, colour);
                    }
                }
            }
        }
        Raster::Word* row = frame.Row(j);
        for (int x = touched.first; x <= touched.last; ++x) {
            // Resolve blends with the pixel as it stands, so the frame must still hold the
            // background here. Columns without a hit have nothing to clear and keep their pixel
            // untouched.
            if (grid.rays[x] > 0)
                row[x] = Raster::ToWord(grid.Resolve(x, Raster::ToColour(row[x])));
        }
    }
}

}  // namespace

SolidFrameOutcome RenderSolidFrame(Raster& frame, const SolidObject& object,
                                   const RenderState& state) {
    // The built-in die reaches z = 80, so distance 80 is refused and 81 is drawn. This return
    // leaves the frame untouched, marker included.
    if (state.cameraDistance < MinimumCameraDistance(object))
        return SolidFrameOutcome::kCameraTooClose;
    if (state.sampling == Sampling::kArea) {
        TraceGrid(frame, object, state);
    } else {
        TracePoints(frame, object, state);
    }
    // Comes last so that the object cannot cover the marker.
    DrawCameraMarker(frame, state);
    return SolidFrameOutcome::kDrawn;
}

std::optional<SolidHit> SolidHitAt(const SolidObject& object, const RenderState& state,
                                   double frameX, double frameRow) {
    using Wide = long double;
    if (state.cameraDistance < MinimumCameraDistance(object)) return std::nullopt;
    SolidTracer<Wide> tracer(object, state);
    // The tracer keeps the row as state, so this has to precede Offset, FirstHit and PathLength.
    tracer.SetRow(static_cast<Wide>(frameRow) - kCameraRow);
    const Wide apparentX = kCameraColumn - static_cast<Wide>(frameX);
    const Wide offset = tracer.Offset(apparentX);
    SolidTracer<Wide>::Hit hit;
    if (!tracer.FirstHit(offset, SolidTracer<Wide>::kAllParts, hit)) return std::nullopt;
    SolidHit seen;
    seen.part = hit.part;
    seen.face = hit.face;
    seen.point = tracer.PointAt(offset, hit.lambda);
    // lambda is a fraction of this ray's PathLength: 0.8 on a ray of 500 pixels puts the surface
    // 400 pixels from the camera.
    const Wide pathLength = hit.lambda * tracer.PathLength(apparentX);
    seen.pathLength = static_cast<double>(pathLength);
    seen.emissionTime = static_cast<double>(tracer.EmissionTime(pathLength));
    seen.colour = SurfaceColour(object.Parts()[hit.part], hit.face, seen.point);
    return seen;
}

RulerReading MeasureSolid(const SolidObject& object, const RenderState& state, FramePoint from,
                          FramePoint to) {
    RulerReading reading;
    reading.frameLength = std::hypot(to.column - from.column, to.row - from.row);
    const std::optional<SolidHit> a = SolidHitAt(object, state, from.column, from.row);
    const std::optional<SolidHit> b = SolidHitAt(object, state, to.column, to.row);
    // The frame length is already set and is returned even when an end misses; the rest length and
    // ratio then stay empty.
    if (!a || !b) return reading;
    const double di = b->point.i - a->point.i;
    const double dy = b->point.y - a->point.y;
    const double dz = b->point.z - a->point.z;
    reading.restLength = std::sqrt(di * di + dy * dy + dz * dz);
    // Two ends on the same surface point have rest length 0 and get no ratio, which avoids a
    // division by zero. A frame length of 50 over a rest length of 100 gives 0.5.
    if (*reading.restLength > 0.0) reading.ratio = reading.frameLength / *reading.restLength;
    return reading;
}

}  // namespace relcam
