#pragma once

#include "imaging/Geometry.h"
#include "imaging/RenderState.h"

// The lab's spacetime diagram of the object plane's row level with the
// camera (row offset y = 0), for the instant a frame shows.
//
// Units as in ApparentPositionModel.h: positions X in pixels along the
// path (0 at the camera's foot point, growing against the motion, frame
// column 1150 - X), lab times in pixels of light travel (c = 1).
//
// In it lie three kinds of line:
//   world lines   column index i at lab time t':
//                   X = i/gamma - t'*beta  (camera and contraction views)
//                   X = i - t'*beta        (light-travel view: no contraction)
//   the past light cone of the camera at its time t (X = 0, height d):
//                   t' = t - sqrt(X^2 + d^2), a hyperbola, a V for d = 0
//   the line of simultaneity t' = t.
// Where a world line meets the cone is the event whose light reaches the
// camera at t: what the camera sees. Where it meets the simultaneity line
// is where a measurement at lab time t finds that column. Both crossings
// come from ApparentPositionModel, the functions the frames are drawn with,
// so column index i lands on frame column 1150 - round(X) of either
// crossing exactly as the renderer puts it there.
namespace relcam {

// An event on the camera's row.
struct LabEvent {
    double position = 0.0;  // X, pixels
    double time = 0.0;      // lab time, pixels of light travel
};

class CameraRowSpacetime {
  public:
    // The leading and trailing columns of a picture (column indices 1 and
    // 410): the ends whose positions a run's measurements follow.
    static constexpr int kLeadingColumn = 1;
    static constexpr int kTrailingColumn = geometry::kObjectWidth;
    // Their rest distance, in the object's own pixels.
    static constexpr int kRestDistance = kTrailingColumn - kLeadingColumn;

    // `state` gives speed, gamma, distance, camera time and view; its
    // sampling plays no part.
    explicit CameraRowSpacetime(const RenderState& state) : state_(state) {}

    const RenderState& State() const { return state_; }

    // The position of column index i's world line at lab time t' (see
    // above; contracted except in the light-travel view).
    double WorldLinePosition(double columnIndex, double labTime) const;
    // The column index whose world line passes through `event` (real; it
    // lies on the object for 1/2 <= i <= 410 1/2).
    double ColumnIndexThrough(LabEvent event) const;
    // The lab time of the camera's past light cone at position X:
    // t - sqrt(X^2 + d^2).
    double ConeTime(double position) const;
    // The lab time of the line of simultaneity: the camera time t.
    double SimultaneityTime() const { return state_.cameraTime; }

    // Column index i's world line on the cone: X = ApparentPosition(i, 0)
    // with the view's world lines (the contraction view's are the
    // camera's), time t - sqrt(X^2 + d^2).
    LabEvent Seen(int columnIndex) const;
    // Column index i's world line on the simultaneity line:
    // X = LabPosition(i, t), time t.
    LabEvent Measured(int columnIndex) const;
    // What the frame of the state's view shows of column index i on the
    // camera's row: Measured in the contraction view, Seen otherwise.
    LabEvent Shown(int columnIndex) const;

    // The frame column a lab position lands on: 1150 - round(X), halves to
    // even, as the renderer places a column.
    static long FrameColumn(double position);

  private:
    RenderState state_;
};

}  // namespace relcam
