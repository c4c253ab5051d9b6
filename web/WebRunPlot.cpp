/*
 * Flattens the lesson model's run plot into one array of doubles: the single values first, then
 * four numbers for each frame of each view. The run's speed, distance and step width serve as the
 * cache key, and an unchanged key returns the array as it stands. A changed run may reallocate the
 * array, so the pointer must be taken anew from each Update.
 */
#include "web/WebRunPlot.h"

#include "export/RunShifts.h"

namespace relcam {

const double* WebRunPlot::Update(const LessonModel& model) {
    const SimulationSettings& settings = model.Settings();
    if (settings.speedRatio == speedRatio_ && settings.cameraDistance == cameraDistance_ &&
        settings.stepWidth == stepWidth_) {
        return values_.data();
    }
    speedRatio_ = settings.speedRatio;
    cameraDistance_ = settings.cameraDistance;
    stepWidth_ = settings.stepWidth;
    const std::vector<int> shifts = RunShifts::ForStepWidth(stepWidth_);
    plot_.Update(speedRatio_, cameraDistance_, shifts);
    const std::size_t rowsAt = static_cast<std::size_t>(RunPlotField::kRows);
    // With F frames, value k of frame f in view v lies at rowsAt + 4 * (v * F + f) + k. For 20
    // frames, view 1, frame 3, the length (k = 1) is at 10 + 4 * 23 + 1 = 103.
    values_.assign(rowsAt + kViewKinds.size() * shifts.size() * kValuesPerRow, 0.0);
    const auto set = [this](RunPlotField field, double value) {
        values_[static_cast<std::size_t>(field)] = value;
    };
    set(RunPlotField::kFrames, static_cast<double>(shifts.size()));
    set(RunPlotField::kRestLength, plot_.RestLength());
    set(RunPlotField::kContractedLength, plot_.ContractedLength());
    set(RunPlotField::kApproachLength, plot_.ApproachLength());
    set(RunPlotField::kRecedeLength, plot_.RecedeLength());
    set(RunPlotField::kLimitsHold, plot_.LimitsHold() ? 1.0 : 0.0);
    set(RunPlotField::kLowest, plot_.Lowest());
    set(RunPlotField::kHighest, plot_.Highest());
    set(RunPlotField::kFirstTime, plot_.FirstTime());
    set(RunPlotField::kLastTime, plot_.LastTime());
    std::size_t at = rowsAt;
    // The array was sized from the shifts, so each view must give no more than one row per shift,
    // or the writes would run past the end.
    for (const ViewKind view : kViewKinds) {
        for (const MeasurementRow& row : plot_.Rows(view)) {
            values_[at++] = row.cameraTime;
            values_[at++] = row.length;
            values_[at++] = row.leadingX;
            values_[at++] = row.trailingX;
        }
    }
    return values_.data();
}

}  // namespace relcam
