// The rotation worksheet's instants of a solid's pass, judged forwards in
// the traced frames (RenderSolidFrame) on the camera's row, and the face
// widths it measures there against the apparent turn: a cube passing at
// right angles shows its front face e/gamma and its trailing face beta e
// wide, apparently turned by arcsin(beta).

#include "export/RotationInstants.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "imaging/RenderState.h"
#include "simulation/Controls.h"
#include "solid/SolidRenderer.h"

namespace relcam {
namespace {

using namespace geometry;

// How far the camera marker's ring reaches from its centre column: the
// radius and the pen, centred on the circle.
constexpr int kMarkerReach = kMarkerRadius + kMarkerPenWidth;

// The columns of the camera's row that show the solid in a traced frame:
// every pixel unlike the background, the camera marker's box left out.
SolidRowImage RowInFrame(const SolidObject& object, const RenderState& state) {
    Raster frame(kFrameWidth, kFrameHeight);
    EXPECT_EQ(RenderSolidFrame(frame, object, state), SolidFrameOutcome::kDrawn);
    const int marker = MarkerColumn(state);
    SolidRowImage image;
    for (int x = 0; x < kFrameWidth; ++x) {
        if (std::abs(x - marker) <= kMarkerReach) continue;
        if (frame.GetPixel(x, kCameraRow) == colours::kWhite) continue;
        if (image.Empty()) image.first = x;
        image.last = x;
    }
    return image;
}

struct InstantCase {
    std::string name;
    BuiltInSolid solid;
    double speed;
    int distance;
    ViewKind view;
    std::array<bool, kPassPhases.size()> shown;  // approaching, abreast, receding
};

class RotationInstantsTest : public testing::TestWithParam<InstantCase> {};

TEST_P(RotationInstantsTest, ShowTheSolidWholeInItsPhase) {
    const InstantCase& c = GetParam();
    const SolidObject object = SolidObject::BuiltIn(c.solid);
    const auto chosen = RotationInstants(object, c.speed).Choose(c.distance, c.view);
    for (std::size_t index = 0; index < kPassPhases.size(); ++index) {
        const PassPhase phase = kPassPhases[index];
        const PassInstant& instant = chosen[index];
        ASSERT_EQ(instant.Shown(), c.shown[index]) << "phase " << index;
        if (!instant.Shown()) continue;
        const RenderState state = RenderState::ForShift(c.speed, c.distance, instant.shift, c.view);
        const SolidRowImage image = RotationInstants::RowImage(object, state);
        EXPECT_GE(image.Columns(), WorksheetInstants::kLeastShownColumns) << "phase " << index;
        if (!image.Whole()) {
            EXPECT_NE(phase, PassPhase::kAbreast);
            // Whole whenever some shift of the run shows it whole.
            for (int shift = 0; shift <= controls::kShiftMaximum; ++shift) {
                const SolidRowImage other = RotationInstants::RowImage(
                    object, RenderState::ForShift(c.speed, c.distance, shift, c.view));
                const bool inPhase = phase == PassPhase::kApproaching ? other.last < kCameraColumn
                                                                      : other.first > kCameraColumn;
                EXPECT_FALSE(inPhase && other.Whole()) << "shift " << shift;
            }
        }
        // The marker hides some columns of the frame's row: the frame's
        // image lies within the traced one and shares its outer ends
        // wherever the marker does not cover them.
        const SolidRowImage drawn = RowInFrame(object, state);
        EXPECT_GE(drawn.first, image.first);
        EXPECT_LE(drawn.last, image.last);
        const int marker = MarkerColumn(state);
        if (std::abs(image.first - marker) > kMarkerReach) {
            EXPECT_EQ(drawn.first, image.first);
        }
        if (std::abs(image.last - marker) > kMarkerReach) {
            EXPECT_EQ(drawn.last, image.last);
        }
        switch (phase) {
            case PassPhase::kApproaching:
                EXPECT_LT(image.last, kCameraColumn);
                break;
            case PassPhase::kReceding:
                EXPECT_GT(image.first, kCameraColumn);
                break;
            case PassPhase::kAbreast: {
                // Centred: no neighbouring shift brings the whole image's
                // middle nearer.
                for (const int neighbour : {instant.shift - 1, instant.shift + 1}) {
                    const SolidRowImage other = RotationInstants::RowImage(
                        object, RenderState::ForShift(c.speed, c.distance, neighbour, c.view));
                    if (!other.Whole()) continue;
                    EXPECT_LE(std::abs(image.CentreOffsetTwice()),
                              std::abs(other.CentreOffsetTwice()))
                        << "shift " << neighbour;
                }
                break;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SolidsSpeedsViews, RotationInstantsTest,
                         testing::Values(InstantCase{"DieCamera060At500",
                                                     BuiltInSolid::kDie,
                                                     0.60,
                                                     500,
                                                     ViewKind::kCamera,
                                                     {true, true, true}},
                                         InstantCase{"DieCamera090At200",
                                                     BuiltInSolid::kDie,
                                                     0.90,
                                                     200,
                                                     ViewKind::kCamera,
                                                     {true, true, true}},
                                         // Magnified fivefold by the perspective of its front face:
                                         // never whole while receding.
                                         InstantCase{"DieContraction030At100",
                                                     BuiltInSolid::kDie,
                                                     0.30,
                                                     100,
                                                     ViewKind::kContraction,
                                                     {true, true, true}},
                                         InstantCase{"PolesLightTravel080At40",
                                                     BuiltInSolid::kRangingPoles,
                                                     0.80,
                                                     40,
                                                     ViewKind::kLightTravel,
                                                     {true, true, true}},
                                         InstantCase{"GlobeCamera050At300",
                                                     BuiltInSolid::kGlobe,
                                                     0.50,
                                                     300,
                                                     ViewKind::kCamera,
                                                     {true, true, true}},
                                         // Abreast only at a shift far beyond the run's end:
                                         // approaching only, cut by the frame's edge.
                                         InstantCase{"DieCamera099At500",
                                                     BuiltInSolid::kDie,
                                                     0.99,
                                                     500,
                                                     ViewKind::kCamera,
                                                     {true, false, false}}),
                         [](const testing::TestParamInfo<InstantCase>& info) {
                             return info.param.name;
                         });

TEST(RotationInstantsRefusal, ACameraTooCloseShowsNoInstant) {
    const SolidObject die = SolidObject::BuiltIn(BuiltInSolid::kDie);
    for (const PassInstant& instant :
         RotationInstants(die, 0.6).Choose(MinimumCameraDistance(die) - 1, ViewKind::kCamera)) {
        EXPECT_FALSE(instant.Shown());
    }
}

// At 0.6 c and distance 500 the die abreast of the camera: its front face
// e/gamma = 128 and its trailing face beta e = 96 wide. The frame is the
// projection onto the plane of motion, which shows a point at depth z
// scaled by d/(d - z); the faces reach z = +-e/2, so each width lies within
// a relative e/(2d - e) of those (19 % for the die's edge of 160 at 500),
// and within one pixel more for the columns' rounding.
TEST(RotationWidthsTest, AbreastTheDieShowsEOverGammaAndBetaE) {
    constexpr double kSpeed = 0.60;
    constexpr int kDistance = 500;
    constexpr double kEdge = 160.0;
    const SolidObject die = SolidObject::BuiltIn(BuiltInSolid::kDie);
    const PassInstant abreast =
        RotationInstants(die, kSpeed).Choose(kDistance, ViewKind::kCamera)[1];
    ASSERT_TRUE(abreast.Shown());
    const RenderState state = RenderState::ForShift(kSpeed, kDistance, abreast.shift);
    const FaceWidths widths = RotationInstants::Widths(die, state);
    const double perspective = kEdge / (2 * kDistance - kEdge);
    const double front = kEdge / state.lorentzFactor;
    const double trailing = kSpeed * kEdge;
    EXPECT_NEAR(widths.front, front, front * perspective + 1);
    EXPECT_NEAR(widths.trailing, trailing, trailing * perspective + 1);
    EXPECT_EQ(widths.leading, 0);
    RecordProperty("front", widths.front);
    RecordProperty("trailing", widths.trailing);
    RecordProperty("shift", abreast.shift);
}

}  // namespace
}  // namespace relcam
