#pragma once

#include <array>
#include <optional>

#include "imaging/CameraRowSpacetime.h"
#include "imaging/RenderState.h"

namespace relcam {

// What the spacetime diagram of the camera's row shows for the frame on
// show (CameraRowSpacetime): the view's world tube between the picture's
// leading and trailing columns, the camera's past light cone of the
// instant, the line of simultaneity, and the crossings, all in lab
// coordinates (X in pixels, t in pixels of light travel). A surface draws
// X along the frame's columns (column 1150 - X, so the diagram lines up
// with the frame above it) and t upwards; the window and the page draw the
// same numbers. Allocates nothing.
class SpacetimeDiagram {
  public:
    // The cone is drawn through this many points, one every 12.5 frame
    // columns from column 0 to 1500; column 1150 (X = 0, the cone's tip
    // at d = 0) is one of them.
    static constexpr int kConePoints = 121;
    // Lab time above the instant and below the cone's lowest point, as a
    // share of the time the cone spans over the frame.
    static constexpr double kTimeMargin = 0.06;
    // The seen interval, the cone between the two ends' crossings, is
    // drawn through this many points.
    static constexpr int kIntervalPoints = 41;

    // One end of the object: its world line over the time shown and where
    // it crosses the cone and the simultaneity line.
    struct Edge {
        int columnIndex = 0;
        LabEvent early;  // at Earliest()
        LabEvent late;   // at Latest()
        LabEvent seen;
        LabEvent measured;
    };

    // Everything for `state`'s instant and view.
    void Update(const RenderState& state);

    const RenderState& State() const { return state_; }
    // The lab times shown, earliest at the bottom.
    double Earliest() const { return earliest_; }
    double Latest() const { return latest_; }
    // X at the frame's left and right edges (columns 0 and 1500).
    static double LeftPosition();
    static double RightPosition();

    const std::array<LabEvent, kConePoints>& Cone() const { return cone_; }
    // The cone from the trailing end's crossing to the leading end's.
    const std::array<LabEvent, kIntervalPoints>& SeenInterval() const { return seenInterval_; }
    const Edge& Leading() const { return leading_; }
    const Edge& Trailing() const { return trailing_; }

    // The column index whose world line passes through `event`, where it
    // lies on the object (1/2 .. 410 1/2).
    std::optional<double> ColumnAt(LabEvent event) const;
    // The shift of a run whose camera time lies nearest to `labTime`
    // (shift = t * beta * gamma), within the manual shift's range.
    int ShiftNearest(double labTime) const;

  private:
    RenderState state_;
    double earliest_ = 0.0;
    double latest_ = 0.0;
    std::array<LabEvent, kConePoints> cone_{};
    std::array<LabEvent, kIntervalPoints> seenInterval_{};
    Edge leading_;
    Edge trailing_;
};

}  // namespace relcam
