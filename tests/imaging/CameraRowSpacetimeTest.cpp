// The spacetime diagram of the camera's row: its crossings lie on their
// lines, land on the frame where the renderer puts the object's ends, and
// give the Doppler stretch and squeeze for a camera on the path.

#include "imaging/CameraRowSpacetime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"

namespace relcam {
namespace {

using namespace geometry;

struct SpacetimeCase {
    std::string name;
    double speedRatio;
    int cameraDistance;
    int objectShift;
};

// States whose ends lie on the frame in all three views, clear of the
// camera marker (drawn over the object): before, during and after the
// object passes the foot point in the lab; cameras on the path, near and
// far; slow and fast.
const SpacetimeCase kCases[] = {
    {"Slow010OnPath", 0.10, 0, 200},         {"Slow030Far", 0.30, 500, 350},
    {"Approach050Near", 0.50, 40, 100},      {"Abreast050Distance200", 0.50, 200, 300},
    {"Abreast080Distance40", 0.80, 40, 350}, {"Passed080OnPath", 0.80, 0, 550},
    {"Passed080Far", 0.80, 500, 500},        {"Fast090Near", 0.90, 10, 750},
};

struct ViewedCase {
    SpacetimeCase state;
    ViewKind view;
};

class CameraRowSpacetimeTest : public testing::TestWithParam<ViewedCase> {
  protected:
    RenderState State() const {
        const ViewedCase& c = GetParam();
        return RenderState::ForShift(c.state.speedRatio, c.state.cameraDistance,
                                     c.state.objectShift, c.view);
    }
};

std::vector<ViewedCase> AllViews() {
    std::vector<ViewedCase> cases;
    for (const SpacetimeCase& c : kCases) {
        for (const ViewKind view : kViewKinds) cases.push_back({c, view});
    }
    return cases;
}

// Each crossing is an event on both of its lines, and the world line
// through it is the column's.
TEST_P(CameraRowSpacetimeTest, CrossingsLieOnTheirLines) {
    const CameraRowSpacetime spacetime(State());
    for (const int i :
         {CameraRowSpacetime::kLeadingColumn, 137, CameraRowSpacetime::kTrailingColumn}) {
        const LabEvent seen = spacetime.Seen(i);
        EXPECT_DOUBLE_EQ(seen.time, spacetime.ConeTime(seen.position)) << i;
        EXPECT_NEAR(spacetime.WorldLinePosition(i, seen.time), seen.position, 1e-9) << i;
        EXPECT_NEAR(spacetime.ColumnIndexThrough(seen), i, 1e-9) << i;
        const LabEvent measured = spacetime.Measured(i);
        EXPECT_EQ(measured.time, spacetime.SimultaneityTime()) << i;
        EXPECT_NEAR(spacetime.WorldLinePosition(i, measured.time), measured.position, 1e-9) << i;
        // Light reaching the camera left before the instant shown.
        EXPECT_LE(seen.time, measured.time) << i;
    }
}

// The interval the diagram marks for the view is the object's extent on
// the frame's camera row, to the pixel: the trailing end (index 410) on
// the leftmost object pixel, the leading end (index 1) on the rightmost.
TEST_P(CameraRowSpacetimeTest, ShownIntervalIsTheFramesExtentOnTheCameraRow) {
    const RenderState state = State();
    const CameraRowSpacetime spacetime(state);
    constexpr Colour kObject = Colour::FromRgb(200, 30, 30);
    const Raster object(kObjectWidth, kObjectHeight, kObject);
    Raster frame(kFrameWidth, kFrameHeight, colours::kWhite);
    RenderFrame(frame, object, state);
    int left = -1;
    int right = -1;
    for (int x = 0; x < kFrameWidth; ++x) {
        if (frame.GetPixel(x, kCameraRow) != kObject) continue;
        if (left < 0) left = x;
        right = x;
    }
    const long trailing = CameraRowSpacetime::FrameColumn(
        spacetime.Shown(CameraRowSpacetime::kTrailingColumn).position);
    const long leading = CameraRowSpacetime::FrameColumn(
        spacetime.Shown(CameraRowSpacetime::kLeadingColumn).position);
    // The marker ring is drawn over the object; the cases keep it clear of
    // both ends.
    const long marker = MarkerColumn(state);
    for (const long end : {trailing, leading}) {
        ASSERT_GT(std::labs(end - marker), kMarkerRadius + kMarkerPenWidth)
            << "the case's end " << end << " lies under the marker";
    }
    ASSERT_TRUE(trailing >= 0 && leading < kFrameWidth) << "the case's object leaves the frame";
    EXPECT_EQ(left, trailing);
    EXPECT_EQ(right, leading);
}

INSTANTIATE_TEST_SUITE_P(States, CameraRowSpacetimeTest, testing::ValuesIn(AllViews()),
                         [](const auto& info) {
                             std::string view(ViewKindName(info.param.view));
                             std::erase(view, '-');
                             return info.param.state.name + "_" + view;
                         });

// For a camera on the path (d = 0) the whole object approaching is seen
// stretched by sqrt((1 + beta)/(1 - beta)), receding squeezed by
// sqrt((1 - beta)/(1 + beta)): exact, whatever the shift, while every
// column lies on one side of the camera.
TEST(CameraRowSpacetime, CameraOnThePathSeesTheDopplerRatios) {
    for (const double beta : {0.10, 0.50, 0.80, 0.99}) {
        const double approaching = std::sqrt((1 + beta) / (1 - beta));
        for (const auto& [shift, expected] : {std::pair{0, approaching}, {1010, 1 / approaching}}) {
            const CameraRowSpacetime spacetime(RenderState::ForShift(beta, 0, shift));
            const double length = spacetime.Seen(CameraRowSpacetime::kTrailingColumn).position -
                                  spacetime.Seen(CameraRowSpacetime::kLeadingColumn).position;
            EXPECT_NEAR(length / CameraRowSpacetime::kRestDistance, expected, 1e-12 * expected)
                << beta << " shift " << shift;
        }
    }
}

// A measurement at one lab time finds the contracted length 409/gamma in
// the camera and contraction views, the rest length without contraction.
TEST(CameraRowSpacetime, SimultaneityGivesTheContractedLength) {
    for (const ViewKind view : kViewKinds) {
        const RenderState state = RenderState::ForShift(0.80, 40, 300, view);
        const CameraRowSpacetime spacetime(state);
        const double length = spacetime.Measured(CameraRowSpacetime::kTrailingColumn).position -
                              spacetime.Measured(CameraRowSpacetime::kLeadingColumn).position;
        const double expected = view == ViewKind::kLightTravel ? 409.0 : 409.0 * 0.6;
        EXPECT_NEAR(length, expected, 1e-9) << ViewKindName(view);
    }
}

}  // namespace
}  // namespace relcam
