// What the solid frames show physically: a slow object is its ordinary
// perspective picture, a small cube seen at right angles appears turned by
// arcsin(beta), and a sphere's outline stays a circle on the sky.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "solid/SolidReferenceRenderer.h"
#include "solid/SolidRenderer.h"
#include "solid/SurfacePaint.h"

namespace relcam {
namespace {

using namespace geometry;

constexpr double kObjectMiddle = (kObjectWidth + 1) / 2.0;

// --- At 0.1 c: the picture of the object at rest ----------------------

struct SlowCase {
    std::string name;
    int cameraDistance;
    int objectShift;
};

class SlowSpeedTest : public testing::TestWithParam<SlowCase> {};

// At beta = 0.10 a die of edge 10 pixels looks as if at rest, placed
// where it was when the light left its centre (t - s_c, s_c the centre's
// path): each of its points shows where it was s - s_c earlier or later,
// |s - s_c| <= the half diagonal 5 sqrt(3) = 8.7, i.e. up to 0.87 pixels
// displaced, with the contraction (1 - 1/gamma) * 5 = 0.03 pixels, and
// magnified by at most d/(d - 5) < 1.04 in front of the plane: less than
// one pixel. The apparent rotation shows the trailing face at most
// beta * 10 = 1 pixel wide. So where the two pictures differ, each has an
// edge within one pixel along the row.
TEST_P(SlowSpeedTest, IsThePerspectivePictureAtRest) {
    constexpr double kSpeed = 0.10;
    constexpr double kEdge = 10.0;
    const SlowCase& c = GetParam();
    const RestPoint centre{kObjectMiddle, 0.0, 0.0};
    const SolidObject die = SolidObject::Die(centre, kEdge);
    const RenderState state = RenderState::ForShift(kSpeed, c.cameraDistance, c.objectShift);
    const double gamma = state.lorentzFactor;
    const double d = state.cameraDistance;

    // The centre's lab position at time t' is i/gamma - t' beta; its light
    // reaches the camera at t after s_c = sqrt(X(t - s_c)^2 + d^2), a
    // contraction mapping in s_c (slope beta).
    const auto centreAt = [&](double time) { return centre.i / gamma - time * kSpeed; };
    double path = d;
    constexpr int kIterations = 60;
    for (int k = 0; k < kIterations; ++k) {
        const double position = centreAt(state.cameraTime - path);
        path = std::sqrt(position * position + d * d);
    }
    const double shown = centreAt(state.cameraTime - path);

    Raster moving(kFrameWidth, kFrameHeight);
    ASSERT_EQ(RenderSolidFrame(moving, die, state), SolidFrameOutcome::kDrawn);
    // The resting die with its centre at lab X = shown: the ray through
    // the plane point (X, y) is at rest coordinates
    // (centre.i - shown + lambda X, lambda y, d - lambda d).
    Raster resting(kFrameWidth, kFrameHeight);
    for (int j = kFirstObjectRow; j <= kLastObjectRow; ++j) {
        for (int x = 0; x < kFrameWidth; ++x) {
            const std::optional<LineHit> hit = FirstSurfaceAlong(
                die, {centre.i - shown, 0.0, d},
                {static_cast<double>(kCameraColumn - x), static_cast<double>(j - kCameraRow), -d});
            if (hit) {
                resting.SetPixel(x, j, SurfaceColour(die.Parts()[0], hit->face, hit->point));
            }
        }
    }

    const auto edgeNear = [](const Raster& frame, int x, int j) {
        return frame.GetPixel(x - 1, j) != frame.GetPixel(x, j) ||
               frame.GetPixel(x + 1, j) != frame.GetPixel(x, j);
    };
    int diePixels = 0;
    int far = 0;
    for (int j = kFirstObjectRow; j <= kLastObjectRow; ++j) {
        for (int x = 1; x + 1 < kFrameWidth; ++x) {
            diePixels += resting.GetPixel(x, j) != colours::kWhite ? 1 : 0;
            if (moving.GetPixel(x, j) == resting.GetPixel(x, j)) continue;
            if (!edgeNear(moving, x, j) || !edgeNear(resting, x, j)) {
                ++far;
                ADD_FAILURE() << "pixel " << x << ", " << j << " differs away from an edge";
            }
            if (far > 3) return;
        }
    }
    EXPECT_GT(diePixels, 0) << "the die is in the frame";
}

INSTANTIATE_TEST_SUITE_P(
    Positions, SlowSpeedTest,
    testing::Values(SlowCase{"ApproachingNear", 150, 0}, SlowCase{"AbreastNear", 150, 205},
                    SlowCase{"RecedingNear", 150, 450}, SlowCase{"ApproachingFar", 500, 0},
                    SlowCase{"AbreastFar", 500, 205}, SlowCase{"RecedingFar", 500, 450}),
    [](const testing::TestParamInfo<SlowCase>& info) { return info.param.name; });

// --- The apparent rotation --------------------------------------------

class ApparentRotationTest : public testing::TestWithParam<double> {};

// A die of edge e = 10 at distance d = 500, placed so that the camera
// looks at right angles to the motion onto the edge between its front and
// trailing faces: the ray through the foot point (X = 0, y = 0; in the rest
// frame g = -beta d) meets the front plane z = e/2 at lambda =
// (d - e/2)/d, i = gamma (t beta - beta (d - e/2)).
//
// A cube turned by theta = arcsin(beta) shows its front face e cos(theta)
// = e/gamma wide and its trailing face e sin(theta) = beta e wide. The
// frame is the projection onto the plane of motion, which shows a point
// at depth z scaled by d/(d - z); the faces reach z = +-e/2, so each width
// lies within a factor d/(d -+ e/2) of those: a relative e/(2d - e)
// (1.01 %). Along row 150 the faces are measured to 1e-9 pixels with the
// readout.
TEST_P(ApparentRotationTest, CubeSeenAtRightAnglesTurnsByArcsinBeta) {
    constexpr double kEdge = 10.0;
    constexpr int kDistance = 500;
    constexpr int kShift = 500;
    const double beta = GetParam();
    const RenderState state = RenderState::ForShift(beta, kDistance, kShift);
    const double gamma = state.lorentzFactor;
    const double seenEdge = gamma * (state.cameraTime * beta - beta * (kDistance - kEdge / 2));
    const SolidObject die = SolidObject::Die({seenEdge - kEdge / 2, 0.0, 0.0}, kEdge);

    // The face seen at X along row 150, or none.
    const auto faceAt = [&](double apparentX) -> std::optional<SolidFace> {
        const std::optional<SolidHit> hit =
            SolidHitAt(die, state, kCameraColumn - apparentX, kCameraRow);
        if (!hit) return std::nullopt;
        return hit->face;
    };
    // Where the face changes, X rising from -3e to 3e.
    constexpr double kScanStep = 0.01;
    constexpr int kHalvings = 50;
    std::vector<double> changes;
    std::vector<std::optional<SolidFace>> faces{faceAt(-3 * kEdge)};
    for (double x = -3 * kEdge; x < 3 * kEdge; x += kScanStep) {
        const std::optional<SolidFace> next = faceAt(x + kScanStep);
        if (next == faces.back()) continue;
        double low = x;
        double high = x + kScanStep;
        for (int k = 0; k < kHalvings; ++k) {
            const double middle = (low + high) / 2;
            (faceAt(middle) == faces.back() ? low : high) = middle;
        }
        changes.push_back(low);
        faces.push_back(next);
    }
    const std::vector<std::optional<SolidFace>> expectedFaces{std::nullopt, SolidFace::kFront,
                                                              SolidFace::kTrailing, std::nullopt};
    ASSERT_EQ(faces, expectedFaces);
    EXPECT_NEAR(changes[1], 0.0, 1e-9) << "the edge between the faces at the foot point";

    const double tolerance = kEdge / (2 * kDistance - kEdge);
    const double front = changes[1] - changes[0];
    const double trailing = changes[2] - changes[1];
    const double turn = std::asin(beta);
    EXPECT_NEAR(front / (kEdge * std::cos(turn)), 1.0, tolerance) << "front " << front;
    EXPECT_NEAR(trailing / (kEdge * std::sin(turn)), 1.0, tolerance) << "trailing " << trailing;
}

INSTANTIATE_TEST_SUITE_P(Speeds, ApparentRotationTest,
                         testing::Values(0.10, 0.30, 0.60, 0.90, 0.99),
                         [](const testing::TestParamInfo<double>& info) {
                             return "Beta" + std::to_string(std::lround(info.param * 100));
                         });

// --- The sphere's outline ---------------------------------------------

struct OutlineCase {
    std::string name;
    int objectShift;
    ViewKind view;
    bool circle;
};

class SphereOutlineTest : public testing::TestWithParam<OutlineCase> {};

// The directions from which the camera receives light from the globe's
// outline lie on one cone: in the rest frame the sphere fills a circular
// cone of rays from the camera's position at reception, and the change of
// frame (aberration) maps circles on the sky to circles. With unit
// directions u from the camera to the outline's points on the plane of
// motion, u . v = 1 for one vector v (v = axis / cos(half angle)). The
// views with one effect alone show a contracted sphere in perspective or an
// uncontracted one with light delay: not a circle.
TEST_P(SphereOutlineTest, IsACircleOnTheSkyOnlyWithBothEffects) {
    constexpr double kSpeed = 0.90;
    constexpr int kDistance = 300;
    constexpr int kRowStep = 4;
    constexpr int kHalvings = 50;
    const OutlineCase& c = GetParam();
    const SolidObject globe = SolidObject::BuiltIn(BuiltInSolid::kGlobe);
    const RenderState state = RenderState::ForShift(kSpeed, kDistance, c.objectShift, c.view);
    const auto seen = [&](double x, int j) { return SolidHitAt(globe, state, x, j).has_value(); };

    std::vector<std::array<double, 3>> directions;
    for (int j = kFirstObjectRow; j <= kLastObjectRow; j += kRowStep) {
        for (int x = 1; x < kFrameWidth; ++x) {
            const bool before = seen(x - 1, j);
            if (seen(x, j) == before) continue;
            double low = x - 1;
            double high = x;
            for (int k = 0; k < kHalvings; ++k) {
                const double middle = (low + high) / 2;
                (seen(middle, j) == before ? low : high) = middle;
            }
            const double planeX = kCameraColumn - low;
            const double planeY = j - kCameraRow;
            const double length =
                std::sqrt(planeX * planeX + planeY * planeY + kDistance * kDistance);
            directions.push_back({planeX / length, planeY / length, -kDistance / length});
        }
    }
    ASSERT_GT(directions.size(), 20u);

    // v by least squares: (sum u u^T) v = sum u, solved by determinants.
    std::array<std::array<double, 3>, 3> normal{};
    std::array<double, 3> right{};
    for (const auto& u : directions) {
        for (int a = 0; a < 3; ++a) {
            right[a] += u[a];
            for (int b = 0; b < 3; ++b) normal[a][b] += u[a] * u[b];
        }
    }
    const auto determinant = [](const std::array<std::array<double, 3>, 3>& m) {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
               m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    std::array<double, 3> v{};
    for (int k = 0; k < 3; ++k) {
        auto replaced = normal;
        for (int a = 0; a < 3; ++a) replaced[a][k] = right[a];
        v[k] = determinant(replaced) / determinant(normal);
    }
    double worst = 0;
    for (const auto& u : directions) {
        worst = std::max(worst, std::abs(u[0] * v[0] + u[1] * v[1] + u[2] * v[2] - 1));
    }
    // The outline is found to 1e-9 pixels; a residual of 1e-3 is a tenth
    // of a degree on the sky.
    if (c.circle) {
        EXPECT_LT(worst, 1e-9);
    } else {
        EXPECT_GT(worst, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Views, SphereOutlineTest,
    testing::Values(OutlineCase{"CameraApproaching", 0, ViewKind::kCamera, true},
                    OutlineCase{"CameraAbreast", 300, ViewKind::kCamera, true},
                    OutlineCase{"CameraReceding", 600, ViewKind::kCamera, true},
                    OutlineCase{"ContractionOnly", 300, ViewKind::kContraction, false},
                    OutlineCase{"LightTravelOnly", 300, ViewKind::kLightTravel, false}),
    [](const testing::TestParamInfo<OutlineCase>& info) { return info.param.name; });

}  // namespace
}  // namespace relcam
