// The run plot's curves are the measurement table's rows for each view,
// its reference lengths are the closed forms, and a drag lands on the
// run's frame nearest in camera time.

#include "lesson/RunPlot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace relcam {
namespace {

const std::vector<int> kRun{10, 20, 30, 500, 1000, 1010};

TEST(RunPlot, CurvesAreTheTablesRowsOfEachView) {
    RunPlot plot;
    plot.Update(0.80, 40, kRun);
    for (const ViewKind view : kViewKinds) {
        const std::vector<MeasurementRow> rows = MeasurementTable::Rows(0.80, 40, view, kRun);
        ASSERT_EQ(plot.Rows(view).size(), rows.size());
        for (std::size_t index = 0; index < rows.size(); ++index) {
            EXPECT_EQ(plot.Rows(view)[index].length, rows[index].length);
            EXPECT_GE(rows[index].length, plot.Lowest());
            EXPECT_LE(rows[index].trailingX, plot.Highest());
        }
    }
    EXPECT_EQ(plot.FirstTime(), 7);
    EXPECT_EQ(plot.LastTime(), 757);
}

TEST(RunPlot, ReferenceLengthsAreTheClosedForms) {
    RunPlot plot;
    plot.Update(0.60, 0, kRun);  // gamma = 5/4; sqrt(1.6/0.4) = 2
    EXPECT_DOUBLE_EQ(plot.RestLength(), 409);
    EXPECT_NEAR(plot.ContractedLength(), 409 * 0.8, 1e-9);
    EXPECT_NEAR(plot.ApproachLength(), 409 * 2, 1e-9);
    EXPECT_NEAR(plot.RecedeLength(), 409 * 0.5, 1e-9);
    EXPECT_TRUE(plot.LimitsHold());
    // On the path the curve meets the two limits where the whole object
    // approaches (the start frame) and where it recedes (the run's end).
    const std::vector<int> ends{0, 1010};
    plot.Update(0.60, 0, ends);
    const auto& rows = plot.Rows(ViewKind::kCamera);
    EXPECT_NEAR(rows.front().length, plot.ApproachLength(), 1e-9);
    EXPECT_NEAR(rows.back().length, plot.RecedeLength(), 1e-9);
    plot.Update(0.60, 40, kRun);
    EXPECT_FALSE(plot.LimitsHold());
}

TEST(RunPlot, DragLandsOnTheNearestFrameOfTheRun) {
    RunPlot plot;
    plot.Update(0.80, 40, kRun);
    EXPECT_EQ(plot.ShiftNearest(-100), 10);
    EXPECT_EQ(plot.ShiftNearest(370), 500);
    EXPECT_EQ(plot.ShiftNearest(1e5), 1010);
}

}  // namespace
}  // namespace relcam
