#include "solid/SolidRenderer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "imaging/VectorKernel.h"
#include "solid/GlobePaint.h"
#include "solid/SolidTracer.h"
#include "solid/SurfacePaint.h"
#include "solid/ValueRange.h"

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

    // Whether every column first .. last has the same PartsAt, and those.
    bool SamePartsOver(int first, int last, int count, int reach, unsigned& mask) const {
        mask = 0;
        for (int k = 0; k < count; ++k) {
            const int from = parts[k].first - reach;
            const int to = parts[k].last + reach;
            if (first >= from && last <= to) {
                mask |= 1u << k;
            } else if (!(last < from || first > to)) {
                return false;
            }
        }
        return true;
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

// Points on a globe, coloured four at a time (GlobePaint::ColoursOf, in the
// renderer's instruction set) and written to their pixels: the same
// colours as SurfaceColour's, point by point.
class GlobeBatch {
  public:
    void Add(const SolidPart& part, int partIndex, const RestPoint& point, Raster::Word& pixel) {
        if (partIndex != partIndex_) {
            Flush();
            paint_.emplace(part);
            partIndex_ = partIndex;
        }
        i_[count_] = point.i;
        y_[count_] = point.y;
        z_[count_] = point.z;
        pixels_[count_++] = &pixel;
        if (count_ == GlobePaint::kLanes) Flush();
    }

    void Flush() {
        if (count_ == 0) return;
        std::array<Colour, GlobePaint::kLanes> colours{};
        paint_->ColoursOf(i_, y_, z_, count_, colours);
        for (int k = 0; k < count_; ++k) *pixels_[k] = Raster::ToWord(colours[k]);
        count_ = 0;
    }

  private:
    std::optional<GlobePaint> paint_;
    int partIndex_ = -1;
    int count_ = 0;
    std::array<double, GlobePaint::kLanes> i_{};
    std::array<double, GlobePaint::kLanes> y_{};
    std::array<double, GlobePaint::kLanes> z_{};
    std::array<Raster::Word*, GlobePaint::kLanes> pixels_{};
};

// The rows of a band (RowBand): whether row j is one of them.
bool InBand(const RowBand& band, int j) {
    if (j < kFirstObjectRow || j > kLastObjectRow) return false;
    if (j >= band.first && j <= band.last) return true;
    return band.mirrored && j >= 2 * kCameraRow - band.last && j <= 2 * kCameraRow - band.first;
}

// Rows are handed out one at a time from a shared counter, so the
// threads of a pool share a frame however its cost lies over the rows;
// each row is written by one thread only. Where rows are `mirrored`, only
// the camera row and those above it are traced, each giving its own
// pixels and those of its mirror row 2 kCameraRow - j, as far as the band
// holds them.
class RowCounter {
  public:
    static constexpr int kNoRow = -1;
    struct Row {
        int traced = kNoRow;  // the row whose rays are traced
        bool own = false;     // whether its pixels are the band's
        int mirror = kNoRow;  // the mirror row to write as well, if any
    };

    RowCounter(RowBand band, bool mirrored)
        : band_(band), mirrored_(mirrored), next_(mirrored ? kCameraRow : kFirstObjectRow) {}

    // The next row to trace; false once the band is done.
    bool Next(Row& row) {
        for (;;) {
            const int j = next_.fetch_add(1, std::memory_order_relaxed);
            if (j > kLastObjectRow) return false;
            row.traced = j;
            row.own = InBand(band_, j);
            const int mirror = 2 * kCameraRow - j;
            row.mirror = mirrored_ && mirror != j && InBand(band_, mirror) ? mirror : kNoRow;
            if (row.own || row.mirror != kNoRow) return true;
        }
    }

  private:
    RowBand band_;
    bool mirrored_;
    std::atomic<int> next_;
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
    std::array<double, kFrameWidth> apparentX{};
    for (int x = 0; x < kFrameWidth; ++x) apparentX[x] = kCameraColumn - x;
    const int count = static_cast<int>(object.Parts().size());
    constexpr int kNoReach = 0;
    for (RowCounter::Row traced; rows.Next(traced);) {
        const int j = traced.traced;
        tracer.SetRow(j - kCameraRow);
        spans.Compute(tracer, object);
        if (spans.all.first <= spans.all.last) {
            tracer.Offsets(&apparentX[spans.all.first], &offsets[spans.all.first],
                           spans.all.last - spans.all.first + 1);
        }
        Raster::Word* row = frame.Row(j);
        GlobeBatch globes;
        for (int x = spans.all.first; x <= spans.all.last; ++x) {
            SolidTracer<double>::Hit hit;
            if (!tracer.FirstHit(offsets[x], spans.PartsAt(x, count, kNoReach), hit)) continue;
            const SolidPart& part = object.Parts()[hit.part];
            const RestPoint point = tracer.PointAt(offsets[x], hit.lambda);
            if (part.paint == SurfacePaint::kGlobe) {
                globes.Add(part, hit.part, point, row[x]);
            } else {
                row[x] = Raster::ToWord(SurfaceColour(part, hit.face, point));
            }
        }
        globes.Flush();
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

// A ray lies within half a pixel of its pixel's centre: the parts whose
// column span reaches within a column of a pixel may meet its rays.
constexpr int kReach = 1;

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

using RangeHit = SolidTracer<double>::RangeHit;
using RangeKind = RangeHit::Kind;

// The colour sums of a pixel's rays, and how many met the object.
struct PixelRays {
    std::array<std::uint32_t, kChannels> sums{};
    int met = 0;

    void Add(Colour colour, int rays) {
        sums[0] += static_cast<std::uint32_t>(rays) * colour.Red();
        sums[1] += static_cast<std::uint32_t>(rays) * colour.Green();
        sums[2] += static_cast<std::uint32_t>(rays) * colour.Blue();
        met += rays;
    }
};

// The sub-row's rays through pixel x among `parts`: the first hit of each
// ray that meets one, by the four-box packed test where several boxes
// may be met (the same hits as FirstHit's). Returns the number met; their
// offsets and hits in `offsets`, `hits`.
[[gnu::always_inline]] inline int TraceSubRow(
    const SubRow& sub, int x, unsigned parts, std::array<double, kGridSteps>& offsets,
    std::array<SolidTracer<double>::Hit, kGridSteps>& hits) {
    const double* rayOffsets = &sub.offsets[x * kGridSteps];
    int met = 0;
    const bool onePart = (parts & (parts - 1)) == 0;
    if (onePart && sub.tracer.IsSphere(std::countr_zero(parts))) {
        std::array<SolidTracer<double>::Hit, kGridSteps> rayHits;
        sub.tracer.SphereHits(rayOffsets, std::countr_zero(parts), rayHits);
        for (int step = 0; step < kGridSteps; ++step) {
            if (rayHits[step].part < 0) continue;
            offsets[met] = rayOffsets[step];
            hits[met++] = rayHits[step];
        }
        return met;
    }
    if (!onePart && sub.tracer.AllBoxes(parts)) {
        std::array<SolidTracer<double>::Hit, kGridSteps> rayHits;
        sub.tracer.FirstBoxHits(rayOffsets, parts, rayHits);
        for (int step = 0; step < kGridSteps; ++step) {
            if (rayHits[step].part < 0) continue;
            offsets[met] = rayOffsets[step];
            hits[met++] = rayHits[step];
        }
        return met;
    }
    for (int step = 0; step < kGridSteps; ++step) {
        if (!sub.tracer.FirstHit(rayOffsets[step], parts, hits[met])) continue;
        offsets[met++] = rayOffsets[step];
    }
    return met;
}

// The colour of rays that show the globe's patch `unshaded` at depths
// within [lowZ, highZ], where they have one brightness step, and that of
// their mirror images (GlobePaint::MirrorsAboutEquator).
bool OneShade(const GlobePaint& globe, Colour unshaded, double lowZ, double highZ, Colour& colour,
              Colour& mirrored) {
    int scale = 0;
    if (!globe.OneScaleOver(lowZ, highZ, scale)) return false;
    colour = GlobePaint::Scaled(unshaded, scale);
    mirrored = GlobePaint::Scaled(GlobePaint::MirroredPaint(unshaded), scale);
    return true;
}

// The colour that the rays of a face within [low, high] all show, where
// one: the globe's by its patch and one brightness step, every other
// paint's by UniformColour; `mirrored` that of the rays' mirror images
// (a globe's; else the same). `unshaded` is the globe's patch where that
// alone is one.
bool OneColourOver(const SolidPart& part, const GlobePaint* globe, SolidFace face,
                   const RestPoint& low, const RestPoint& high, Colour& colour, Colour& mirrored,
                   std::optional<Colour>& unshaded) {
    unshaded.reset();
    if (globe == nullptr) {
        if (!UniformColour(part, face, low, high, colour)) return false;
        mirrored = colour;
        return true;
    }
    Colour patch;
    if (!UniformUnshadedColour(part, low, high, patch)) return false;
    unshaded = patch;
    return OneShade(*globe, patch, low.z, high.z, colour, mirrored);
}

// Each globe part's paint, made once a frame (its centre and inverse
// radius), by part index; none for other paints.
using GlobePaints = std::array<std::optional<GlobePaint>, SolidObject::kMaxParts>;
GlobePaints GlobePaintsOf(const SolidObject& object) {
    GlobePaints globes;
    const auto parts = object.Parts();
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (parts[k].paint == SurfacePaint::kGlobe) globes[k].emplace(parts[k]);
    }
    return globes;
}
const GlobePaint* GlobeOf(const GlobePaints& globes, int part) {
    return globes[static_cast<std::size_t>(part)] ? &*globes[static_cast<std::size_t>(part)]
                                                  : nullptr;
}

// What all rays of pixels first .. last meet, where the ranges of their
// offsets and of the four sub-rows' terms tell (SolidTracer::HitsOver):
// the pixels must lie in every sub-row's columns and share one set of
// candidate parts, else kUnknown.
[[gnu::always_inline]] inline RangeHit RaysOver(const std::array<SubRow, kGridSteps>& subRows,
                                                const SolidTracer<double>::RowRange& allRows,
                                                int count, int first, int last,
                                                unsigned& candidates) {
    candidates = 0;
    for (int s = 0; s < kGridSteps; ++s) {
        const SubRow& sub = subRows[s];
        if (first < sub.first || last > sub.last) return {};
        unsigned parts = 0;
        if (!sub.spans.SamePartsOver(first, last, count, kReach, parts)) return {};
        if (s == 0) candidates = parts;
        if (parts != candidates) return {};
    }
    if (candidates == 0) {
        RangeHit none;
        none.kind = RangeKind::kNone;
        return none;
    }
    // The offsets' least and largest, each of a pixel's kGridSteps columns
    // on its own (independent comparisons, which the compiler may pack).
    std::array<double, kGridSteps> low{};
    std::array<double, kGridSteps> high{};
    std::copy_n(&subRows[0].offsets[first * kGridSteps], kGridSteps, low.begin());
    high = low;
    for (const SubRow& sub : subRows) {
        for (int x = first; x <= last; ++x) {
            const double* offsets = &sub.offsets[x * kGridSteps];
            for (int step = 0; step < kGridSteps; ++step) {
                low[step] = offsets[step] < low[step] ? offsets[step] : low[step];
                high[step] = offsets[step] > high[step] ? offsets[step] : high[step];
            }
        }
    }
    const ValueRange range{std::min(std::min(low[0], low[1]), std::min(low[2], low[3])),
                           std::max(std::max(high[0], high[1]), std::max(high[2], high[3]))};
    return subRows[0].tracer.HitsOver(allRows, range, candidates);
}

// Whether every part is a globe centred on the plane of motion y = 0:
// then the rays of frame row y and those of row -y are mirror images,
// operation by operation (SolidTracer's sphere test takes y only in y^2
// and in y times the centre's -0, PointAt's y is lambda y), and so are
// their points' colours but for the chequer's trade
// (GlobePaint::MirrorsAboutEquator): the frame's rows below the camera row
// follow from those above it.
bool MirrorsAboutCameraRow(const SolidObject& object, const GlobePaints& globes) {
    const auto parts = object.Parts();
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (parts[k].shape != SolidShape::kSphere || !globes[k] ||
            !globes[k]->MirrorsAboutEquator()) {
            return false;
        }
    }
    return !parts.empty();
}

// A pixel's 16 rays where each is known to meet the sphere `part`, a
// globe, first, on its patch `unshaded` (HitsOver's kOne and
// UniformUnshadedColour over bounds that hold them): only the depths of
// their points and their brightness steps, a sub-row at a time; with a
// `mirror`, the mirror images' too.
[[gnu::always_inline]] inline void SumShadedRays(const std::array<SubRow, kGridSteps>& subRows,
                                                 int x, int part, const GlobePaint& globe,
                                                 Colour unshaded, PixelRays& rays,
                                                 PixelRays* mirror) {
    const Colour mirrorPatch = GlobePaint::MirroredPaint(unshaded);
    std::array<std::array<double, kGridSteps>, kGridSteps> depths{};
    for (int s = 0; s < kGridSteps; ++s) {
        subRows[s].tracer.SphereDepths(&subRows[s].offsets[x * kGridSteps], part, depths[s]);
    }
    for (const std::array<double, kGridSteps>& subRowDepths : depths) {
        std::array<int, kGridSteps> scales{};
        globe.ScalesOf(subRowDepths, scales);
        GlobePaint::AddScaled(unshaded, scales, rays.sums);
        if (mirror != nullptr) GlobePaint::AddScaled(mirrorPatch, scales, mirror->sums);
    }
    rays.met += kGridRays;
    if (mirror != nullptr) mirror->met += kGridRays;
}

// A pixel's 16 rays where each is known to meet the sphere `part`, a
// globe, first (HitsOver's kOne): their points and colours four at once
// (GlobePaint::AddColoursOf); with a `mirror`, the mirror images' too.
[[gnu::always_inline]] inline void SumPaintedRays(const std::array<SubRow, kGridSteps>& subRows,
                                                  int x, int part, const GlobePaint& globe,
                                                  PixelRays& rays, PixelRays* mirror) {
    for (const SubRow& sub : subRows) {
        std::array<double, kGridSteps> pointI{};
        std::array<double, kGridSteps> pointY{};
        std::array<double, kGridSteps> pointZ{};
        sub.tracer.SpherePoints(&sub.offsets[x * kGridSteps], part, pointI, pointY, pointZ);
        globe.AddColoursOf(pointI, pointY, pointZ, rays.sums,
                           mirror != nullptr ? &mirror->sums : nullptr);
    }
    rays.met += kGridRays;
    if (mirror != nullptr) mirror->met += kGridRays;
}

// A pixel's 16 rays, summed, and with a `mirror` those of the mirror
// images of the rays (the pixel of the mirror row). Where the ranges tell
// that every ray meets one part, that part alone is traced (the first hit
// of every ray, so the same hits), and where the globe's patch is one over
// the bounds of their points (`blockUnshaded`: over the block's, which
// hold the pixel's), only the shading is taken ray by ray (a globe's rays
// four at once, SumShadedRays and SumPaintedRays); else every ray is
// traced among the sub-row's candidate parts.
[[gnu::always_inline]] inline void SumPixel(const std::array<SubRow, kGridSteps>& subRows,
                                            const SolidTracer<double>::RowRange& allRows,
                                            const SolidObject& object, int x,
                                            const GlobePaints& globes,
                                            const std::optional<Colour>& blockUnshaded,
                                            PixelRays& rays, PixelRays* mirror) {
    const auto parts = object.Parts();
    const int count = static_cast<int>(parts.size());
    unsigned candidates = 0;
    const RangeHit all = RaysOver(subRows, allRows, count, x, x, candidates);
    if (all.kind == RangeKind::kNone) return;
    Colour colour;
    Colour mirrored;
    std::optional<Colour> unshaded = blockUnshaded;
    const auto add = [&rays, mirror](Colour seen, Colour mirrorSeen, int rayCount) {
        rays.Add(seen, rayCount);
        if (mirror != nullptr) mirror->Add(mirrorSeen, rayCount);
    };
    if (all.kind == RangeKind::kOne) {
        const SolidPart& part = parts[all.part];
        const GlobePaint* globe = GlobeOf(globes, all.part);
        const bool one = unshaded
                             ? OneShade(*globe, *unshaded, all.low.z, all.high.z, colour, mirrored)
                             : OneColourOver(part, globe, all.face, all.low, all.high, colour,
                                             mirrored, unshaded);
        if (one) {
            add(colour, mirrored, kGridRays);
            return;
        }
    } else {
        unshaded.reset();
    }
    const GlobePaint* globe = all.kind == RangeKind::kOne ? GlobeOf(globes, all.part) : nullptr;
    if (globe != nullptr && subRows[0].tracer.IsSphere(all.part)) {
        if (unshaded) {
            SumShadedRays(subRows, x, all.part, *globe, *unshaded, rays, mirror);
        } else {
            SumPaintedRays(subRows, x, all.part, *globe, rays, mirror);
        }
        return;
    }
    std::array<double, kGridSteps> offsets{};
    std::array<SolidTracer<double>::Hit, kGridSteps> hits;
    for (const SubRow& sub : subRows) {
        unsigned traced = 0;
        if (all.kind == RangeKind::kOne) {
            traced = 1u << all.part;
        } else if (x >= sub.first && x <= sub.last) {
            traced = sub.spans.PartsAt(x, count, kReach);
        }
        if (traced == 0) continue;
        const int met = TraceSubRow(sub, x, traced, offsets, hits);
        for (int k = 0; k < met; ++k) {
            const RestPoint point = sub.tracer.PointAt(offsets[k], hits[k].lambda);
            if (mirror != nullptr) {
                // Mirrored rows: every part is a globe.
                GlobeOf(globes, hits[k].part)->AtAndMirrored(point, colour, mirrored);
                add(colour, mirrored, 1);
                continue;
            }
            rays.Add(unshaded ? ShadedColour(parts[all.part], *unshaded, point)
                              : SurfaceColour(parts[hits[k].part], hits[k].face, point),
                     1);
        }
    }
}

// Pixels are taken kBlock at a time where the ranges tell that all their
// rays meet nothing or one face of one colour: neighbouring pixels mostly
// see the same, and one test then serves them all.
constexpr int kBlock = 4;

// A pixel's rays averaged into its word, rays that missed with the colour
// it has.
void PutAverage(const PixelRays& rays, Raster::Word& pixel) {
    pixel = Raster::ToWord(GridAverage(rays.sums, rays.met, Raster::ToColour(pixel)));
}

// A block of pixels whose rays are all known to meet the globe `part`
// first on its patch `unshaded`, where only the brightness varies over
// the block: each pixel one colour where its rays' depths have one
// brightness step (SphereDepthBounds, four pixels at once), else its rays
// summed by SumShadedRays; into `row` and `mirrorRow` where given.
[[gnu::always_inline]] inline void ShadeBlock(const std::array<SubRow, kGridSteps>& subRows,
                                              const SolidTracer<double>::RowRange& allRows,
                                              int first, int last, int part,
                                              const GlobePaint& globe, Colour unshaded,
                                              Raster::Word* row, Raster::Word* mirrorRow) {
    static_assert(kBlock == GlobePaint::kLanes);
    std::array<double, kBlock> low{};
    std::array<double, kBlock> high{};
    for (int p = 0; p < kBlock; ++p) {
        // Lanes past the block's last pixel repeat it.
        const int x = std::min(first + p, last);
        low[p] = subRows[0].offsets[x * kGridSteps];
        high[p] = low[p];
        for (const SubRow& sub : subRows) {
            for (int step = 0; step < kGridSteps; ++step) {
                const double offset = sub.offsets[x * kGridSteps + step];
                low[p] = offset < low[p] ? offset : low[p];
                high[p] = offset > high[p] ? offset : high[p];
            }
        }
    }
    std::array<double, kBlock> lowZ{};
    std::array<double, kBlock> highZ{};
    subRows[0].tracer.SphereDepthBounds(allRows, part, low, high, lowZ, highZ);
    std::array<int, kBlock> lowScales{};
    std::array<int, kBlock> highScales{};
    globe.ScalesOf(lowZ, lowScales);
    globe.ScalesOf(highZ, highScales);
    const Colour mirrorPatch = GlobePaint::MirroredPaint(unshaded);
    for (int x = first; x <= last; ++x) {
        const int p = x - first;
        if (lowScales[p] == highScales[p]) {
            if (row != nullptr) row[x] = Raster::ToWord(GlobePaint::Scaled(unshaded, lowScales[p]));
            if (mirrorRow != nullptr) {
                mirrorRow[x] = Raster::ToWord(GlobePaint::Scaled(mirrorPatch, lowScales[p]));
            }
            continue;
        }
        PixelRays rays;
        PixelRays mirrorRays;
        SumShadedRays(subRows, x, part, globe, unshaded, rays,
                      mirrorRow != nullptr ? &mirrorRays : nullptr);
        if (row != nullptr) PutAverage(rays, row[x]);
        if (mirrorRow != nullptr) PutAverage(mirrorRays, mirrorRow[x]);
    }
}

// One thread's share of an anti-aliased frame, its tables (about 200 kB)
// on its own stack; blocks of pixels as one where they show one colour,
// else each pixel's 16 rays summed by SumPixel; a traced row's mirror row
// (RowCounter) from the same rays.
RELCAM_VECTOR_KERNEL
void TraceGridRows(Raster& frame, const SolidObject& object, const RenderState& state,
                   RowCounter& rows) {
    const SolidTracer<double> frameTracer(object, state);
    std::array<SubRow, kGridSteps> subRows{SubRow(frameTracer), SubRow(frameTracer),
                                           SubRow(frameTracer), SubRow(frameTracer)};
    const auto parts = object.Parts();
    const int count = static_cast<int>(parts.size());
    // The plane points X of the grid's columns, kGridSteps a pixel.
    std::array<double, kFrameWidth * kGridSteps> apparentX{};
    for (int x = 0; x < kFrameWidth; ++x) {
        for (int columnStep = 0; columnStep < kGridSteps; ++columnStep) {
            apparentX[x * kGridSteps + columnStep] = kCameraColumn - (x + GridOffset(columnStep));
        }
    }
    const GlobePaints globes = GlobePaintsOf(object);
    SolidTracer<double>::RowRange allRows;
    for (RowCounter::Row traced; rows.Next(traced);) {
        const int j = traced.traced;
        ColumnSpan touched;
        for (int rowStep = 0; rowStep < kGridSteps; ++rowStep) {
            SubRow& sub = subRows[rowStep];
            sub.tracer.SetRow(j - kCameraRow + GridOffset(rowStep));
            sub.spans.Compute(sub.tracer, object);
            const SolidTracer<double>::RowRange subRange = sub.tracer.Rows();
            if (rowStep == 0) {
                allRows = subRange;
            } else {
                allRows.Join(subRange);
            }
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
            sub.tracer.Offsets(&apparentX[sub.first * kGridSteps],
                               &sub.offsets[sub.first * kGridSteps],
                               (sub.last - sub.first + 1) * kGridSteps);
        }
        Raster::Word* row = traced.own ? frame.Row(j) : nullptr;
        Raster::Word* mirrorRow =
            traced.mirror != RowCounter::kNoRow ? frame.Row(traced.mirror) : nullptr;
        PixelRays rays;
        PixelRays mirrorRays;
        for (int x = touched.first; x <= touched.last; x += kBlock) {
            const int last = std::min(x + kBlock - 1, touched.last);
            unsigned candidates = 0;
            const RangeHit block = RaysOver(subRows, allRows, count, x, last, candidates);
            if (block.kind == RangeKind::kNone) continue;
            Colour colour;
            Colour mirrored;
            std::optional<Colour> unshaded;
            if (block.kind == RangeKind::kOne &&
                OneColourOver(parts[block.part], GlobeOf(globes, block.part), block.face, block.low,
                              block.high, colour, mirrored, unshaded)) {
                if (row != nullptr) std::fill(row + x, row + last + 1, Raster::ToWord(colour));
                if (mirrorRow != nullptr) {
                    std::fill(mirrorRow + x, mirrorRow + last + 1, Raster::ToWord(mirrored));
                }
                continue;
            }
            const GlobePaint* globe =
                block.kind == RangeKind::kOne ? GlobeOf(globes, block.part) : nullptr;
            if (globe != nullptr && unshaded && frameTracer.IsSphere(block.part)) {
                ShadeBlock(subRows, allRows, x, last, block.part, *globe, *unshaded, row,
                           mirrorRow);
                continue;
            }
            for (int pixel = x; pixel <= last; ++pixel) {
                rays = {};
                mirrorRays = {};
                SumPixel(subRows, allRows, object, pixel, globes, unshaded, rays,
                         mirrorRow != nullptr ? &mirrorRays : nullptr);
                if (rays.met == 0) continue;
                if (row != nullptr) PutAverage(rays, row[pixel]);
                if (mirrorRow != nullptr) PutAverage(mirrorRays, mirrorRow[pixel]);
            }
        }
    }
}

}  // namespace

