// Reading a frame back: a pixel leads to the column index whose light the
// camera receives there and to the moment that light left it, and a ruler
// across the camera's row shows the Doppler stretch and squeeze.

#include "imaging/FrameReading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "imaging/ApparentPositionModel.h"
#include "imaging/Geometry.h"

namespace relcam {
namespace {

using namespace geometry;

struct ReadingCase {
    std::string name;
    double speedRatio;
    int cameraDistance;
    int objectShift;
    ViewKind view;
};

class FrameReadingTest : public testing::TestWithParam<ReadingCase> {
  protected:
    RenderState State() const {
        const ReadingCase& c = GetParam();
        return RenderState::ForShift(c.speedRatio, c.cameraDistance, c.objectShift, c.view);
    }
};

// The light seen at a pixel left the point the pixel leads back to, at the
// moment named, from the place where that point then was: the lab
// position of column index i at time te is i/gamma - te*beta (i - te*beta
// without contraction), and it must equal the pixel's apparent X.
TEST_P(FrameReadingTest, PixelLeadsToThePointWhoseLightArrivesThere) {
    const RenderState state = State();
    int onObject = 0;
    for (int column = 0; column < kFrameWidth; column += 7) {
        for (const int row : {1, 60, 150, 299}) {
            const SeenPoint seen = SeenAt(state, {double(column), double(row)});
            if (!seen.columnIndex) continue;
            ++onObject;
            const double rest = state.view == ViewKind::kLightTravel
                                    ? *seen.columnIndex
                                    : *seen.columnIndex / state.lorentzFactor;
            const double labX = rest - seen.emissionTime * state.speedRatio;
            EXPECT_NEAR(labX, kCameraColumn - column, 1e-6) << column << ", " << row;
            EXPECT_EQ(seen.rowOffset, row - kCameraRow);
            EXPECT_GE(*seen.columnIndex, 0.5);
            EXPECT_LE(*seen.columnIndex, kObjectWidth + 0.5);
        }
    }
    EXPECT_GT(onObject, 0) << "the case shows no object";
}

// A whole object column seen at its own apparent position.
TEST_P(FrameReadingTest, ForwardAndBackAgree) {
    const RenderState state = State();
    for (const int index : {1, 205, 410}) {
        const double x = ApparentPosition(index, 0.0, state.cameraTime, state.speedRatio,
                                          state.lorentzFactor, state.cameraDistance, state.view);
        const SeenPoint seen = SeenAt(state, {kCameraColumn - x, double(kCameraRow)});
        ASSERT_TRUE(seen.columnIndex);
        EXPECT_NEAR(*seen.columnIndex, index, 1e-6);
    }
}

// The object appears only between the span's columns: every row seen a
// column beyond either end shows the background. And the span is tight:
// walking in from its right end on the camera's row, the first object
// column seen is the leading one or its neighbour; from its left end on
// the top row, the trailing one or its neighbour.
TEST_P(FrameReadingTest, ApparentSpanHoldsTheWholeObject) {
    const RenderState state = State();
    const ApparentColumns span = ApparentSpan(state);
    ASSERT_LT(span.left, span.right);
    for (int row = kFirstObjectRow; row <= kLastObjectRow; ++row) {
        EXPECT_FALSE(SeenAt(state, {span.right + 1.0, static_cast<double>(row)}).columnIndex)
            << row;
        EXPECT_FALSE(SeenAt(state, {span.left - 1.0, static_cast<double>(row)}).columnIndex) << row;
    }
    const auto firstSeen = [&state, &span](double from, double step, double row) {
        for (double column = from; column >= span.left && column <= span.right; column += step) {
            if (const auto index = SeenAt(state, {column, row}).columnIndex) return *index;
        }
        return -1.0;
    };
    EXPECT_LE(firstSeen(std::floor(span.right), -1.0, kCameraRow), 2.0);
    EXPECT_GE(firstSeen(std::ceil(span.left), 1.0, kFirstObjectRow), kObjectWidth - 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Views, FrameReadingTest,
    testing::Values(ReadingCase{"CameraApproaching", 0.9, 40, 100, ViewKind::kCamera},
                    ReadingCase{"CameraReceding", 0.5, 0, 900, ViewKind::kCamera},
                    ReadingCase{"CameraFarAndFast", 0.99, 500, 1000, ViewKind::kCamera},
                    ReadingCase{"Contraction", 0.8, 40, 500, ViewKind::kContraction},
                    ReadingCase{"LightTravel", 0.6, 200, 600, ViewKind::kLightTravel}),
    [](const testing::TestParamInfo<ReadingCase>& info) { return info.param.name; });

TEST(FrameReading, BackgroundBeyondTheObjectAndOnRowZero) {
    const RenderState state = RenderState::ForShift(0.5, 40, 500, ViewKind::kCamera);
    const double middle =
        kCameraColumn - ApparentPosition(205, 0.0, state.cameraTime, state.speedRatio,
                                         state.lorentzFactor, state.cameraDistance);
    EXPECT_TRUE(SeenAt(state, {middle, 150}).columnIndex);
    EXPECT_FALSE(SeenAt(state, {middle, 0}).columnIndex);
    EXPECT_FALSE(SeenAt(state, {0, 150}).columnIndex);
    EXPECT_FALSE(SeenAt(state, {kFrameWidth - 1, 150}).columnIndex);
}

// With the camera in the plane (d = 0) a short stretch of the camera's row
// is the object's rest length times the Doppler factor
// sqrt((1 + beta)/(1 - beta)) while it approaches and its inverse while it
// recedes; the contraction view shows 1/gamma everywhere (gamma = 1.25), and nothing
// changes a vertical length.
TEST(FrameReading, RulerShowsDopplerFactorsAndContraction) {
    constexpr double kBeta = 0.6;
    const double doppler = std::sqrt((1 + kBeta) / (1 - kBeta));  // 2
    constexpr double kLength = 20.0;
    // From the place where column index 200 appears, 20 pixels along the
    // camera's row: at shift 0 the object lies wholly on the approaching
    // side, at shift 1000 wholly past the camera.
    const auto ratio = [&](ViewKind view, int shift) {
        const RenderState state = RenderState::ForShift(kBeta, 0, shift, view);
        const double from = kCameraColumn - ApparentPosition(200, 0.0, state.cameraTime, kBeta,
                                                             state.lorentzFactor, 0, view);
        const RulerReading reading =
            Measure(state, {from, double(kCameraRow)}, {from + kLength, double(kCameraRow)});
        EXPECT_DOUBLE_EQ(reading.frameLength, kLength);
        return reading.ratio.value_or(-1.0);
    };
    EXPECT_NEAR(ratio(ViewKind::kCamera, 0), doppler, 1e-9);
    EXPECT_NEAR(ratio(ViewKind::kCamera, 1000), 1 / doppler, 1e-9);
    EXPECT_NEAR(ratio(ViewKind::kContraction, 500), 1 / 1.25, 1e-9);
    // Without the contraction, gamma times the Doppler factor: 1/(1 - beta).
    EXPECT_NEAR(ratio(ViewKind::kLightTravel, 0), 1 / (1 - kBeta), 1e-9);

    const RenderState state = RenderState::ForShift(kBeta, 0, 500, ViewKind::kContraction);
    const RulerReading vertical = Measure(state, {1400, 100}, {1400, 200});
    ASSERT_TRUE(vertical.ratio);
    EXPECT_DOUBLE_EQ(*vertical.ratio, 1.0);
}

TEST(FrameReading, RulerWithAnEndOnTheBackgroundHasNoRestLength) {
    const RenderState state = RenderState::ForShift(0.5, 40, 500);
    const RulerReading reading = Measure(state, {0, 150}, {1150, 150});
    EXPECT_DOUBLE_EQ(reading.frameLength, 1150);
    EXPECT_FALSE(reading.restLength);
    EXPECT_FALSE(reading.ratio);
}

// The column the lab has level with the camera: in both contracted views
// the shift (up to the rounding of t), without contraction a 1/gamma part
// of it.
TEST(FrameReading, ColumnAbreastFollowsTheShift) {
    const RenderState camera = RenderState::ForShift(0.6, 40, 500, ViewKind::kCamera);
    EXPECT_NEAR(ColumnAbreast(camera), 500, 0.6 * 1.25);
    const RenderState lightTravel = RenderState::ForShift(0.6, 40, 500, ViewKind::kLightTravel);
    EXPECT_NEAR(ColumnAbreast(lightTravel), ColumnAbreast(camera) / 1.25, 1e-9);
    EXPECT_DOUBLE_EQ(ColumnAbreast(RenderState::ForShift(0.6, 40, 0)), 0.0);
}

struct PassCase {
    std::string name;
    double speedRatio;
    int cameraDistance;
    int objectShift;
    bool past;
};

class AppearsPastCameraTest : public testing::TestWithParam<PassCase> {};

// Checked against the forward map: the trailing column's apparent X.
TEST_P(AppearsPastCameraTest, MatchesTheTrailingEdgesApparentPosition) {
    const PassCase& c = GetParam();
    const RenderState state = RenderState::ForShift(c.speedRatio, c.cameraDistance, c.objectShift);
    EXPECT_EQ(AppearsPastCamera(state), c.past);
}

INSTANTIATE_TEST_SUITE_P(Runs, AppearsPastCameraTest,
                         testing::Values(PassCase{"StartFrame", 0.5, 40, 0, false},
                                         PassCase{"EndOfRunNear", 0.5, 40, 1000, true},
                                         PassCase{"EndOfRunFarAndFast", 0.99, 500, 1000, false},
                                         PassCase{"EndOfRunFastCloseUp", 0.99, 0, 1000, true}),
                         [](const testing::TestParamInfo<PassCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace relcam
