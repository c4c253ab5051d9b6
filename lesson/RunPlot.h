#pragma once

#include <array>
#include <span>
#include <vector>

#include "imaging/ViewKind.h"
#include "lesson/MeasurementTable.h"

namespace relcam {

// A whole run on the camera's row as curves against the camera time, for
// each of the three views: the apparent length of the picture (columns 1
// to 410) and the apparent X of its leading and trailing columns, with the
// lengths a class compares them with. The rows are MeasurementTable's, so
// the curves are the table's numbers and the frames' extents.
class RunPlot {
  public:
    // The run of `shifts` (a run's, in order) at `speedRatio` with the
    // camera at `cameraDistance`. Allocates only here.
    void Update(double speedRatio, int cameraDistance, std::span<const int> shifts);

    const std::vector<MeasurementRow>& Rows(ViewKind view) const;
    double SpeedRatio() const { return speedRatio_; }
    int CameraDistance() const { return cameraDistance_; }

    // Pixels: the rest length of columns 1 to 410 (409), the contracted
    // length 409/gamma a measurement at one lab time gives, and for a
    // camera on the path (d = 0) the camera view's lengths while the whole
    // object approaches, 409 sqrt((1+beta)/(1-beta)), and recedes,
    // 409 sqrt((1-beta)/(1+beta)). Those two hold only for d = 0 (and only
    // while no column is abreast); LimitsHold says so.
    double RestLength() const;
    double ContractedLength() const;
    double ApproachLength() const;
    double RecedeLength() const;
    bool LimitsHold() const { return cameraDistance_ == 0; }

    // The camera times of the run's first and last frames, and the range
    // of every curve and line, for the axes.
    double FirstTime() const;
    double LastTime() const;
    double Lowest() const { return lowest_; }
    double Highest() const { return highest_; }

    // The run's shift whose camera time lies nearest to `cameraTime`.
    int ShiftNearest(double cameraTime) const;

  private:
    double speedRatio_ = 0.0;
    int cameraDistance_ = 0;
    std::array<std::vector<MeasurementRow>, kViewKinds.size()> rows_;
    double lowest_ = 0.0;
    double highest_ = 0.0;
};

}  // namespace relcam
