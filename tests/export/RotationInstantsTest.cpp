// The rotation worksheet's instants of a solid's pass, judged forwards in
// the traced frames (RenderSolidFrame) on the camera's row, and the face
// widths it measures there against the apparent turn: a cube passing at
// right angles shows its front face e/gamma and its trailing face beta e
// wide, apparently turned by arcsin(beta).

#include "export/RotationInstants.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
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

// The exact widths follow the pixels: a face of exact width w covers
// either floor(w) or ceil(w) pixel centres, so every face the frame shows
// whole is measured within one pixel of it, in every picture of the
// sheet's pass; a face reaching beyond the frame is marked cut. Abreast at
// 0.6 c the die's exact widths approach the far-camera limit e/gamma =
// 128, beta e = 96 (arcsin 0.6 = 36.9 degrees) only as the camera recedes:
// the 160-pixel die at 500 fills 26 degrees of the view.
struct ExactCase {
    std::string name;
    BuiltInSolid solid;
    double speed;
    int distance;
    ViewKind view;
    double front;     // exact abreast, columns; 0: not checked
    double trailing;  // exact abreast
};

class ExactWidthsTest : public testing::TestWithParam<ExactCase> {};

TEST_P(ExactWidthsTest, MatchTheMeasuredPixelsAndMarkCuts) {
    const ExactCase& c = GetParam();
    const SolidObject object = SolidObject::BuiltIn(c.solid);
    const auto chosen = RotationInstants(object, c.speed).Choose(c.distance, c.view);
    for (std::size_t index = 0; index < chosen.size(); ++index) {
        if (!chosen[index].Shown()) continue;
        for (const ViewKind view : {c.view, WorksheetInstants::Partner(c.view)}) {
            const RenderState state =
                RenderState::ForShift(c.speed, c.distance, chosen[index].shift, view);
            const FaceWidths measured = RotationInstants::Widths(object, state);
            const ExactFaceWidths exact = RotationInstants::ExactWidths(object, state);
            const int boxes = static_cast<int>(object.Parts().size());
            const auto check = [&](const ExactWidth& width, int pixels, const char* face) {
                if (width.cut) {
                    EXPECT_LE(pixels, width.columns + boxes) << face << " phase " << index;
                } else {
                    EXPECT_NEAR(pixels, width.columns, boxes) << face << " phase " << index;
                }
            };
            check(exact.leading, measured.leading, "leading");
            check(exact.front, measured.front, "front");
            check(exact.trailing, measured.trailing, "trailing");
            const SolidRowImage image = RotationInstants::RowImage(object, state);
            if (image.Whole()) {
                EXPECT_FALSE(exact.front.cut || exact.trailing.cut || exact.leading.cut);
            }
        }
    }
    if (c.front == 0.0) return;
    const RenderState abreast = RenderState::ForShift(c.speed, c.distance, chosen[1].shift, c.view);
    const ExactFaceWidths exact = RotationInstants::ExactWidths(object, abreast);
    // Within a pixel: the centred instant is a whole shift.
    EXPECT_NEAR(exact.front.columns, c.front, 1.0);
    EXPECT_NEAR(exact.trailing.columns, c.trailing, 1.0);
    if (c.distance >= controls::kSolidDistanceChosen) {
        // Far enough for the limit: within a degree of arcsin(beta).
        const FaceWidths measured = RotationInstants::Widths(object, abreast);
        const double angle = std::atan2(measured.trailing, measured.front) * 180 / std::numbers::pi;
        EXPECT_NEAR(angle, std::asin(c.speed) * 180 / std::numbers::pi, 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SolidsSpeedsDistances, ExactWidthsTest,
    testing::Values(
        ExactCase{"Die060At200", BuiltInSolid::kDie, 0.60, 200, ViewKind::kCamera, 203.0, 37.0},
        ExactCase{"Die060At500", BuiltInSolid::kDie, 0.60, 500, ViewKind::kCamera, 145.0, 81.0},
        ExactCase{"Die030At500", BuiltInSolid::kDie, 0.30, 500, ViewKind::kCamera, 181.0, 21.0},
        ExactCase{"Die080At500", BuiltInSolid::kDie, 0.80, 500, ViewKind::kCamera, 0.0, 0.0},
        ExactCase{"DieLightTravel080At300", BuiltInSolid::kDie, 0.80, 300, ViewKind::kLightTravel,
                  0.0, 0.0},
        ExactCase{"Poles060At200", BuiltInSolid::kRangingPoles, 0.60, 200, ViewKind::kCamera, 0.0,
                  0.0}),
    [](const testing::TestParamInfo<ExactCase>& info) { return info.param.name; });

// At 0.6 c and 500 the contraction view's picture beside the centred
// camera picture shows the die past the camera, its front face cut by the
// frame's edge at column 1499: 81 of its 152 columns.
TEST(ExactWidthsCut, AFaceBeyondTheFrameIsMarkedCut) {
    const SolidObject die = SolidObject::BuiltIn(BuiltInSolid::kDie);
    const PassInstant abreast = RotationInstants(die, 0.60).Choose(500, ViewKind::kCamera)[1];
    ASSERT_TRUE(abreast.Shown());
    const RenderState state =
        RenderState::ForShift(0.60, 500, abreast.shift, ViewKind::kContraction);
    const ExactFaceWidths exact = RotationInstants::ExactWidths(die, state);
    EXPECT_TRUE(exact.front.cut);
    EXPECT_FALSE(exact.trailing.cut);
    EXPECT_NEAR(exact.front.columns, 152.0, 0.5);
    EXPECT_EQ(RotationInstants::Widths(die, state).front, 81);
}

// A far camera sees a globe turned by arcsin(beta): its red meridian
// (s/(b/2) = sin psi) off the outline's middle toward the motion. At 0.6 c
// and 500 the globe of radius 140 abreast shows 40.4 degrees, not 36.9;
// the pixel reading lies within a pixel of the exact one.
TEST(GlobeReadingTest, TheMeridianMovesTowardTheMotion) {
    const SolidObject globe = SolidObject::BuiltIn(BuiltInSolid::kGlobe);
    const PassInstant abreast = RotationInstants(globe, 0.60).Choose(500, ViewKind::kCamera)[1];
    ASSERT_TRUE(abreast.Shown());
    const RenderState state = RenderState::ForShift(0.60, 500, abreast.shift);
    const GlobeReading exact = RotationInstants::ExactGlobe(globe, state);
    const GlobeReading measured = RotationInstants::MeasuredGlobe(globe, state);
    ASSERT_TRUE(exact.meridianOffset && measured.meridianOffset);
    EXPECT_FALSE(exact.outline.cut);
    const double sine = 2 * *exact.meridianOffset / exact.outline.columns;
    EXPECT_NEAR(std::asin(sine) * 180 / std::numbers::pi, 40.4, 0.05);
    EXPECT_NEAR(measured.outline.columns, exact.outline.columns, 1.0);
    EXPECT_NEAR(*measured.meridianOffset, *exact.meridianOffset, 1.0);
    // Contraction alone: the meridian stays in the middle when the globe
    // is centred; no turn.
    const PassInstant contracted =
        RotationInstants(globe, 0.60).Choose(500, ViewKind::kContraction)[1];
    const GlobeReading still = RotationInstants::ExactGlobe(
        globe, RenderState::ForShift(0.60, 500, contracted.shift, ViewKind::kContraction));
    ASSERT_TRUE(still.meridianOffset);
    EXPECT_LT(std::abs(*still.meridianOffset), 1.0);
}

}  // namespace
}  // namespace relcam
