/*
 * Works out the points and the time range for drawing one instant's spacetime diagram. Update
 * first fixes the time range from the cone's depth, then samples the cone, cuts both world lines
 * at that range and fills the seen interval between their crossings. ColumnAt and ShiftNearest
 * answer from the stored state, so they follow the last Update.
 */
#include "lesson/SpacetimeDiagram.h"

#include <algorithm>
#include <cmath>

#include "imaging/Geometry.h"
#include "simulation/Controls.h"

namespace relcam {

namespace {

constexpr double kObjectStart = 0.5;
constexpr double kObjectEnd = geometry::kObjectWidth + 0.5;

// Two points carry the whole world line, as uniform motion makes it straight.
SpacetimeDiagram::Edge EdgeOf(const CameraRowSpacetime& spacetime, int columnIndex, double earliest,
                              double latest) {
    SpacetimeDiagram::Edge edge;
    edge.columnIndex = columnIndex;
    edge.early = {spacetime.WorldLinePosition(columnIndex, earliest), earliest};
    edge.late = {spacetime.WorldLinePosition(columnIndex, latest), latest};
    edge.seen = spacetime.Seen(columnIndex);
    edge.measured = spacetime.Measured(columnIndex);
    return edge;
}

}  // namespace

double SpacetimeDiagram::LeftPosition() {
    return geometry::kCameraColumn;
}

double SpacetimeDiagram::RightPosition() {
    return geometry::kCameraColumn - geometry::kFrameWidth;
}

void SpacetimeDiagram::Update(const RenderState& state) {
    state_ = state;
    const CameraRowSpacetime spacetime(state);
    // The cone's lowest point over the frame lies at its far edge, the
    // larger of |X| at the two ends.
    const double farthest = std::max(std::abs(LeftPosition()), std::abs(RightPosition()));
    const double instant = spacetime.SimultaneityTime();
    const double depth = instant - spacetime.ConeTime(farthest);
    // With a depth of 1000 the range runs from 1060 before the instant to 60 after it.
    earliest_ = instant - depth * (1.0 + kTimeMargin);
    latest_ = instant + depth * kTimeMargin;
    // Negative, as X falls from left to right: (-350 - 1150) / 120 = -12.5. The divisor counts the
    // gaps, one fewer than the points, so the last point lands on the right edge.
    const double step = (RightPosition() - LeftPosition()) / (kConePoints - 1);
    for (int index = 0; index < kConePoints; ++index) {
        const double position = LeftPosition() + step * index;
        cone_[static_cast<std::size_t>(index)] = {position, spacetime.ConeTime(position)};
    }
    leading_ = EdgeOf(spacetime, CameraRowSpacetime::kLeadingColumn, earliest_, latest_);
    trailing_ = EdgeOf(spacetime, CameraRowSpacetime::kTrailingColumn, earliest_, latest_);
    const double from = trailing_.seen.position;
    const double span = leading_.seen.position - from;
    for (int index = 0; index < kIntervalPoints; ++index) {
        const double position = from + span * index / (kIntervalPoints - 1);
        seenInterval_[static_cast<std::size_t>(index)] = {position, spacetime.ConeTime(position)};
    }
    // The ends exactly as crossed.
    seenInterval_.front() = trailing_.seen;
    seenInterval_.back() = leading_.seen;
}

std::optional<double> SpacetimeDiagram::ColumnAt(LabEvent event) const {
    const double index = CameraRowSpacetime(state_).ColumnIndexThrough(event);
    if (index < kObjectStart || index > kObjectEnd) return std::nullopt;
    return index;
}

int SpacetimeDiagram::ShiftNearest(double labTime) const {
    // At 0.6 c, where gamma is 1.25, a time of 100 gives shift 75. Clamping before rounding keeps
    // the value within what the integer can hold.
    const double shift = labTime * state_.speedRatio * state_.lorentzFactor;
    return static_cast<int>(std::lround(
        std::clamp(shift, double{controls::kShiftMinimum}, double{controls::kShiftMaximum})));
}

}  // namespace relcam
