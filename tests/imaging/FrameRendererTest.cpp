#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "imaging/ApparentPositionModel.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "imaging/ReferenceRenderer.h"

namespace relcam {
namespace {

using namespace geometry;

// Every pixel of this object picture has its own colour, so the frame tells
// exactly which source pixel landed where: 0xRRGGBB = row << 9 | column.
Raster NumberedObject() {
    Raster picture(kObjectWidth, kObjectHeight);
    for (int y = 0; y < kObjectHeight; ++y)
        for (int x = 0; x < kObjectWidth; ++x)
            picture.SetPixel(x, y, Colour::FromRgb(static_cast<std::uint32_t>(y << 9 | x)));
    return picture;
}

Colour SourceColour(int columnIndex, int row) {
    return Colour::FromRgb(static_cast<std::uint32_t>(row << 9 | (kObjectWidth - columnIndex)));
}

RenderState StateFor(int speedPosition, int distance, int shift) {
    return RenderState::ForShift(speedPosition / 100.0, distance, shift);
}

class FrameRendererTest : public ::testing::Test {
  protected:
    const Raster background_{kFrameWidth, kFrameHeight, colours::kWhite};
    const Raster object_ = NumberedObject();
    Raster frame_{kFrameWidth, kFrameHeight};

    void Render(const RenderState& state) {
        ClearToBackground(frame_, background_);
        RenderFrame(frame_, object_, state);
    }
};

// --- The start frame at 0.80, distance 40 --------------------------------

struct LandingCase {
    std::string name;
    int columnIndex;
    int row;
    int expectedFrameColumn;
};

class StartFrameLandingTest : public FrameRendererTest,
                              public ::testing::WithParamInterface<LandingCase> {};

TEST_P(StartFrameLandingTest, SourcePixelLandsOnItsColumn) {
    Render(StateFor(80, 40, 0));
    const auto& c = GetParam();
    EXPECT_EQ(frame_.GetPixel(c.expectedFrameColumn, c.row), SourceColour(c.columnIndex, c.row));
}

INSTANTIATE_TEST_SUITE_P(Landings, StartFrameLandingTest,
                         ::testing::Values(LandingCase{"LeadingColumnRow1", 1, 1, 943},
                                           LandingCase{"MiddleColumnRow150", 205, 150, 530},
                                           LandingCase{"LeadingColumnRow299", 1, 299, 943}),
                         [](const auto& info) { return info.param.name; });

TEST_F(FrameRendererTest, TrailingColumnFallsOffTheFrameAndMarkerCoversTheLeadingOne) {
    Render(StateFor(80, 40, 0));
    // Column index 410 lands on -83: that source pixel appears nowhere.
    const Colour trailing = SourceColour(kObjectWidth, kCameraRow);
    for (int x = 0; x < kFrameWidth; ++x) ASSERT_NE(frame_.GetPixel(x, kCameraRow), trailing);
    // Column index 1 lands on 1095 = MarkerX, under the white centre of the ring.
    EXPECT_EQ(frame_.GetPixel(1095, kCameraRow), colours::kWhite);
    EXPECT_EQ(frame_.GetPixel(1095 - 6, kCameraRow), colours::kBlack);
    EXPECT_EQ(frame_.GetPixel(1095 + 6, kCameraRow), colours::kBlack);
    EXPECT_EQ(frame_.GetPixel(1095, kCameraRow - 6), colours::kBlack);
}

TEST_F(FrameRendererTest, RowZeroKeepsTheBackground) {
    Render(StateFor(80, 40, 500));
    for (int x = 0; x < kFrameWidth; ++x) ASSERT_EQ(frame_.GetPixel(x, 0), colours::kWhite) << x;
}

TEST_F(FrameRendererTest, WhiteObjectGivesWhiteFrameExceptTheMarker) {
    const Raster white(kObjectWidth, kObjectHeight, colours::kWhite);
    ClearToBackground(frame_, background_);
    RenderFrame(frame_, white, StateFor(80, 40, 500));
    for (int y = 0; y < kFrameHeight; ++y)
        for (int x = 0; x < kFrameWidth; ++x) {
            const bool nearMarker = std::abs(x - 1095) <= 7 && std::abs(y - kCameraRow) <= 7;
            if (!nearMarker) {
                ASSERT_EQ(frame_.GetPixel(x, y), colours::kWhite) << x << "," << y;
            }
        }
}

// Receding at 0.99: many source columns collapse onto one frame column, and
// the one with the largest index (furthest back on the object) stays.
TEST_F(FrameRendererTest, CollapsedColumnsKeepTheLargestIndex) {
    const RenderState state = StateFor(99, 40, 1000);
    Render(state);
    const int row = 200;
    int collapsed = 0;
    for (int i = 1; i <= kObjectWidth; ++i) {
        const long column =
            kCameraColumn -
            RoundHalfEven(ApparentPosition(i, row - kCameraRow, state.cameraTime, state.speedRatio,
                                           state.lorentzFactor, state.cameraDistance));
        const long next =
            i < kObjectWidth
                ? kCameraColumn - RoundHalfEven(ApparentPosition(
                                      i + 1, row - kCameraRow, state.cameraTime, state.speedRatio,
                                      state.lorentzFactor, state.cameraDistance))
                : -1;
        if (column == next) {
            ++collapsed;
            continue;
        }
        if (column >= 0 && column < kFrameWidth) {
            EXPECT_EQ(frame_.GetPixel(static_cast<int>(column), row), SourceColour(i, row)) << i;
        }
    }
    EXPECT_GT(collapsed, 100);
}

struct MarkerCase {
    std::string name;
    int speedPosition;
    int distance;
    int expectedMarkerX;
};

class MarkerPositionTest : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(MarkerPositionTest, RingIsCentredOnMarkerX) {
    const auto& c = GetParam();
    Raster frame(kFrameWidth, kFrameHeight, colours::kWhite);
    DrawCameraMarker(frame, StateFor(c.speedPosition, c.distance, 0));
    for (int x = 0; x < kFrameWidth; ++x) {
        const bool ring = std::abs(x + 0.5 - c.expectedMarkerX) > 3.0 &&
                          std::abs(x + 0.5 - c.expectedMarkerX) <= 7.0;
        ASSERT_EQ(frame.GetPixel(x, kCameraRow), ring ? colours::kBlack : colours::kWhite) << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Markers, MarkerPositionTest,
                         ::testing::Values(MarkerCase{"Default", 80, 40, 1095},
                                           MarkerCase{"NoDistance", 80, 0, 1147},
                                           MarkerCase{"Fastest", 99, 40, 862},
                                           MarkerCase{"OutsideTheFrame", 99, 500, -2366}),
                         [](const auto& info) { return info.param.name; });

// --- Exactness: the fast pass equals the per-pixel long double pass -------

struct SweepCase {
    std::string name;
    int distance;
};

class ExactnessTest : public FrameRendererTest {
  protected:
    Raster reference_{kFrameWidth, kFrameHeight};

