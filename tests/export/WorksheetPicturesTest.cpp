// The worksheet's pairs of pictures as the renderer draws them, read back
// along the camera's row (frame row 150): each phase shown is what the
// upper picture shows, and the lengths measured there are the ones the
// physics gives where it gives them exactly (a camera on the object's
// path, at 0.6 c: gamma 5/4, stretched twice while approaching, halved
// while receding).

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "export/CameraRowLength.h"
#include "export/WorksheetInstants.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "imaging/RenderState.h"
#include "simulation/Controls.h"

namespace relcam {
namespace {

using namespace geometry;
using Absence = PassInstant::Absence;

constexpr Colour kLeadingHalf = Colour::FromRgb(0x20, 0x40, 0xC0);
constexpr Colour kTrailingHalf = Colour::FromRgb(0xC0, 0x20, 0x20);

// The object in two colours: column indices 1..205 (picture columns
// 205..409) and 206..410.
Raster TwoHalves() {
    Raster object(kObjectWidth, kObjectHeight);
    for (int y = 0; y < kObjectHeight; ++y) {
        for (int x = 0; x < kObjectWidth; ++x) {
            object.SetPixel(x, y, x >= kObjectWidth / 2 ? kLeadingHalf : kTrailingHalf);
        }
    }
    return object;
}

// The frame columns of one colour on the camera's row.
struct ColourSpan {
    std::optional<int> first;
    std::optional<int> last;
};

ColourSpan SpanOf(const Raster& frame, Colour colour) {
    ColourSpan span;
    for (int x = 0; x < kFrameWidth; ++x) {
        if (frame.GetPixel(x, kCameraRow) == colour) {
            span.first = span.first.value_or(x);
            span.last = x;
        }
    }
    return span;
}

struct PairCase {
    std::string name;
    int speedPosition;
    int distance;
    ViewKind view;
    std::array<Absence, kPassPhases.size()> absences;  // approaching, abreast, receding
};

class WorksheetPairsTest : public testing::TestWithParam<PairCase> {};

TEST_P(WorksheetPairsTest, TheUpperPictureShowsThePhaseAndBothShowTheObject) {
    const PairCase& pair = GetParam();
    const double speedRatio = controls::SpeedRatioForPosition(pair.speedPosition);
    const Raster object = TwoHalves();
    const auto instants = WorksheetInstants(speedRatio).Choose(pair.distance, pair.view);
    for (std::size_t index = 0; index < kPassPhases.size(); ++index) {
        const PassInstant& instant = instants[index];
        SCOPED_TRACE("phase " + std::to_string(index) + ", shift " + std::to_string(instant.shift));
        ASSERT_EQ(instant.absence, pair.absences[index]);
        if (!instant.Shown()) {
            continue;
        }
        for (const ViewKind view : {pair.view, WorksheetInstants::Partner(pair.view)}) {
            const RenderState state =
                RenderState::ForShift(speedRatio, pair.distance, instant.shift, view);
            ASSERT_EQ(state.cameraTime, instant.cameraTime);
            const Raster frame = FreshFrame(object, state);
            const ColourSpan leading = SpanOf(frame, kLeadingHalf);
            const ColourSpan trailing = SpanOf(frame, kTrailingHalf);
            EXPECT_TRUE(leading.first || trailing.first) << "an empty picture";
            if (view != pair.view) {
                continue;
            }
            // The object moves to the right; the camera's column is 1150.
            switch (kPassPhases[index]) {
                case PassPhase::kApproaching:
                    EXPECT_LT(leading.last.value_or(0), kCameraColumn);
                    EXPECT_LT(trailing.last.value_or(0), kCameraColumn);
                    break;
                case PassPhase::kAbreast:
                    ASSERT_TRUE(leading.first && trailing.last);
                    EXPECT_LE(*trailing.last, kCameraColumn);
                    EXPECT_GE(*leading.first, kCameraColumn);
                    break;
                case PassPhase::kReceding:
                    EXPECT_GT(leading.first.value_or(kFrameWidth), kCameraColumn);
                    EXPECT_GT(trailing.first.value_or(kFrameWidth), kCameraColumn);
                    break;
            }
        }
    }
}

constexpr Absence kShown = Absence::kNone;
constexpr Absence kNotInRun = Absence::kNotInRun;
constexpr Absence kOutside = Absence::kOutsideFrame;

INSTANTIATE_TEST_SUITE_P(
    Settings, WorksheetPairsTest,
    testing::Values(
        PairCase{"Camera50At40", 50, 40, ViewKind::kCamera, {kShown, kShown, kShown}},
        PairCase{"Camera90At40", 90, 40, ViewKind::kCamera, {kShown, kShown, kShown}},
        PairCase{"Camera10At0", 10, 0, ViewKind::kCamera, {kShown, kShown, kShown}},
        PairCase{"Camera99At0", 99, 0, ViewKind::kCamera, {kShown, kShown, kShown}},
        // The middle would appear abreast at shift 205 + beta gamma d = 3714.
        PairCase{"Camera99At500", 99, 500, ViewKind::kCamera, {kShown, kNotInRun, kNotInRun}},
        // At shift 0 the leading edge is level with the camera: in the lab
        // the object never approaches during a run.
        PairCase{"Contraction80At40", 80, 40, ViewKind::kContraction, {kNotInRun, kShown, kShown}},
        // Without contraction, stretched 1 / (1 - beta) = 100-fold: a
        // hundredth of the object fits the frame.
        PairCase{
            "LightTravel99At0", 99, 0, ViewKind::kLightTravel, {kOutside, kNotInRun, kNotInRun}},
        PairCase{"LightTravel50At120", 50, 120, ViewKind::kLightTravel, {kShown, kShown, kShown}}),
    [](const testing::TestParamInfo<PairCase>& info) { return info.param.name; });

struct LengthCase {
    std::string name;
    ViewKind view;
    Sampling sampling;
    // The object's length in the upper picture over its 410 pixels at
    // rest: approaching, abreast, receding.
    std::array<double, kPassPhases.size()> ratios;
};

class WorksheetLengthsTest : public testing::TestWithParam<LengthCase> {};

// At 0.6 c with the camera on the path every length along its row is
// known. The contraction-only picture: 1/gamma = 4/5. With contraction,
// approaching sqrt((1 + beta) / (1 - beta)) = 2, receding 1/2, and
// abreast, half the object each way, (2 + 1/2) / 2 = gamma = 5/4; with
// light travel alone 1 / (1 - beta) = 5/2, 1 / (1 + beta) = 5/8 and
// (5/2 + 5/8) / 2 = gamma^2 = 25/16.
TEST_P(WorksheetLengthsTest, MeasuresWhatThePhysicsGives) {
    constexpr int kSpeed = 60;
    constexpr int kDistance = 0;
    constexpr double kContraction = 0.8;
    constexpr int kTolerance = 2;  // pixels: each end lands on a whole column
    const LengthCase& lengths = GetParam();
    const double speedRatio = controls::SpeedRatioForPosition(kSpeed);
    const Raster object(kObjectWidth, kObjectHeight, colours::kBlack);
    ASSERT_EQ(CameraRowLength::OfObject(object).Pixels(), kObjectWidth);
    const auto instants = WorksheetInstants(speedRatio).Choose(kDistance, lengths.view);
    for (std::size_t index = 0; index < kPassPhases.size(); ++index) {
        SCOPED_TRACE("phase " + std::to_string(index));
        ASSERT_TRUE(instants[index].Shown());
        for (const ViewKind view : {lengths.view, WorksheetInstants::Partner(lengths.view)}) {
            RenderState state =
                RenderState::ForShift(speedRatio, kDistance, instants[index].shift, view);
            state.sampling = lengths.sampling;
            const RowSpan span = CameraRowLength::OfFrame(FreshFrame(object, state), object, state);
            if (span.Cut()) {
                // Only the lower picture may be cut, when no instant shows
                // both whole.
                EXPECT_NE(view, lengths.view);
                continue;
            }
            const double ratio = view == lengths.view ? lengths.ratios[index] : kContraction;
            EXPECT_NEAR(span.Pixels(), ratio * kObjectWidth, kTolerance) << ViewKindName(view);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Views, WorksheetLengthsTest,
    testing::Values(
        LengthCase{"CameraPoints", ViewKind::kCamera, Sampling::kPoints, {2, 1.25, 0.5}},
        LengthCase{"CameraArea", ViewKind::kCamera, Sampling::kArea, {2, 1.25, 0.5}},
        LengthCase{"LightTravelPoints",
                   ViewKind::kLightTravel,
                   Sampling::kPoints,
                   {2.5, 25.0 / 16, 0.625}}),
    [](const testing::TestParamInfo<LengthCase>& info) { return info.param.name; });

TEST(CameraRowLengthTest, LeavesOutTheMarkerAndTellsWhereTheFrameCutsTheRow) {
    // At 0.8 c, distance 40, the marker's ring lies at frame column 1095,
    // where the object has not arrived at shift 0; a frame with the object
    // drawn white shows the ring alone.
    const RenderState state = RenderState::ForShift(0.8, 40, 0);
    const Raster white(kObjectWidth, kObjectHeight, colours::kWhite);
    EXPECT_TRUE(CameraRowLength::OfFrame(FreshFrame(white, state), white, state).Empty());

    // The whole black object at shift 0 runs off the frame's left edge;
    // its leading edge lies under the ring.
    const Raster black(kObjectWidth, kObjectHeight, colours::kBlack);
    const RowSpan span = CameraRowLength::OfFrame(FreshFrame(black, state), black, state);
    EXPECT_TRUE(span.cutLeft);
    EXPECT_FALSE(span.cutRight);
    EXPECT_LE(span.first, 1);  // gaps between the stretched columns
    EXPECT_EQ(span.last, MarkerColumn(state));
}

}  // namespace
}  // namespace relcam