RowBand PainterBand(int painter, int painters) {
    // Distances from the camera row in equal steps (rounded down).
    const auto limit = [painters](int inner) { return inner * kCameraRow / painters; };
    const int inner = painters - 1 - painter;
    RowBand band;
    band.mirrored = true;
    band.first = kCameraRow + limit(inner);
    band.last = std::min(kCameraRow + limit(inner + 1) - 1, kLastObjectRow);
    return band;
}

std::array<RowBand, 2> RowRunsOf(const RowBand& band) {
    const RowBand own{std::max(band.first, kFirstObjectRow), std::min(band.last, kLastObjectRow)};
    RowBand below{1, 0};
    if (band.mirrored) {
        below = {std::max(2 * kCameraRow - band.last, kFirstObjectRow),
                 std::min(2 * kCameraRow - band.first, own.first - 1)};
    }
    return {below, own};
}

SolidFrameOutcome RenderSolidFrame(Raster& frame, const SolidObject& object,
                                   const RenderState& state, RowPool* pool, RowBand band) {
    if (state.cameraDistance < MinimumCameraDistance(object))
        return SolidFrameOutcome::kCameraTooClose;
    const bool area = state.sampling == Sampling::kArea;
    RowCounter rows(band, area && MirrorsAboutCameraRow(object, GlobePaintsOf(object)));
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
