#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <tuple>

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

RenderState StateFor(int speedPosition, int distance, int shift,
                     ViewKind view = ViewKind::kCamera) {
    return RenderState::ForShift(speedPosition / 100.0, distance, shift, view);
}

// A view's name as part of a test name (letters only).
std::string TestName(ViewKind view) {
    switch (view) {
        case ViewKind::kContraction:
            return "Contraction";
        case ViewKind::kLightTravel:
            return "LightTravel";
        case ViewKind::kCamera:
            break;
    }
    return "Camera";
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
    ViewKind view = ViewKind::kCamera;
};

class StartFrameLandingTest : public FrameRendererTest,
                              public ::testing::WithParamInterface<LandingCase> {};

TEST_P(StartFrameLandingTest, SourcePixelLandsOnItsColumn) {
    const auto& c = GetParam();
    Render(StateFor(80, 40, 0, c.view));
    EXPECT_EQ(frame_.GetPixel(c.expectedFrameColumn, c.row), SourceColour(c.columnIndex, c.row));
}

INSTANTIATE_TEST_SUITE_P(
    Landings, StartFrameLandingTest,
    ::testing::Values(
        LandingCase{"LeadingColumnRow1", 1, 1, 943},
        LandingCase{"MiddleColumnRow150", 205, 150, 530},
        LandingCase{"LeadingColumnRow299", 1, 299, 943},
        // X = 0.6 i: index 2 (X = 1.2) covers index 1
        // (X = 0.6) on column 1149.
        LandingCase{"ContractionSecondColumnRow1", 2, 1, 1149, ViewKind::kContraction},
        LandingCase{"ContractionTrailingColumnRow299", 410, 299, 904, ViewKind::kContraction},
        LandingCase{"LightTravelLeadingColumnRow1", 1, 1, 942, ViewKind::kLightTravel},
        LandingCase{"LightTravelMiddleColumnRow150", 205, 150, 122, ViewKind::kLightTravel}),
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

// In the contraction view X does not depend on the row: every row shows the
// same column indices on the same frame columns.
TEST_F(FrameRendererTest, ContractionViewMapsEveryRowAlike) {
    Render(StateFor(80, 40, 500, ViewKind::kContraction));
    constexpr std::uint32_t kColumnBits = (1u << 9) - 1;
    int objectPixels = 0;
    for (int x = 0; x < kFrameWidth; ++x) {
        const Colour first = frame_.GetPixel(x, kFirstObjectRow);
        if (first == colours::kWhite) continue;
        ++objectPixels;
        for (int j = kFirstObjectRow; j <= kLastObjectRow; ++j) {
            ASSERT_EQ(frame_.GetPixel(x, j).Value(),
                      static_cast<std::uint32_t>(j) << 9 | (first.Value() & kColumnBits))
                << x << "," << j;
        }
    }
    // Contracted to 410 / gamma = 246 frame columns.
    EXPECT_EQ(objectPixels, 246);
}

struct MarkerCase {
    std::string name;
    int speedPosition;
    int distance;
    int expectedMarkerX;
    ViewKind view = ViewKind::kCamera;
};

class MarkerPositionTest : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(MarkerPositionTest, RingIsCentredOnMarkerX) {
    const auto& c = GetParam();
    Raster frame(kFrameWidth, kFrameHeight, colours::kWhite);
    DrawCameraMarker(frame, StateFor(c.speedPosition, c.distance, 0, c.view));
    for (int x = 0; x < kFrameWidth; ++x) {
        const bool ring = std::abs(x + 0.5 - c.expectedMarkerX) > 3.0 &&
                          std::abs(x + 0.5 - c.expectedMarkerX) <= 7.0;
        ASSERT_EQ(frame.GetPixel(x, kCameraRow), ring ? colours::kBlack : colours::kWhite) << x;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Markers, MarkerPositionTest,
    ::testing::Values(MarkerCase{"Default", 80, 40, 1095}, MarkerCase{"NoDistance", 80, 0, 1147},
                      MarkerCase{"Fastest", 99, 40, 862},
                      MarkerCase{"OutsideTheFrame", 99, 500, -2366},
                      MarkerCase{"Contraction", 80, 40, 1149, ViewKind::kContraction},
                      MarkerCase{"LightTravelNoDistance", 80, 0, 1145, ViewKind::kLightTravel},
                      MarkerCase{"LightTravel", 80, 40, 1094, ViewKind::kLightTravel}),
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
        ASSERT_TRUE(frame_ == reference_)
            << ViewKindName(state.view) << " speed " << state.speedRatio << " distance "
            << state.cameraDistance << " time " << state.cameraTime;
    }
};

class ExactnessSweepTest : public ExactnessTest,
                           public ::testing::WithParamInterface<std::tuple<ViewKind, SweepCase>> {};

TEST_P(ExactnessSweepTest, EverySpeedPosition) {
    const auto& [view, sweep] = GetParam();
    std::mt19937 random(20201215u + sweep.distance);
    std::uniform_int_distribution<int> anyShift(0, 1020);
    for (int speedPosition = 10; speedPosition <= 99; ++speedPosition) {
        for (int shift : {0, 10, 1010, anyShift(random)})
            ExpectSameAsReference(StateFor(speedPosition, sweep.distance, shift, view));
    }
}

INSTANTIATE_TEST_SUITE_P(
    ViewsAndDistances, ExactnessSweepTest,
    ::testing::Combine(::testing::ValuesIn(kViewKinds),
                       ::testing::Values(SweepCase{"Distance0", 0}, SweepCase{"Distance1", 1},
                                         SweepCase{"Distance40", 40}, SweepCase{"Distance250", 250},
                                         SweepCase{"Distance500", 500})),
    [](const auto& info) {
        return TestName(std::get<0>(info.param)) + std::get<1>(info.param).name;
    });

// At beta = 0.6 (gamma = 1.25) with no distance, the middle row has
// X = gamma^2 (1 + beta) w = 2i - 1.5t in the camera view and 2.5i - 1.5t in
// the light-travel view (while w > 0): whole columns lie on exact rounding
// ties, and the extremes of time and speed stress the cancellation between
// the two terms.
TEST_F(ExactnessTest, RoundingTiesAndExtremes) {
    for (const ViewKind view : kViewKinds) {
        for (int time : {0, 1, 2, 3, 101, 333, 10149}) {
            RenderState state = StateFor(60, 0, 0, view);
            state.cameraTime = time;
            ExpectSameAsReference(state);
        }
        for (int speedPosition : {10, 99})
            for (int distance : {0, 500}) {
                RenderState state = StateFor(speedPosition, distance, 0, view);
                state.cameraTime = 10149;
                ExpectSameAsReference(state);
            }
    }
}

// No two-decimal speed gives the contraction view an exact tie at any camera
// time 0..10149: with rational gamma (0.28, 0.60, 0.80, 0.96) w is a multiple
// of 1/25 or 1/5, otherwise i/gamma is irrational. This speed, the double
// just below sqrt(7)/4, has gamma = the double nearest 4/3, which is
// 4/3 - 2^-52/3; so i/gamma = (3i/4)(1 + 2^-54) rounds to exactly 3i/4, a
// half-integer for i = 2 mod 4.
const double kSpeedWithGammaFourThirds = std::nextafter(std::sqrt(7.0) / 4.0, 0.0);

// An exact tie X = k + 1/2 with k even: rounding half to even puts the pixel
// on frame column 1150 - k, where rounding halves up would leave that column
// to another index or to the background. The first check proves the tie.
struct TieCase {
    std::string name;
    ViewKind view;
    double speedRatio;
    int distance;
    int time;
    int columnIndex;
    int row;
    double tieX;
};

class TieTest : public ExactnessTest, public ::testing::WithParamInterface<TieCase> {};

TEST_P(TieTest, RoundsHalfToEvenLikeTheReference) {
    const auto& c = GetParam();
    RenderState state = RenderState::ForShift(c.speedRatio, c.distance, 0, c.view);
    state.cameraTime = c.time;
    ASSERT_EQ(ApparentPosition(c.columnIndex, c.row - kCameraRow, c.time, state.speedRatio,
                               state.lorentzFactor, c.distance, c.view),
              c.tieX);
    ExpectSameAsReference(state);
    const int evenNeighbour = static_cast<int>(std::floor(c.tieX));
    EXPECT_EQ(frame_.GetPixel(kCameraColumn - evenNeighbour, c.row),
              SourceColour(c.columnIndex, c.row));
}

INSTANTIATE_TEST_SUITE_P(Ties, TieTest,
                         ::testing::Values(
                             // X = 2i - 1.5t: every index is a tie at odd t.
                             TieCase{"Camera", ViewKind::kCamera, 0.60, 0, 1, 8, kCameraRow, 14.5},
                             // X = 2.5i at t = 0: every odd index is a tie.
                             TieCase{"LightTravel", ViewKind::kLightTravel, 0.60, 0, 0, 9,
                                     kCameraRow, 22.5},
                             // X = 3i/4: index 6 at 4.5 covers index 5 (X = 3.75) on column 1146.
                             TieCase{"Contraction", ViewKind::kContraction,
                                     kSpeedWithGammaFourThirds, 40, 0, 6, 20, 4.5}),
                         [](const auto& info) { return info.param.name; });

// The double kernel alone is not enough: at these tie pixels of 0.60 with
// no distance it lands just beyond the half (2.5 + 4e-16, -0.5 - 1e-16)
// and rounds to the other neighbour, so the fast pass must recompute such
// rows in long double.
TEST_F(ExactnessTest, DoubleKernelAloneMissesTies) {
    struct TiePixel {
        ViewKind view;
        int time;
        int columnIndex;
        int rowOffset;
    };
    for (const TiePixel& p :
         {TiePixel{ViewKind::kCamera, 9, 5, 6}, TiePixel{ViewKind::kLightTravel, 3, 1, 0}}) {
        RenderState state = StateFor(60, 0, 0, p.view);
        state.cameraTime = p.time;
        using Wide = long double;
        const Wide gamma = state.lorentzFactor;
        const Wide w =
            LabPosition(p.columnIndex, p.time, state.speedRatio, state.lorentzFactor, p.view);
        const auto quadratic = static_cast<double>(gamma * gamma * (w * w));
        const auto linear = static_cast<double>(gamma * gamma * w);
        const auto gammaBeta = static_cast<double>(gamma * static_cast<Wide>(state.speedRatio));
        const double kernelX =
            std::sqrt(quadratic + static_cast<double>(p.rowOffset * p.rowOffset)) * gammaBeta +
            linear;
        const double exactX = ApparentPosition(p.columnIndex, p.rowOffset, p.time, state.speedRatio,
                                               state.lorentzFactor, 0, p.view);
        EXPECT_NE(RoundHalfEven(kernelX), RoundHalfEven(exactX)) << ViewKindName(p.view);
        ExpectSameAsReference(state);
    }
}

}  // namespace
}  // namespace relcam
