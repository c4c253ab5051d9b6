// The diagram's numbers: a cone over the whole frame inside the times
// shown, the world tube's ends, the pointer's column and the shift a drag
// lands on.

#include "lesson/SpacetimeDiagram.h"

#include <gtest/gtest.h>

#include <cmath>

namespace relcam {
namespace {

TEST(SpacetimeDiagram, ShowsTheWholeConeOverTheFrameBelowTheInstant) {
    for (const int distance : {0, 40, 500}) {
        SpacetimeDiagram diagram;
        const RenderState state = RenderState::ForShift(0.80, distance, 300);
        diagram.Update(state);
        const auto& cone = diagram.Cone();
        EXPECT_EQ(cone.front().position, 1150);  // frame column 0
        EXPECT_EQ(cone.back().position, -350);   // frame column 1500
        bool tip = false;
        for (const LabEvent& point : cone) {
            EXPECT_NEAR(point.time, state.cameraTime - std::hypot(point.position, distance), 1e-9);
            EXPECT_GT(point.time, diagram.Earliest());
            EXPECT_LE(point.time, state.cameraTime);
            tip = tip || point.position == 0;
        }
        EXPECT_TRUE(tip) << "the tip of the V at d = 0 is drawn";
        EXPECT_GT(diagram.Latest(), state.cameraTime);
    }
}

// The tube's edges are the picture's columns 1 and 410 over the times
// shown; the pointer names the column whose world line it is on.
TEST(SpacetimeDiagram, NamesTheColumnUnderThePointer) {
    SpacetimeDiagram diagram;
    diagram.Update(RenderState::ForShift(0.50, 40, 200, ViewKind::kLightTravel));
    const SpacetimeDiagram::Edge& trailing = diagram.Trailing();
    EXPECT_EQ(trailing.columnIndex, 410);
    EXPECT_EQ(trailing.early.time, diagram.Earliest());
    EXPECT_EQ(trailing.late.time, diagram.Latest());
    // Uncontracted in the light-travel view: X = i - t beta.
    EXPECT_NEAR(trailing.late.position, 410 - diagram.Latest() * 0.5, 1e-9);
    const LabEvent middle{(trailing.seen.position + diagram.Leading().seen.position) / 2,
                          trailing.seen.time};
    ASSERT_TRUE(diagram.ColumnAt(trailing.seen).has_value());
    EXPECT_NEAR(*diagram.ColumnAt(trailing.seen), 410, 1e-9);
    EXPECT_TRUE(diagram.ColumnAt(middle).has_value());
    EXPECT_FALSE(diagram.ColumnAt({trailing.seen.position + 5, trailing.seen.time}).has_value());
}

// Dragging the instant to a lab time shows the run's frame nearest to it,
// never beyond the run.
TEST(SpacetimeDiagram, DragLandsOnTheShiftOfThatTime) {
    SpacetimeDiagram diagram;
    const RenderState state = RenderState::ForShift(0.80, 40, 0);
    diagram.Update(state);
    for (const int shift : {0, 10, 400, 1000}) {
        const int time = RenderState::ForShift(0.80, 40, shift).cameraTime;
        const int landed = diagram.ShiftNearest(time);
        EXPECT_EQ(RenderState::ForShift(0.80, 40, landed).cameraTime, time) << shift;
    }
    EXPECT_EQ(diagram.ShiftNearest(-500), 0);
    EXPECT_EQ(diagram.ShiftNearest(1e6), 1000);
}

}  // namespace
}  // namespace relcam
