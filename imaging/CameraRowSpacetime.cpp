/*
 * Relates column indices, lab positions and lab times for one stored state. WorldLinePosition and
 * ColumnIndexThrough undo each other, up to rounding. Seen and Measured each pair a position from
 * the shared position model with a time, and Shown picks one of them by view. The methods leave
 * the state unchanged, so call order is free.
 */
#include "imaging/CameraRowSpacetime.h"

#include <cmath>

#include "imaging/ApparentPositionModel.h"

namespace relcam {

namespace {

using Wide = long double;

constexpr double kCameraRowOffset = 0.0;

// The contraction view shows the measurement; its light cone crossings are
// those of the camera view, whose world lines are the same.
ViewKind ConeView(ViewKind view) {
    // Passing the contraction view through would yield positions without light delay, which do not
    // lie on the cone.
    return view == ViewKind::kContraction ? ViewKind::kCamera : view;
}

}  // namespace

double CameraRowSpacetime::WorldLinePosition(double columnIndex, double labTime) const {
    const Wide rest = state_.view == ViewKind::kLightTravel
                          ? static_cast<Wide>(columnIndex)
                          : static_cast<Wide>(columnIndex) / state_.lorentzFactor;
    return static_cast<double>(rest - static_cast<Wide>(labTime) * state_.speedRatio);
}

double CameraRowSpacetime::ColumnIndexThrough(LabEvent event) const {
    const Wide rest = static_cast<Wide>(event.position) +
                      static_cast<Wide>(event.time) * static_cast<Wide>(state_.speedRatio);
    // With speed ratio 0.6 and gamma 1.25, position -20 at time 100 gives rest 40 and index 50;
    // WorldLinePosition(50, 100) returns -20.
    return static_cast<double>(state_.view == ViewKind::kLightTravel
                                   ? rest
                                   : rest * static_cast<Wide>(state_.lorentzFactor));
}

double CameraRowSpacetime::ConeTime(double position) const {
    const Wide x = position;
    const Wide d = state_.cameraDistance;
    return static_cast<double>(static_cast<Wide>(state_.cameraTime) - std::sqrt(x * x + d * d));
}

LabEvent CameraRowSpacetime::Seen(int columnIndex) const {
    LabEvent event;
    event.position =
        ApparentPosition(columnIndex, kCameraRowOffset, state_.cameraTime, state_.speedRatio,
                         state_.lorentzFactor, state_.cameraDistance, ConeView(state_.view));
    // Needs the position set above; deriving the time from it keeps the event on the cone.
    event.time = ConeTime(event.position);
    return event;
}

LabEvent CameraRowSpacetime::Measured(int columnIndex) const {
    LabEvent event;
    event.position = static_cast<double>(LabPosition(
        columnIndex, state_.cameraTime, state_.speedRatio, state_.lorentzFactor, state_.view));
    event.time = state_.cameraTime;
    return event;
}

LabEvent CameraRowSpacetime::Shown(int columnIndex) const {
    return state_.view == ViewKind::kContraction ? Measured(columnIndex) : Seen(columnIndex);
}

long CameraRowSpacetime::FrameColumn(double position) {
    // Not clamped to the frame. Ties go to even: 2.5 gives 1148, 3.5 gives 1146.
    return geometry::kCameraColumn - RoundHalfEven(position);
}

}  // namespace relcam
