#include "imaging/FrameReading.h"

#include <algorithm>
#include <cmath>

#include "imaging/ApparentPositionModel.h"
#include "imaging/Geometry.h"

namespace relcam {

namespace {

// Column indices covered by the object: i covers [i - 1/2, i + 1/2].
constexpr double kFirstEdge = 0.5;
constexpr double kLastEdge = geometry::kObjectWidth + 0.5;

double ApparentXAt(FramePoint point) {
    return geometry::kCameraColumn - point.column;
}

double RowOffsetAt(FramePoint point) {
    return point.row - geometry::kCameraRow;
}

bool OnObjectRows(FramePoint point) {
    // Whole rows: the pixel a point lies in (centres at whole numbers).
    const long row = std::lround(point.row);
    return row >= geometry::kFirstObjectRow && row <= geometry::kLastObjectRow;
}

}  // namespace

SeenPoint SeenAt(const RenderState& state, FramePoint point) {
    const long double apparentX = ApparentXAt(point);
    const double y = RowOffsetAt(point);
    SeenPoint seen;
    seen.rowOffset = y;
    const long double index = ColumnIndexAt(apparentX, y, state.cameraTime, state.speedRatio,
                                            state.lorentzFactor, state.cameraDistance, state.view);
    if (OnObjectRows(point) && index >= kFirstEdge && index <= kLastEdge)
        seen.columnIndex = static_cast<double>(index);
    if (state.view == ViewKind::kContraction) {
        seen.emissionTime = state.cameraTime;
    } else {
        const long double d = state.cameraDistance;
        const long double yy = y;
        const long double path = std::sqrt(apparentX * apparentX + yy * yy + d * d);
        seen.emissionTime = static_cast<double>(state.cameraTime - path);
    }
    return seen;
}

RulerReading Measure(const RenderState& state, FramePoint from, FramePoint to) {
    RulerReading reading;
    reading.frameLength = std::hypot(to.column - from.column, to.row - from.row);
    const SeenPoint a = SeenAt(state, from);
    const SeenPoint b = SeenAt(state, to);
    if (!a.columnIndex || !b.columnIndex) return reading;
    reading.restLength = std::hypot(*b.columnIndex - *a.columnIndex, b.rowOffset - a.rowOffset);
    if (*reading.restLength > 0.0) reading.ratio = reading.frameLength / *reading.restLength;
    return reading;
}

double ColumnAbreast(const RenderState& state) {
    // LabPosition solved for i at w = 0.
    const long double travelled = static_cast<long double>(state.cameraTime) * state.speedRatio;
    return static_cast<double>(state.view == ViewKind::kLightTravel
                                   ? travelled
                                   : travelled * static_cast<long double>(state.lorentzFactor));
}

bool PassedCameraInLab(const RenderState& state) {
    return ColumnAbreast(state) > kLastEdge;
}

bool AppearsPastCamera(const RenderState& state) {
    constexpr double kCameraRowOffset = 0.0;
    // ColumnIndexAt grows with X, so the trailing edge lies at X < 0 exactly
    // when the column index seen at the foot point (X = 0) exceeds it.
    return ColumnIndexAt(0.0L, kCameraRowOffset, state.cameraTime, state.speedRatio,
                         state.lorentzFactor, state.cameraDistance, state.view) > kLastEdge;
}

// Column indices 0 and kObjectWidth + 1, one beyond each edge: where the
// object appears stretched, a frame column holds less than one of its
// columns, and the edge itself lies past the edge column's centre.
ApparentColumns ApparentSpan(const RenderState& state) {
    constexpr int kBeforeLeading = 0;
    constexpr double kCameraRowOffset = 0.0;
    const double farthestRow = std::max(geometry::kCameraRow - geometry::kFirstObjectRow,
                                        geometry::kLastObjectRow - geometry::kCameraRow);
    const auto column = [&state](int index, double rowOffset) {
        return geometry::kCameraColumn - ApparentPosition(index, rowOffset, state.cameraTime,
                                                          state.speedRatio, state.lorentzFactor,
                                                          state.cameraDistance, state.view);
    };
    return {column(geometry::kObjectWidth + 1, farthestRow),
            column(kBeforeLeading, kCameraRowOffset)};
}

}  // namespace relcam
