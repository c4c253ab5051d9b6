/*
 * Samples the camera's row of a rendered solid and turns the hits into pixel counts, exact
 * boundaries and a choice of instants. RowImage finds the first and last column whose ray meets
 * the solid, and Choose runs it over the shifts to pick one for each phase. Segments scans
 * continuous columns far beyond the frame and bisects every change it notices; ExactWidths and
 * ExactGlobe build on its stretches, while Widths and MeasuredGlobe read the same quantities from
 * whole columns inside the frame. No result is kept between calls: each traces afresh from the
 * object and state it is given.
 */
#include "export/RotationInstants.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include "imaging/ApparentPositionModel.h"
#include "imaging/Geometry.h"
#include "simulation/Controls.h"
#include "solid/SolidRenderer.h"
#include "solid/SolidTracer.h"

namespace relcam {

namespace {

using namespace geometry;

constexpr int kLastColumn = kFrameWidth - 1;
constexpr double kCameraRowOffset = 0.0;
// A picture shows the solid when at least this many columns of the camera's
// row show it, as on the flat worksheet.
constexpr int kLeastShownColumns = WorksheetInstants::kLeastShownColumns;

// A phase's shifts and the picture's image at each.
struct Candidate {
    int shift = 0;
    SolidRowImage upper;
    SolidRowImage lower;
};

bool InPhase(PassPhase phase, const SolidRowImage& image) {
    switch (phase) {
        case PassPhase::kApproaching:
            return image.last < kCameraColumn;
        case PassPhase::kAbreast:
            return image.first <= kCameraColumn && kCameraColumn <= image.last;
        case PassPhase::kReceding:
            break;
    }
    return image.first > kCameraColumn;
}

// What the ray through continuous column x of the camera's row meets.
struct Seen {
    bool met = false;
    int part = -1;
    SolidFace face = SolidFace::kFront;
};

Seen SeenAt(const SolidObject& object, const RenderState& state, double x) {
    const std::optional<SolidHit> hit = SolidHitAt(object, state, x, kCameraRow);
    if (!hit) return {};
    return {true, hit->part, hit->face};
}

// Two misses are the same whatever their part and face say, since those fields mean nothing
// without a hit.
bool SameSight(const Seen& a, const Seen& b) {
    return a.met == b.met && (!a.met || (a.part == b.part && a.face == b.face));
}

// Bisects [from, to] until the point where some test turns from true (at
// from) to false (at to) is known to kBoundaryPrecision.
constexpr double kBoundaryPrecision = 1e-9;

// Needs from <= to and does not check the test at either end. A bracket of 0.25 column takes 28
// halvings, as 0.25 / 2^28 is about 9.3e-10. Doubles of several thousand lie about 1e-12 apart, so
// the loop can reach 1e-9; a precision finer than that spacing could keep it from ending.
template <typename Test>
double Bisect(double from, double to, const Test& holds) {
    while (to - from > kBoundaryPrecision) {
        const double middle = (from + to) / 2;
        (holds(middle) ? from : to) = middle;
    }
    return (from + to) / 2;
}

std::optional<SolidHit> GlobeFrontAt(const SolidObject& object, const RenderState& state,
                                     double x) {
    std::optional<SolidHit> hit = SolidHitAt(object, state, x, kCameraRow);
    const SolidPart& globe = object.Parts().front();
    // The plane i = centre.i cuts the sphere in a full circle. Without the test on z the half of
    // that circle turned away from the camera at rest would count as the meridian too.
    if (!hit || hit->part != 0 || hit->point.z <= globe.Centre().z) return std::nullopt;
    return hit;
}

// The member of a FaceWidths or ExactFaceWidths that counts `face`;
// nothing for the faces the sheet does not measure.
template <typename Widths>
auto FaceSlot(Widths& widths, SolidFace face) -> decltype(&widths.front) {
    // The return type follows the struct: int* for FaceWidths, ExactWidth* for ExactFaceWidths.
    // Callers must test for null.
    switch (face) {
        case SolidFace::kLeading:
            return &widths.leading;
        case SolidFace::kFront:
            return &widths.front;
        case SolidFace::kTrailing:
            return &widths.trailing;
        case SolidFace::kTop:
        case SolidFace::kBottom:
        case SolidFace::kBack:
        case SolidFace::kCurved:
            break;
    }
    return nullptr;
}

PassInstant InstantAt(int shift, double speedRatio, int cameraDistance) {
    PassInstant instant;
    instant.shift = shift;
    instant.cameraTime =
        CameraTimeForShift(shift, speedRatio, LorentzFactor(speedRatio), cameraDistance);
    return instant;
}

}  // namespace

bool SolidRowImage::Whole() const {
    return !Empty() && first > 0 && last < kLastColumn;
}

int SolidRowImage::Columns() const {
    return Empty() ? 0 : last - first + 1;
}

// Columns 1140..1161 give 2301 - 2300 = 1, a middle half a column to the right. The result means
// nothing for an empty image; Choose compares it only among whole ones.
int SolidRowImage::CentreOffsetTwice() const {
    return first + last - 2 * kCameraColumn;
}

// The tracer's columns of each part's box bound the scan; within them each
// pixel centre's ray is traced as RenderSolidFrame traces it.
SolidRowImage RotationInstants::RowImage(const SolidObject& object, const RenderState& state) {
    SolidRowImage image;
    if (state.cameraDistance < MinimumCameraDistance(object)) return image;
    SolidTracer<double> tracer(object, state);
    tracer.SetRow(kCameraRowOffset);
    // from stays above to until some part yields a span, so the tracing loop does not run when no
    // part reaches the row.
    int from = kFrameWidth;
    int to = -1;
    for (const SolidPart& part : object.Parts()) {
        const ColumnSpan span = tracer.Columns(part.low, part.high);
        if (span.first > span.last) continue;
        from = std::min(from, span.first);
        to = std::max(to, span.last);
    }
    SolidTracer<double>::Hit hit;
    for (int x = from; x <= to; ++x) {
        const double offset = tracer.Offset(static_cast<double>(kCameraColumn - x));
        if (!tracer.FirstHit(offset, SolidTracer<double>::kAllParts, hit)) continue;
        // Empty() holds only until last is set below, so first keeps the leftmost hit. Gaps
        // between parts stay inside first..last and count in Columns().
        if (image.Empty()) image.first = x;
        image.last = x;
    }
    return image;
}

// Adds up the hits of each face over all boxes, so several posts give one sum. Columns outside the
// frame are not traced; ExactWidths covers those.
FaceWidths RotationInstants::Widths(const SolidObject& object, const RenderState& state) {
    FaceWidths widths;
    for (int x = 0; x < kFrameWidth; ++x) {
        const std::optional<SolidHit> hit = SolidHitAt(object, state, x, kCameraRow);
        if (!hit || object.Parts()[static_cast<std::size_t>(hit->part)].shape != SolidShape::kBox)
            continue;
        if (int* width = FaceSlot(widths, hit->face)) ++*width;
    }
    return widths;
}

bool RowSegment::Cut() const {
    // Pixel centres lie at whole columns, so the frame reaches half a column beyond its first and
    // last centre. A stretch that ends exactly there is not cut.
    constexpr double kFrameStart = -0.5;
    constexpr double kFrameEnd = kLastColumn + 0.5;
    return from < kFrameStart || to > kFrameEnd;
}

std::vector<RowSegment> RotationInstants::Segments(const SolidObject& object,
                                                   const RenderState& state) {
    std::vector<RowSegment> segments;
    const double start = -kScanMargin;
    const int steps = static_cast<int>((kLastColumn + 2 * kScanMargin) / kScanStep);
    double previousX = start;
    Seen previous = SeenAt(object, state, start);
    double segmentStart = start;
    for (int step = 1; step <= steps; ++step) {
        // Computed from the step's number rather than by repeated addition. With a step of 0.25
        // every sample is an exact double, and each fourth one is a pixel centre: step 24000 is
        // column 0.
        const double x = start + step * kScanStep;
        const Seen seen = SeenAt(object, state, x);
        if (SameSight(seen, previous)) {
            previousX = x;
            continue;
        }
        // previousX still shows the old sight and x the new one, which is the bracket Bisect
        // needs. A third sight squeezed in between gets no stretch of its own.
        const double boundary = Bisect(previousX, x, [&](double at) {
            return SameSight(SeenAt(object, state, at), previous);
        });
        if (previous.met) {
            segments.push_back({previous.part, previous.face, segmentStart, boundary});
        }
        segmentStart = boundary;
        previous = seen;
        previousX = x;
    }
    // A stretch still open at the last sample is closed there, so its width counts only up to the
    // scan's end.
    if (previous.met) {
        segments.push_back({previous.part, previous.face, segmentStart, previousX});
    }
    return segments;
}

ExactFaceWidths RotationInstants::ExactWidths(const SolidObject& object, const RenderState& state) {
    ExactFaceWidths widths;
    for (const RowSegment& segment : Segments(object, state)) {
        if (object.Parts()[static_cast<std::size_t>(segment.part)].shape != SolidShape::kBox) {
            continue;
        }
        ExactWidth* width = FaceSlot(widths, segment.face);
        if (width == nullptr) continue;
        width->columns += segment.Width();
        // One stretch beyond the frame marks the whole sum of its face as cut, even if the other
        // boxes lie inside.
        width->cut = width->cut || segment.Cut();
    }
    return widths;
}

// Along growing columns the rest coordinate i falls (X = 1150 - x grows
// with i), so on the globe's front i - centre.i turns from positive to
// negative where the meridian is.
GlobeReading RotationInstants::ExactGlobe(const SolidObject& object, const RenderState& state) {
    GlobeReading reading;
    // to below from means no stretch of the globe has been found. The first one sets from and each
    // one moves to, so stretches parted by another part are joined into one outline.
    double from = 0.0;
    double to = -1.0;
    for (const RowSegment& segment : Segments(object, state)) {
        if (segment.part != 0) continue;
        if (to < from) from = segment.from;
        to = segment.to;
        reading.outline.cut = reading.outline.cut || segment.Cut();
    }
    if (to < from) return reading;
    reading.outline.columns = to - from;
    const double centre = object.Parts().front().Centre().i;
    const auto trailingOfMeridian = [&](double x) {
        const std::optional<SolidHit> hit = GlobeFrontAt(object, state, x);
        return hit && hit->point.i > centre;
    };
    // The turn from true to false counts only if the next sample still sees the globe's front;
    // otherwise it would be the globe's edge and not the meridian.
    for (double x = from; x + kScanStep < to; x += kScanStep) {
        if (!trailingOfMeridian(x) || !GlobeFrontAt(object, state, x + kScanStep) ||
            trailingOfMeridian(x + kScanStep)) {
            continue;
        }
        // An outline 1100..1200 with the meridian at 1175 gives 1175 - 1150 = 25, and 2 * 25 / 100
        // = 0.5 stands for 30 degrees.
        reading.meridianOffset = Bisect(x, x + kScanStep, trailingOfMeridian) - (from + to) / 2;
        break;
    }
    return reading;
}

GlobeReading RotationInstants::MeasuredGlobe(const SolidObject& object, const RenderState& state) {
    GlobeReading reading;
    const SolidRowImage image = RowImage(object, state);
    if (image.Empty()) return reading;
    reading.outline = {static_cast<double>(image.Columns()), !image.Whole()};
    const double centre = object.Parts().front().Centre().i;
    std::optional<int> meridian;
    double nearest = std::numeric_limits<double>::infinity();
    for (int x = image.first; x <= image.last; ++x) {
        const std::optional<SolidHit> hit = GlobeFrontAt(object, state, x);
        // A tie keeps the column further left, because an equal distance does not replace the one
        // found.
        if (!hit || std::abs(hit->point.i - centre) >= nearest) continue;
        nearest = std::abs(hit->point.i - centre);
        meridian = x;
    }
    // Divided by 2.0 to keep half columns: an image 1100..1161 has its middle at 1130.5, so a
    // meridian at 1145 reads 14.5.
    if (meridian) reading.meridianOffset = *meridian - (image.first + image.last) / 2.0;
    return reading;
}

RotationInstants::RotationInstants(const SolidObject& object, double speedRatio)
    : object_(object), speedRatio_(speedRatio) {}

std::array<PassInstant, kPassPhases.size()> RotationInstants::Choose(int cameraDistance,
                                                                     ViewKind view) const {
    std::array<PassInstant, kPassPhases.size()> chosen;
    // Every phase starts as absent; one that finds a shift has its entry replaced as a whole
    // below.
    for (PassInstant& instant : chosen) {
        instant.absence = PassInstant::Absence::kNotInRun;
    }
    if (cameraDistance < MinimumCameraDistance(object_)) return chosen;

    std::vector<Candidate> run;
    for (int shift = controls::kShiftMinimum; shift <= controls::kShiftMaximum; ++shift) {
        const RenderState upper = RenderState::ForShift(speedRatio_, cameraDistance, shift, view);
        const SolidRowImage image = RowImage(object_, upper);
        // Tested before the partner picture is traced, which saves that work for shifts that
        // cannot be chosen.
        if (image.Columns() < kLeastShownColumns) continue;
        const RenderState lower = RenderState::ForShift(speedRatio_, cameraDistance, shift,
                                                        WorksheetInstants::Partner(view));
        run.push_back({shift, image, RowImage(object_, lower)});
    }

    for (std::size_t index = 0; index < kPassPhases.size(); ++index) {
        const PassPhase phase = kPassPhases[index];
        const bool abreast = phase == PassPhase::kAbreast;
        // The better of two shifts of the phase, as a key compared
        // lexicographically: abreast the whole image nearer the camera's
        // column; else the whole image, then the partner's whole image,
        // then the more columns shown.
        const auto key = [abreast](const Candidate& candidate) {
            if (abreast) return std::array{-std::abs(candidate.upper.CentreOffsetTwice()), 0, 0};
            const bool whole = candidate.upper.Whole();
            // A whole image with a whole partner, {1, 1, 0}, beats a whole one with a cut partner,
            // {1, 0, 0}. Whole images get 0 for their columns, so their size does not decide and
            // they tie.
            return std::array{whole ? 1 : 0, candidate.lower.Whole() ? 1 : 0,
                              whole ? 0 : candidate.upper.Columns()};
        };
        std::vector<const Candidate*> best;
        for (const Candidate& candidate : run) {
            if (!InPhase(phase, candidate.upper) || (abreast && !candidate.upper.Whole())) continue;
            if (!best.empty() && key(candidate) < key(*best.front())) continue;
            if (!best.empty() && key(*best.front()) < key(candidate)) best.clear();
            best.push_back(&candidate);
        }
        if (best.empty()) continue;
        // best holds the ties in growing shift, as run was filled that way, so the middle entry is
        // the middle shift. Of four ties the second is taken.
        chosen[index] = InstantAt(best[(best.size() - 1) / 2]->shift, speedRatio_, cameraDistance);
    }
    return chosen;
}

}  // namespace relcam
