/*
 * Checks the list of shifts that makes up a run: its length, both ends and its even spacing for
 * several step widths, and an empty list for widths that are refused.
 */
#include "export/RunShifts.h"

#include <gtest/gtest.h>

#include <string>

namespace relcam {
namespace {

struct RunCase {
    std::string name;
    int step;
    std::size_t frames;
    int last;  // the first shift above the end of a run, 1000
};

class RunShiftsTest : public testing::TestWithParam<RunCase> {};

TEST_P(RunShiftsTest, StepsUpToTheFirstShiftBeyondTheEnd) {
    const RunCase& run = GetParam();
    const std::vector<int> shifts = RunShifts::ForStepWidth(run.step);
    // Stops here on a wrong size, because front() and back() are undefined on an empty vector.
    ASSERT_EQ(shifts.size(), run.frames);
    EXPECT_EQ(shifts.front(), run.step) << "the reset frame (shift 0) is not part of the run";
    EXPECT_EQ(shifts.back(), run.last);
    for (std::size_t index = 1; index < shifts.size(); ++index) {
        EXPECT_EQ(shifts[index] - shifts[index - 1], run.step);
    }
}

// Frames times step gives the last shift: 51 × 20 = 1020, since 50 × 20 = 1000 does not yet lie
// beyond the end.
INSTANTIATE_TEST_SUITE_P(
    StepWidths, RunShiftsTest,
    testing::Values(RunCase{"Step1", 1, 1001, 1001}, RunCase{"Step2", 2, 501, 1002},
                    RunCase{"Step5", 5, 201, 1005}, RunCase{"Step10", 10, 101, 1010},
                    RunCase{"Step20", 20, 51, 1020}),
    [](const testing::TestParamInfo<RunCase>& info) { return info.param.name; });

TEST(RunShiftsTest, RefusesOtherStepWidths) {
    for (const int step : {0, 3, -10, 1000}) {
        EXPECT_FALSE(RunShifts::IsStepWidth(step)) << step;
        EXPECT_TRUE(RunShifts::ForStepWidth(step).empty()) << step;
    }
}

}  // namespace
}  // namespace relcam
