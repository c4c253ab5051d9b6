// The Doppler factor at a frame point: on the path the stretch and squeeze
// factors, abreast of the camera (theta = 90 degrees) the time dilation
// 1/gamma alone, and nothing where the view shows no arriving light.

#include "imaging/DopplerFactor.h"

#include <gtest/gtest.h>

#include <cmath>

#include "imaging/Geometry.h"

namespace relcam {
namespace {

using geometry::kCameraColumn;
using geometry::kCameraRow;

TEST(DopplerFactor, OnThePathItIsTheStretchAndTheSqueeze) {
    for (const double beta : {0.10, 0.50, 0.80, 0.99}) {
        const RenderState state = RenderState::ForShift(beta, 0, 300);
        const double ahead = *DopplerFactor(state, {kCameraColumn - 200.0, double{kCameraRow}});
        const double behind = *DopplerFactor(state, {kCameraColumn + 150.0, double{kCameraRow}});
        EXPECT_NEAR(ahead, std::sqrt((1 + beta) / (1 - beta)), 1e-12) << beta;
        EXPECT_NEAR(behind, std::sqrt((1 - beta) / (1 + beta)), 1e-12) << beta;
    }
}

// Light from the foot point reaches a camera at d > 0 at right angles to
// the motion: only time dilation is left, D = 1/gamma (redder).
TEST(DopplerFactor, AtRightAnglesOnlyTimeDilationRemains) {
    const RenderState state = RenderState::ForShift(0.80, 40, 300);
    EXPECT_NEAR(*DopplerFactor(state, {double{kCameraColumn}, double{kCameraRow}}), 0.6, 1e-12);
    // Above the camera's row the light comes at an angle too: closer to 1.
    const double slanted = *DopplerFactor(state, {kCameraColumn - 300.0, kCameraRow - 100.0});
    EXPECT_GT(slanted, 1.0);
    EXPECT_LT(slanted, *DopplerFactor(state, {kCameraColumn - 300.0, double{kCameraRow}}));
}

TEST(DopplerFactor, NoneWithoutArrivingLight) {
    for (const ViewKind view : {ViewKind::kContraction, ViewKind::kLightTravel}) {
        EXPECT_FALSE(DopplerFactor(RenderState::ForShift(0.8, 40, 300, view), {500.0, 150.0}));
    }
    EXPECT_FALSE(DopplerFactor(RenderState::ForShift(0.8, 0, 300),
                               {double{kCameraColumn}, double{kCameraRow}}));
}

}  // namespace
}  // namespace relcam
