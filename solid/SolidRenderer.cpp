#include "solid/SolidRenderer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>

#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "imaging/VectorKernel.h"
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
constexpr double GridOffset(int step) {
    return (step + kHalf) / kGridSteps - kHalf;
}
constexpr int kChannels = 3;

// The parts traced in one row, with their column spans, and the union.
struct RowSpans {
    std::array<ColumnSpan, SolidObject::kMaxParts> parts{};
    ColumnSpan all;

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

// Rows are handed out one at a time from a shared counter, so the
// threads of a pool share a frame however its cost lies over the rows;
// each row is written by one thread only.
class RowCounter {
  public:
    int Next() { return next_.fetch_add(1, std::memory_order_relaxed); }

  private:
    std::atomic<int> next_{kFirstObjectRow};
};

// Both tracing functions are compiled for several instruction sets and
// chosen at load time (VectorKernel.h), as the flat pictures' kernels: the
// offsets' square roots in the widest vectors present, the tracing in the
// newer encodings; without fused multiply-adds every version traces the
// same frame.
RELCAM_VECTOR_KERNEL
void TracePointRows(Raster& frame, const SolidObject& object, const RenderState& state,
                    RowCounter& rows) {
    SolidTracer<double> tracer(object, state);
    RowSpans spans;
    // The row's offsets first, in a loop of its own that the compiler can
    // vectorise (the square root dominates it).
    std::array<double, kFrameWidth> offsets{};
    const int count = static_cast<int>(object.Parts().size());
    constexpr int kNoReach = 0;
    for (int j = rows.Next(); j <= kLastObjectRow; j = rows.Next()) {
        tracer.SetRow(j - kCameraRow);
        spans.Compute(tracer, object);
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

// The average of kGridRays rays, the background's colour for those of the
// `met` rays' channel `sums` that missed, rounded half to even.
Colour GridAverage(const std::array<std::uint32_t, kChannels>& sums, int met, Colour background) {
    const int missed = kGridRays - met;
    const std::array<int, kChannels> backgroundChannels{background.Red(), background.Green(),
                                                        background.Blue()};
    std::array<std::uint8_t, kChannels> levels{};
    for (int channel = 0; channel < kChannels; ++channel) {
        const std::uint32_t total =
            sums[channel] + static_cast<std::uint32_t>(missed * backgroundChannels[channel]);
        std::uint32_t level = total / kGridRays;
        const std::uint32_t rest = total % kGridRays;
        constexpr std::uint32_t kHalfGrid = kGridRays / 2;
        if (rest > kHalfGrid || (rest == kHalfGrid && level % 2 == 1)) ++level;
        levels[channel] = static_cast<std::uint8_t>(level);
    }
    return Colour::FromRgb(levels[0], levels[1], levels[2]);
}

void AddChannels(std::array<std::uint32_t, kChannels>& sums, Colour colour, std::uint32_t rays) {
    sums[0] += rays * colour.Red();
    sums[1] += rays * colour.Green();
    sums[2] += rays * colour.Blue();
}

// What one ray of a pixel's grid met.
struct RayHit {
    RestPoint point;
    int part = 0;
    SolidFace face = SolidFace::kFront;
};

// One sub-row of the grid: its tracer, the parts' column spans and its
// rays' offsets, kGridSteps per column, computed ahead in a loop the
// compiler can vectorise, as for one ray a pixel.
struct SubRow {
    explicit SubRow(const SolidTracer<double>& frameTracer) : tracer(frameTracer) {}

    SolidTracer<double> tracer;
    RowSpans spans;
    int first = 0;
    int last = -1;
    std::array<double, kFrameWidth * kGridSteps> offsets{};
};

// One thread's share of an anti-aliased frame, its tables (about 150 kB)
// on its own stack. A pixel's 16 rays are traced sub-row by sub-row; where
// all that meet the object meet one face and UniformColour shows that face
// one colour over the bounds of their points, the colour is taken once,
// else ray by ray. Both give the same sums, so the frame is the 16 rays'.
RELCAM_VECTOR_KERNEL
void TraceGridRows(Raster& frame, const SolidObject& object, const RenderState& state,
                   RowCounter& rows) {
    const SolidTracer<double> frameTracer(object, state);
    std::array<SubRow, kGridSteps> subRows{SubRow(frameTracer), SubRow(frameTracer),
                                           SubRow(frameTracer), SubRow(frameTracer)};
    const auto parts = object.Parts();
    const int count = static_cast<int>(parts.size());
    // A ray lies within half a pixel of its pixel's centre.
    constexpr int kReach = 1;
    for (int j = rows.Next(); j <= kLastObjectRow; j = rows.Next()) {
        ColumnSpan touched;
        for (int rowStep = 0; rowStep < kGridSteps; ++rowStep) {
            SubRow& sub = subRows[rowStep];
            sub.tracer.SetRow(j - kCameraRow + GridOffset(rowStep));
            sub.spans.Compute(sub.tracer, object);
            sub.first = 0;
            sub.last = -1;
            if (sub.spans.all.first > sub.spans.all.last) continue;
            sub.first = std::max(sub.spans.all.first - kReach, 0);
            sub.last = std::min(sub.spans.all.last + kReach, kFrameWidth - 1);
            if (touched.first > touched.last) {
                touched = {sub.first, sub.last};
            } else {
                touched = {std::min(touched.first, sub.first), std::max(touched.last, sub.last)};
            }
            for (int x = sub.first; x <= sub.last; ++x) {
                for (int columnStep = 0; columnStep < kGridSteps; ++columnStep) {
                    const double apparentX = kCameraColumn - (x + GridOffset(columnStep));
                    sub.offsets[x * kGridSteps + columnStep] = sub.tracer.Offset(apparentX);
                }
            }
        }
        Raster::Word* row = frame.Row(j);
        std::array<RayHit, kGridRays> hits;
        for (int x = touched.first; x <= touched.last; ++x) {
            int met = 0;
            bool oneFace = true;
            RestPoint low;
            RestPoint high;
            for (const SubRow& sub : subRows) {
                if (x < sub.first || x > sub.last) continue;
                const unsigned candidates = sub.spans.PartsAt(x, count, kReach);
                if (candidates == 0) continue;
                const double* offsets = &sub.offsets[x * kGridSteps];
                const auto add = [&](double offset, const SolidTracer<double>::Hit& hit) {
                    const RestPoint point = sub.tracer.PointAt(offset, hit.lambda);
                    if (met == 0) {
                        low = point;
                        high = point;
                    } else {
                        oneFace = oneFace && hit.part == hits[0].part && hit.face == hits[0].face;
                        low = {std::min(low.i, point.i), std::min(low.y, point.y),
                               std::min(low.z, point.z)};
                        high = {std::max(high.i, point.i), std::max(high.y, point.y),
                                std::max(high.z, point.z)};
                    }
                    hits[met++] = {point, hit.part, hit.face};
                };
                if ((candidates & (candidates - 1)) != 0 && sub.tracer.AllBoxes(candidates)) {
                    std::array<SolidTracer<double>::Hit, kGridSteps> rayHits;
                    sub.tracer.FirstBoxHits(offsets, candidates, rayHits);
                    for (int columnStep = 0; columnStep < kGridSteps; ++columnStep) {
                        if (rayHits[columnStep].part >= 0)
                            add(offsets[columnStep], rayHits[columnStep]);
                    }
                    continue;
                }
                for (int columnStep = 0; columnStep < kGridSteps; ++columnStep) {
                    SolidTracer<double>::Hit hit;
                    if (sub.tracer.FirstHit(offsets[columnStep], candidates, hit))
                        add(offsets[columnStep], hit);
                }
            }
            if (met == 0) continue;
            std::array<std::uint32_t, kChannels> sums{};
            Colour uniform;
            if (oneFace && UniformColour(parts[hits[0].part], hits[0].face, low, high, uniform)) {
                AddChannels(sums, uniform, static_cast<std::uint32_t>(met));
            } else if (oneFace && UniformUnshadedColour(parts[hits[0].part], low, high, uniform)) {
                for (int k = 0; k < met; ++k) {
                    AddChannels(sums, ShadedColour(parts[hits[0].part], uniform, hits[k].point), 1);
                }
            } else {
                for (int k = 0; k < met; ++k) {
                    AddChannels(sums,
                                SurfaceColour(parts[hits[k].part], hits[k].face, hits[k].point), 1);
                }
            }
            row[x] = Raster::ToWord(GridAverage(sums, met, Raster::ToColour(row[x])));
        }
    }
}

}  // namespace

SolidFrameOutcome RenderSolidFrame(Raster& frame, const SolidObject& object,
                                   const RenderState& state, RowPool* pool) {
    if (state.cameraDistance < MinimumCameraDistance(object))
        return SolidFrameOutcome::kCameraTooClose;
    RowCounter rows;
    const bool area = state.sampling == Sampling::kArea;
    auto trace = [&](unsigned) {
        if (area) {
            TraceGridRows(frame, object, state, rows);
        } else {
            TracePointRows(frame, object, state, rows);
        }
    };
    if (pool != nullptr) {
        pool->Run(trace);
    } else {
        trace(0);
    }
    DrawCameraMarker(frame, state);
    return SolidFrameOutcome::kDrawn;
}

std::optional<SolidHit> SolidHitAt(const SolidObject& object, const RenderState& state,
                                   double frameX, double frameRow) {
    using Wide = long double;
    if (state.cameraDistance < MinimumCameraDistance(object)) return std::nullopt;
    SolidTracer<Wide> tracer(object, state);
    tracer.SetRow(static_cast<Wide>(frameRow) - kCameraRow);
    const Wide apparentX = kCameraColumn - static_cast<Wide>(frameX);
    const Wide offset = tracer.Offset(apparentX);
    SolidTracer<Wide>::Hit hit;
    if (!tracer.FirstHit(offset, SolidTracer<Wide>::kAllParts, hit)) return std::nullopt;
    SolidHit seen;
    seen.part = hit.part;
    seen.face = hit.face;
    seen.point = tracer.PointAt(offset, hit.lambda);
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
    if (!a || !b) return reading;
    const double di = b->point.i - a->point.i;
    const double dy = b->point.y - a->point.y;
    const double dz = b->point.z - a->point.z;
    reading.restLength = std::sqrt(di * di + dy * dy + dz * dz);
    if (*reading.restLength > 0.0) reading.ratio = reading.frameLength / *reading.restLength;
    return reading;
}

}  // namespace relcam