    void ExpectSameAsReference(const RenderState& state) {
        Render(state);
        ClearToBackground(reference_, background_);
        RenderFrameReference(reference_, object_, state);
        ASSERT_TRUE(frame_ == reference_) << "speed " << state.speedRatio << " distance "
                                          << state.cameraDistance << " time " << state.cameraTime;
    }
};

class ExactnessSweepTest : public ExactnessTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(ExactnessSweepTest, EverySpeedPosition) {
    std::mt19937 random(20201215u + GetParam().distance);
    std::uniform_int_distribution<int> anyShift(0, 1020);
    for (int speedPosition = 10; speedPosition <= 99; ++speedPosition) {
        for (int shift : {0, 10, 1010, anyShift(random)})
            ExpectSameAsReference(StateFor(speedPosition, GetParam().distance, shift));
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, ExactnessSweepTest,
                         ::testing::Values(SweepCase{"Distance0", 0}, SweepCase{"Distance1", 1},
                                           SweepCase{"Distance40", 40},
                                           SweepCase{"Distance250", 250},
                                           SweepCase{"Distance500", 500}),
                         [](const auto& info) { return info.param.name; });

// At beta = 0.6 (gamma = 1.25) with no distance, the middle row has
// X = gamma^2 (1 + beta) w = 2i - 1.5t: every odd camera time puts whole
// columns on exact rounding ties, and the extremes of time and speed stress
// the cancellation between the two terms.
TEST_F(ExactnessTest, RoundingTiesAndExtremes) {
    for (int time : {1, 3, 101, 333, 10149}) {
        RenderState state = StateFor(60, 0, 0);
        state.cameraTime = time;
        ExpectSameAsReference(state);
    }
    for (int speedPosition : {10, 99})
        for (int distance : {0, 500}) {
            RenderState state = StateFor(speedPosition, distance, 0);
            state.cameraTime = 10149;
            ExpectSameAsReference(state);
        }
}

}  // namespace
}  // namespace relcam
