/*
 * Finds, by tracing single rows of rays, at which shifts a solid's picture best shows it before,
 * at and past the camera's column, and measures how wide its box faces appear. Choose runs through
 * the shifts once, keeps the row images that show enough of the solid, and then ranks that one
 * list separately for each phase. RowImage gives only the outer extent, which is enough to choose
 * by; Widths tells the faces apart and plays no part in the choice.
 */
#include "export/RotationInstants.h"

#include <algorithm>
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

// Compares the image's edges with the camera's column, so a non-empty image is in exactly one
// phase. An empty one (0..-1) would pass as approaching; Choose drops those before it asks.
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

PassInstant InstantAt(int shift, double speedRatio) {
    PassInstant instant;
    instant.shift = shift;
    instant.cameraTime = CameraTimeForShift(shift, speedRatio, LorentzFactor(speedRatio));
    return instant;
}

}  // namespace

bool SolidRowImage::Whole() const {
    // Touching column 0 or the last column counts as cut off, since more of the solid may lie
    // outside.
    return !Empty() && first > 0 && last < kLastColumn;
}

int SolidRowImage::Columns() const {
    return Empty() ? 0 : last - first + 1;
}

int SolidRowImage::CentreOffsetTwice() const {
    // Columns 1100..1199 about camera column 1150 give 2299 - 2300 = -1, which is half a column to
    // the left.
    return first + last - 2 * kCameraColumn;
}

// The tracer's columns of each part's box bound the scan; within them each
// pixel centre's ray is traced as RenderSolidFrame traces it.
SolidRowImage RotationInstants::RowImage(const SolidObject& object, const RenderState& state) {
    SolidRowImage image;
    // Too close a camera yields the empty image, and nothing is traced.
    if (state.cameraDistance < MinimumCameraDistance(object)) return image;
    SolidTracer<double> tracer(object, state);
    tracer.SetRow(kCameraRowOffset);
    // An inverted range, so that without a visible part the scan below doesn't run at all.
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
        // The first hit fixes the left edge and each hit moves the right edge; gaps between parts
        // stay inside first..last.
        if (image.Empty()) image.first = x;
        image.last = x;
    }
    return image;
}

FaceWidths RotationInstants::Widths(const SolidObject& object, const RenderState& state) {
    FaceWidths widths;
    for (int x = 0; x < kFrameWidth; ++x) {
        const std::optional<SolidHit> hit = SolidHitAt(object, state, x, kCameraRow);
        // Columns whose ray meets the background or a part that isn't a box count for no face.
        if (!hit || object.Parts()[static_cast<std::size_t>(hit->part)].shape != SolidShape::kBox)
            continue;
        switch (hit->face) {
            case SolidFace::kLeading:
                ++widths.leading;
                break;
            case SolidFace::kFront:
                ++widths.front;
                break;
            case SolidFace::kTrailing:
                ++widths.trailing;
                break;
            case SolidFace::kTop:
            case SolidFace::kBottom:
            case SolidFace::kBack:
            case SolidFace::kCurved:
                break;
        }
    }
    return widths;
}

RotationInstants::RotationInstants(const SolidObject& object, double speedRatio)
    : object_(object), speedRatio_(speedRatio) {}

std::array<PassInstant, kPassPhases.size()> RotationInstants::Choose(int cameraDistance,
                                                                     ViewKind view) const {
    std::array<PassInstant, kPassPhases.size()> chosen;
    // Each phase starts as absent; only a phase that finds a shift is overwritten.
    for (PassInstant& instant : chosen) {
        instant.absence = PassInstant::Absence::kNotInRun;
    }
    if (cameraDistance < MinimumCameraDistance(object_)) return chosen;

    std::vector<Candidate> run;
    for (int shift = controls::kShiftMinimum; shift <= controls::kShiftMaximum; ++shift) {
        const RenderState upper = RenderState::ForShift(speedRatio_, cameraDistance, shift, view);
        const SolidRowImage image = RowImage(object_, upper);
        if (image.Columns() < kLeastShownColumns) continue;
        const RenderState lower = RenderState::ForShift(speedRatio_, cameraDistance, shift,
                                                        WorksheetInstants::Partner(view));
        // The partner's row is traced only for shifts that qualify. The list stays in ascending
        // order of shift, which the choice of the middle one below relies on.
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
            // Negated so that the nearer image has the greater key: offsets -1 and 3 give -1 and
            // -3.
            if (abreast) return std::array{-std::abs(candidate.upper.CentreOffsetTwice()), 0, 0};
            const bool whole = candidate.upper.Whole();
            // So {1, 1, 0} beats {1, 0, 0}, which beats {0, 0, 90}. Whole images get 0 for their
            // columns, so that they tie and the middle one is taken.
            return std::array{whole ? 1 : 0, candidate.lower.Whole() ? 1 : 0,
                              whole ? 0 : candidate.upper.Columns()};
        };
        std::vector<const Candidate*> best;
        for (const Candidate& candidate : run) {
            if (!InPhase(phase, candidate.upper) || (abreast && !candidate.upper.Whole())) continue;
            if (!best.empty() && key(candidate) < key(*best.front())) continue;
            // A strictly better key discards the earlier ties; an equal one joins them.
            if (!best.empty() && key(*best.front()) < key(candidate)) best.clear();
            best.push_back(&candidate);
        }
        if (best.empty()) continue;
        // The middle of the ties, or the lower of the two middle ones: index 2 of 5, index 1 of 4.
        chosen[index] = InstantAt(best[(best.size() - 1) / 2]->shift, speedRatio_);
    }
    return chosen;
}

}  // namespace relcam
