#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "imaging/ApparentPositionModel.h"
#include "imaging/Geometry.h"

namespace relcam {
namespace {

// --- Camera time for a shift --------------------------------------------

struct CameraTimeCase {
    std::string name;
    double speed;
    int shift;
    int expectedTime;
};

class CameraTimeTest : public ::testing::TestWithParam<CameraTimeCase> {};

TEST_P(CameraTimeTest, RoundsTheExtendedQuotientHalfToEven) {
    const auto& c = GetParam();
    EXPECT_EQ(CameraTimeForShift(c.shift, c.speed, LorentzFactor(c.speed)), c.expectedTime);
}

// At 0.80, beta*gamma lies just above 4/3, so the quotients that would be
// exact halves in real arithmetic fall just below them.
INSTANTIATE_TEST_SUITE_P(Shifts, CameraTimeTest,
                         ::testing::Values(CameraTimeCase{"Speed080Shift0", 0.80, 0, 0},
                                           CameraTimeCase{"Speed080Shift10BelowTie", 0.80, 10, 7},
                                           CameraTimeCase{"Speed080Shift20", 0.80, 20, 15},
                                           CameraTimeCase{"Speed080Shift30", 0.80, 30, 22},
                                           CameraTimeCase{"Speed080Shift1000", 0.80, 1000, 750},
                                           CameraTimeCase{"Speed080Shift1010", 0.80, 1010, 757},
                                           CameraTimeCase{"Speed010Shift1020Largest", 0.10, 1020,
                                                          10149}),
                         [](const auto& info) { return info.param.name; });

// --- Lorentz factor, apparent and marker positions ----------------------

TEST(LorentzFactorTest, MatchesTheClosedForm) {
    EXPECT_EQ(LorentzFactor(0.80), 1.6666666666666667);
    EXPECT_EQ(LorentzFactor(0.99), 7.088812050083356);
    EXPECT_NEAR(LorentzFactor(0.10), 1.00504, 1e-5);
}

struct PositionCase {
    std::string name;
    double speed;
    int distance;
    int time;
    int column;
    int rowOffset;
    double expected;
    double tolerance;
    ViewKind view = ViewKind::kCamera;
};

class ApparentPositionTest : public ::testing::TestWithParam<PositionCase> {};

TEST_P(ApparentPositionTest, KnownValues) {
    const auto& c = GetParam();
    const double gamma = LorentzFactor(c.speed);
    EXPECT_NEAR(ApparentPosition(c.column, c.rowOffset, c.time, c.speed, gamma, c.distance, c.view),
                c.expected, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Points, ApparentPositionTest,
    ::testing::Values(PositionCase{"LeadingColumnMiddleRow", 0.80, 40, 0, 1, 0, 55.017, 5e-4},
                      PositionCase{"TrailingColumn", 0.80, 40, 0, 410, 0, 1232.595, 5e-4},
                      PositionCase{"TopRow", 0.80, 40, 0, 1, -149, 207.372, 5e-4},
                      PositionCase{"MiddleColumn", 0.80, 40, 0, 205, 0, 620.155, 5e-4},
                      PositionCase{"AfterSevenTicks", 0.80, 40, 7, 1, 0, 40.590, 5e-4},
                      PositionCase{"RecedingIsNegative", 0.80, 40, 375, 205, 0, -94.734, 5e-4},
                      // Contraction only: X = w = i/gamma - t*beta = 0.6 i - 0.8 t.
                      PositionCase{"ContractionLeadingColumn", 0.80, 40, 0, 1, 0, 0.6, 1e-12,
                                   ViewKind::kContraction},
                      PositionCase{"ContractionTrailingColumn", 0.80, 40, 0, 410, 0, 246.0, 1e-12,
                                   ViewKind::kContraction},
                      PositionCase{"ContractionIgnoresRowOffset", 0.80, 40, 7, 205, -149, 117.4,
                                   1e-12, ViewKind::kContraction},
                      // Light travel only: the camera formula with w = i - t*beta.
                      PositionCase{"LightTravelLeadingColumn", 0.80, 40, 0, 1, 0, 56.157, 5e-4,
                                   ViewKind::kLightTravel},
                      PositionCase{"LightTravelTrailingColumn", 0.80, 40, 0, 410, 0, 2051.560, 5e-4,
                                   ViewKind::kLightTravel},
                      PositionCase{"LightTravelTopRow", 0.80, 40, 0, 1, -149, 208.491, 5e-4,
                                   ViewKind::kLightTravel},
                      PositionCase{"LightTravelAfterSevenTicks", 0.80, 40, 7, 1, 0, 41.526, 5e-4,
                                   ViewKind::kLightTravel}),
    [](const auto& info) { return info.param.name; });

struct MarkerCase {
    std::string name;
    double speed;
    int distance;
    double expected;
    double tolerance;
    ViewKind view = ViewKind::kCamera;
};

class CameraMarkerTest : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(CameraMarkerTest, KnownValues) {
    const auto& c = GetParam();
    EXPECT_NEAR(CameraMarkerPosition(c.speed, LorentzFactor(c.speed), c.distance, c.view),
                c.expected, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Markers, CameraMarkerTest,
    ::testing::Values(
        MarkerCase{"NoDistanceIsGammaTimesOnePlusBeta", 0.80, 0, 3.0, 1e-12},
        MarkerCase{"Slowest", 0.10, 40, 5.026, 5e-4}, MarkerCase{"Default", 0.80, 40, 55.017, 5e-4},
        MarkerCase{"Fastest", 0.99, 40, 287.893, 5e-4},
        MarkerCase{"FarOutsideTheFrame", 0.99, 500, 3516.06, 5e-3},
        MarkerCase{"ContractionIsOneOverGamma", 0.80, 40, 0.6, 1e-12, ViewKind::kContraction},
        // gamma^2 + gamma*beta*sqrt(gamma^2 + d^2); for d = 0 that is
        // gamma^2 (1 + beta) = 25/9 * 9/5.
        MarkerCase{"LightTravelNoDistance", 0.80, 0, 5.0, 1e-12, ViewKind::kLightTravel},
        MarkerCase{"LightTravelDefault", 0.80, 40, 56.157, 5e-4, ViewKind::kLightTravel},
        MarkerCase{"LightTravelFastest", 0.99, 500, 3559.566, 5e-3, ViewKind::kLightTravel}),
    [](const auto& info) { return info.param.name; });

TEST(RoundHalfEvenTest, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(0.5), 0);
    EXPECT_EQ(RoundHalfEven(1.5), 2);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(-0.5), 0);
    EXPECT_EQ(RoundHalfEven(-1.5), -2);
    EXPECT_EQ(RoundHalfEven(2.4999999999999996), 2);
    EXPECT_EQ(RoundHalfEven(-94.734), -95);
}

// --- Properties over the whole input range ------------------------------

// The emission point lies behind the current position (X >= w, w in long
// double: at 0.10 and t = 2000 the light-travel view has w = 200 - 2000 beta
// of order -1e-14, which a double evaluation rounds to 0), and X grows
// strictly with the column index, so no picture is ever mirrored. In the
// contraction view X is w itself, whatever the row offset and distance.
TEST(ApparentPositionPropertyTest, NeverBelowCurrentPositionAndStrictlyIncreasing) {
    for (const ViewKind view : kViewKinds) {
        for (int speedPosition : {10, 37, 50, 80, 99}) {
            const double beta = speedPosition / 100.0;
            const double gamma = LorentzFactor(beta);
            for (int distance : {0, 1, 40, 500}) {
                for (int rowOffset : {-149, -1, 0, 75, 149}) {
                    for (int time : {0, 7, 375, 2000, 10149}) {
                        double previous = -INFINITY;
                        for (int i = 1; i <= geometry::kObjectWidth; ++i) {
                            const double x =
                                ApparentPosition(i, rowOffset, time, beta, gamma, distance, view);
                            const auto w =
                                static_cast<double>(LabPosition(i, time, beta, gamma, view));
                            const auto where = [&] {
                                return ::testing::Message()
                                       << ViewKindName(view) << " beta " << beta << " d "
                                       << distance << " y " << rowOffset << " t " << time << " i "
                                       << i;
                            };
                            ASSERT_GE(x, w - 1e-9 * std::fabs(w)) << where();
                            ASSERT_GT(x, previous) << where();
                            if (view == ViewKind::kContraction) {
                                ASSERT_EQ(x, ApparentPosition(i, 0.0, time, beta, gamma, 0, view))
                                    << where();
                            }
                            previous = x;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace relcam
