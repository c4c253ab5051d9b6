#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "lesson/LessonModel.h"
#include "lesson/RunPlot.h"
#include "web/BindingName.h"

namespace relcam {

// Positions in the page's copy of the run plot (WebRunPlot), by the names
// of kRunPlotFieldNames: the number of frames, the reference lengths, 1
// where the camera-on-the-path lengths hold, the curves' range and the
// camera times of the first and last frame; from kRows on, for each view
// in kViewKinds' order, each frame's camera time, length, leading X and
// trailing X in turn.
enum class RunPlotField {
    kFrames,
    kRestLength,
    kContractedLength,
    kApproachLength,
    kRecedeLength,
    kLimitsHold,
    kLowest,
    kHighest,
    kFirstTime,
    kLastTime,
    kRows,
    kCount
};

inline constexpr std::array<BindingName<RunPlotField>,
                            static_cast<std::size_t>(RunPlotField::kCount)>
    kRunPlotFieldNames{{
        {RunPlotField::kFrames, "frames"},
        {RunPlotField::kRestLength, "restLength"},
        {RunPlotField::kContractedLength, "contractedLength"},
        {RunPlotField::kApproachLength, "approachLength"},
        {RunPlotField::kRecedeLength, "recedeLength"},
        {RunPlotField::kLimitsHold, "limitsHold"},
        {RunPlotField::kLowest, "lowest"},
        {RunPlotField::kHighest, "highest"},
        {RunPlotField::kFirstTime, "firstTime"},
        {RunPlotField::kLastTime, "lastTime"},
        {RunPlotField::kRows, "rows"},
    }};
static_assert(ListsEnumeratorsInOrder(kRunPlotFieldNames));

// The page's view of the run plot: the lesson model's RunPlot of the run
// set (speed, distance, step width) as numbers the page draws.
class WebRunPlot {
  public:
    // Values per frame and view: camera time, length, leading X, trailing X.
    static constexpr std::size_t kValuesPerRow = 4;

    // The plot of the run `model` is set to, filled into the values; they
    // are computed again only when that run changed.
    const double* Update(const LessonModel& model);
    const RunPlot& Plot() const { return plot_; }

  private:
    RunPlot plot_;
    std::vector<double> values_;
    // The run the values belong to: speed, distance, step width.
    double speedRatio_ = -1.0;
    int cameraDistance_ = -1;
    int stepWidth_ = -1;
};

}  // namespace relcam
