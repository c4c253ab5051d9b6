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

// One input of the property sweeps: view, speed, distance, row offset,
// camera time; the column index runs over the whole object.
struct SweepPoint {
    ViewKind view;
    double beta;
    double gamma;
    int distance;
    int rowOffset;
    int time;
};

::testing::Message Describe(const SweepPoint& p, int column) {
    return ::testing::Message() << ViewKindName(p.view) << " beta " << p.beta << " d " << p.distance
                                << " y " << p.rowOffset << " t " << p.time << " i " << column;
}

// Speeds across the slider's range, distances from 0 to the largest,
// rows from the top to the bottom edge, times up to the slowest run's end.
template <typename Check>
void ForEverySweepPoint(Check check) {
    for (const ViewKind view : kViewKinds) {
        for (int speedPosition : {10, 37, 50, 80, 99}) {
            const double beta = speedPosition / 100.0;
            const double gamma = LorentzFactor(beta);
            for (int distance : {0, 1, 40, 500}) {
                for (int rowOffset : {-149, -1, 0, 75, 149}) {
                    for (int time : {0, 7, 375, 2000, 10149}) {
                        check(SweepPoint{view, beta, gamma, distance, rowOffset, time});
                    }
                }
            }
        }
    }
}

// The emission point lies behind the current position (X >= w, w in long
// double: at 0.10 and t = 2000 the light-travel view has w = 200 - 2000 beta
// of order -1e-14, which a double evaluation rounds to 0), and X grows
// strictly with the column index, so no picture is ever mirrored. In the
// contraction view X is w itself, whatever the row offset and distance.
TEST(ApparentPositionPropertyTest, NeverBelowCurrentPositionAndStrictlyIncreasing) {
    ForEverySweepPoint([](const SweepPoint& p) {
        double previous = -INFINITY;
        for (int i = 1; i <= geometry::kObjectWidth; ++i) {
            const double x =
                ApparentPosition(i, p.rowOffset, p.time, p.beta, p.gamma, p.distance, p.view);
            const auto w = static_cast<double>(LabPosition(i, p.time, p.beta, p.gamma, p.view));
            ASSERT_GE(x, w - 1e-9 * std::fabs(w)) << Describe(p, i);
            ASSERT_GT(x, previous) << Describe(p, i);
            if (p.view == ViewKind::kContraction) {
                ASSERT_EQ(x, ApparentPosition(i, 0.0, p.time, p.beta, p.gamma, 0, p.view))
                    << Describe(p, i);
            }
            previous = x;
        }
    });
}

// Each view's X put back into the equation that defines it, with the lab
// position written out here rather than taken from the model:
//   camera        X - w = beta * sqrt(X^2 + y^2 + d^2),  w = i/gamma - t*beta
//   light travel  the same with w = i - t*beta (no contraction)
//   contraction   X = i/gamma - t*beta
// X is a double, so the residual may be a few units in the last place of
// the terms, |X| + |w| + sqrt(...); 1e-12 of them is far below a pixel and
// far above that rounding.
TEST(ApparentPositionPropertyTest, SolvesTheDefiningEquationOfItsView) {
    ForEverySweepPoint([](const SweepPoint& p) {
        const long double beta = p.beta;
        const long double gamma = p.gamma;
        const long double y = p.rowOffset;
        const long double d = p.distance;
        for (int i = 1; i <= geometry::kObjectWidth; ++i) {
            const long double x =
                ApparentPosition(i, p.rowOffset, p.time, p.beta, p.gamma, p.distance, p.view);
            const long double contracted = i / gamma - p.time * beta;
            const long double atRest = i - p.time * beta;
            long double residual = 0;
            long double scale = 0;
            switch (p.view) {
                case ViewKind::kContraction:
                    residual = x - contracted;
                    scale = std::fabs(x) + std::fabs(contracted);
                    break;
                case ViewKind::kCamera:
                case ViewKind::kLightTravel: {
                    const long double w = p.view == ViewKind::kCamera ? contracted : atRest;
                    const long double distanceToCamera = std::sqrt(x * x + y * y + d * d);
                    residual = x - w - beta * distanceToCamera;
                    scale = std::fabs(x) + std::fabs(w) + distanceToCamera;
                    break;
                }
            }
            ASSERT_LE(std::fabs(residual), 1e-12L * (1 + scale))
                << Describe(p, i) << " residual " << static_cast<double>(residual);
        }
    });
}

}  // namespace
}  // namespace relcam
