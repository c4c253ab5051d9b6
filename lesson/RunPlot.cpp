/*
 * Turns a run of shifts into the length and position curves of the views, with the reference
 * lengths and the axis range that go with them. Update has to come first: it stores speed and
 * distance, fills one table per view and settles lowest_ and highest_, and the const readers work
 * from that state alone.
 */
#include "lesson/RunPlot.h"

#include <algorithm>
#include <cmath>

#include "imaging/ApparentPositionModel.h"
#include "imaging/CameraRowSpacetime.h"

namespace relcam {

void RunPlot::Update(double speedRatio, int cameraDistance, std::span<const int> shifts) {
    // Set before the range is worked out, because the length functions called next read these
    // members.
    speedRatio_ = speedRatio;
    cameraDistance_ = cameraDistance;
    lowest_ = std::min({0.0, RecedeLength(), ContractedLength()});
    // At 0.6 c this starts at 818, twice the rest length, for d = 0 and at 409 for other
    // distances.
    highest_ = std::max(RestLength(), LimitsHold() ? ApproachLength() : RestLength());
    for (std::size_t index = 0; index < kViewKinds.size(); ++index) {
        rows_[index] =
            MeasurementTable::Rows(speedRatio, cameraDistance, kViewKinds[index], shifts);
        for (const MeasurementRow& row : rows_[index]) {
            lowest_ = std::min({lowest_, row.length, row.leadingX, row.trailingX});
            highest_ = std::max({highest_, row.length, row.leadingX, row.trailingX});
        }
    }
}

const std::vector<MeasurementRow>& RunPlot::Rows(ViewKind view) const {
    return rows_[static_cast<std::size_t>(view)];
}

double RunPlot::RestLength() const {
    return CameraRowSpacetime::kRestDistance;
}

double RunPlot::ContractedLength() const {
    return RestLength() / LorentzFactor(speedRatio_);
}

double RunPlot::ApproachLength() const {
    return RestLength() * std::sqrt((1 + speedRatio_) / (1 - speedRatio_));
}

double RunPlot::RecedeLength() const {
    return RestLength() * std::sqrt((1 - speedRatio_) / (1 + speedRatio_));
}

double RunPlot::FirstTime() const {
    const auto& rows = rows_.front();
    return rows.empty() ? 0.0 : rows.front().cameraTime;
}

double RunPlot::LastTime() const {
    const auto& rows = rows_.front();
    return rows.empty() ? 0.0 : rows.back().cameraTime;
}

int RunPlot::ShiftNearest(double cameraTime) const {
    const auto& rows = rows_.front();
    if (rows.empty()) return 0;
    // On a tie the earlier frame wins, since min_element keeps the first smallest.
    const auto nearest = std::min_element(
        rows.begin(), rows.end(), [cameraTime](const MeasurementRow& a, const MeasurementRow& b) {
            return std::abs(a.cameraTime - cameraTime) < std::abs(b.cameraTime - cameraTime);
        });
    return nearest->shift;
}

}  // namespace relcam
