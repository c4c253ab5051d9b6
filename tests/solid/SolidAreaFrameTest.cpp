// The anti-aliased solid frame is, on every pixel, the average of the 16
// rays of its 4 x 4 grid, rounded half to even, rays that meet nothing
// counting with the background: however the renderer saves work (pixels
// whose rays all see one colour, rows shared among threads), no pixel may
// differ from tracing all 16 rays.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "imaging/RowPool.h"
#include "solid/SolidRenderer.h"
#include "solid/SolidTracer.h"
#include "solid/SurfacePaint.h"

namespace relcam {
namespace {

using namespace geometry;

// Rays along each side of a pixel. The frame under test must use the same grid, since the
// comparison is exact and other ray positions would change the averages.
constexpr int kSteps = 4;
constexpr int kRays = kSteps * kSteps;
// The centre of one of the four equal cells across a pixel, measured from the pixel's centre:
// steps 0 to 3 give -0.375, -0.125, 0.125 and 0.375. The values are symmetric about 0, and no ray
// runs through the pixel's centre itself.
constexpr double GridOffset(int step) {
    return (step + 0.5) / kSteps - 0.5;
}

// The definition, ray by ray over the whole frame, every part tried for
// every ray, drawn over a white frame.
Raster SixteenRays(const SolidObject& object, const RenderState& state) {
    // White here must agree with the 255 that missed rays contribute below and with the white
    // frames the tests hand to the renderer.
    Raster frame(kFrameWidth, kFrameHeight, colours::kWhite);
    SolidTracer<double> tracer(object, state);
    for (int j = kFirstObjectRow; j <= kLastObjectRow; ++j) {
        // Totals for one row of pixels, cleared for each row because its four sub-rows all add to
        // them. A channel reaches at most 16 * 255 = 4080.
        std::array<std::array<std::uint32_t, 3>, kFrameWidth> sums{};
        std::array<int, kFrameWidth> met{};
        for (int rowStep = 0; rowStep < kSteps; ++rowStep) {
            // The sub-row is set before any ray of it is traced; the calls below pass only the
            // offset along the row.
            tracer.SetRow(j - kCameraRow + GridOffset(rowStep));
            for (int x = 0; x < kFrameWidth; ++x) {
                for (int columnStep = 0; columnStep < kSteps; ++columnStep) {
                    // The plane's X grows to the left in the frame, so the column is subtracted
                    // from the camera column, whereas the row above has the camera row subtracted
                    // from it.
                    const double offset =
                        tracer.Offset(kCameraColumn - (x + GridOffset(columnStep)));
                    SolidTracer<double>::Hit hit;
                    // A ray that meets nothing adds to neither the sums nor the count; its share
                    // of background is put in once the row is complete.
                    if (!tracer.FirstHit(offset, SolidTracer<double>::kAllParts, hit)) continue;
                    const Colour colour = SurfaceColour(object.Parts()[hit.part], hit.face,
                                                        tracer.PointAt(offset, hit.lambda));
                    sums[x][0] += colour.Red();
                    sums[x][1] += colour.Green();
                    sums[x][2] += colour.Blue();
                    ++met[x];
                }
            }
        }
        for (int x = 0; x < kFrameWidth; ++x) {
            // The pixel is already white, which is also what the average would give: 16 * 255 / 16
            // = 255.
            if (met[x] == 0) continue;
            std::array<std::uint8_t, 3> levels{};
            for (int channel = 0; channel < 3; ++channel) {
                // Missed rays count as white. With 10 rays met and a red sum of 1006, the total is
                // 1006 + 6 * 255 = 2536.
                const std::uint32_t total =
                    sums[x][channel] + static_cast<std::uint32_t>((kRays - met[x]) * 255);
                std::uint32_t level = total / kRays;
                const std::uint32_t rest = total % kRays;
                // Integer arithmetic keeps ties exact. A total of 2536 is 158 rest 8, a tie on an
                // even level, so 158 stays; 2552 is 159 rest 8 and goes up to 160. The largest
                // total, 4080, gives 255 rest 0, so the level never passes 255.
                if (rest > kRays / 2 || (rest == kRays / 2 && level % 2 == 1)) ++level;
                levels[channel] = static_cast<std::uint8_t>(level);
            }
            frame.SetPixel(x, j, Colour::FromRgb(levels[0], levels[1], levels[2]));
        }
    }
    return frame;
}

// One scene to compare. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits or underscores.
struct AreaCase {
    std::string name;
    BuiltInSolid solid;
    double speedRatio;
    int cameraDistance;  // 0: the solid's smallest
    int objectShift;
    ViewKind view;
};

class SolidAreaFrameTest : public testing::TestWithParam<AreaCase> {};

// The reference is traced once and serves both passes, without and with the pool, so both must
// reproduce the same frame exactly.
TEST_P(SolidAreaFrameTest, EveryPixelIsTheAverageOfItsSixteenRays) {
    const AreaCase& c = GetParam();
    const SolidObject object = SolidObject::BuiltIn(c.solid);
    const int distance = c.cameraDistance > 0 ? c.cameraDistance : MinimumCameraDistance(object);
    RenderState state = RenderState::ForShift(c.speedRatio, distance, c.objectShift, c.view);
    state.sampling = Sampling::kArea;
    const Raster expected = SixteenRays(object, state);
    RowPool pair(2);
    for (RowPool* pool : {static_cast<RowPool*>(nullptr), &pair}) {
        // A fresh frame for each pass, so that pixels left by the first cannot hide ones the
        // second fails to draw.
        Raster frame(kFrameWidth, kFrameHeight, colours::kWhite);
        ASSERT_EQ(RenderSolidFrame(frame, object, state, pool), SolidFrameOutcome::kDrawn);
        int wrong = 0;
        std::string firstWrong;
        // All rows are compared, including those outside the object rows, where the reference
        // stays white.
        for (int j = 0; j < kFrameHeight; ++j) {
            for (int x = 0; x < kFrameWidth; ++x) {
                if (frame.GetPixel(x, j) == expected.GetPixel(x, j)) continue;
                // Only the first difference is kept for the message; the others are just counted.
                if (wrong++ == 0) firstWrong = std::to_string(x) + ", " + std::to_string(j);
            }
        }
        EXPECT_EQ(wrong, 0) << (pool ? "two threads" : "one thread") << ": first at " << firstWrong;
    }
    // An empty reference would let a renderer that draws nothing pass, so the object has to show
    // in each case.
    EXPECT_NE(expected, Raster(kFrameWidth, kFrameHeight, colours::kWhite));
}

// The point-sampled sweep's frames, and the heaviest anti-aliased ones: the
// camera at the solid's smallest distance at 0.80 c and 0.99 c.
INSTANTIATE_TEST_SUITE_P(
    Frames, SolidAreaFrameTest,
    testing::Values(
        AreaCase{"DieSlowFar", BuiltInSolid::kDie, 0.10, 500, 300, ViewKind::kCamera},
        AreaCase{"DieStart", BuiltInSolid::kDie, 0.50, 100, 0, ViewKind::kCamera},
        AreaCase{"DieAbreast", BuiltInSolid::kDie, 0.80, 200, 250, ViewKind::kCamera},
        AreaCase{"DieNearest", BuiltInSolid::kDie, 0.99, 0, 150, ViewKind::kCamera},
        AreaCase{"DieNearestSlower", BuiltInSolid::kDie, 0.80, 0, 300, ViewKind::kCamera},
        AreaCase{"DieContraction", BuiltInSolid::kDie, 0.90, 120, 400, ViewKind::kContraction},
        AreaCase{"DieLightTravel", BuiltInSolid::kDie, 0.60, 300, 600, ViewKind::kLightTravel},
        AreaCase{"GlobeSlow", BuiltInSolid::kGlobe, 0.10, 160, 800, ViewKind::kCamera},
        AreaCase{"GlobeReceding", BuiltInSolid::kGlobe, 0.80, 300, 500, ViewKind::kCamera},
        AreaCase{"GlobeTypical", BuiltInSolid::kGlobe, 0.80, 200, 300, ViewKind::kCamera},
        AreaCase{"GlobeNearest", BuiltInSolid::kGlobe, 0.99, 0, 300, ViewKind::kCamera},
        AreaCase{"GlobeContraction", BuiltInSolid::kGlobe, 0.50, 200, 200, ViewKind::kContraction},
        AreaCase{"GlobeLightTravel", BuiltInSolid::kGlobe, 0.90, 400, 100, ViewKind::kLightTravel},
        AreaCase{"PolesSlow", BuiltInSolid::kRangingPoles, 0.10, 250, 600, ViewKind::kCamera},
        AreaCase{"PolesApproaching", BuiltInSolid::kRangingPoles, 0.90, 40, 100, ViewKind::kCamera},
        AreaCase{"PolesNearest", BuiltInSolid::kRangingPoles, 0.99, 0, 800, ViewKind::kCamera},
        AreaCase{"PolesNearestSlower", BuiltInSolid::kRangingPoles, 0.80, 0, 300,
                 ViewKind::kCamera},
        AreaCase{"PolesContraction", BuiltInSolid::kRangingPoles, 0.60, 60, 300,
                 ViewKind::kContraction},
        AreaCase{"PolesLightTravel", BuiltInSolid::kRangingPoles, 0.80, 500, 500,
                 ViewKind::kLightTravel}),
    [](const testing::TestParamInfo<AreaCase>& info) { return info.param.name; });

// A globe centred off the plane of motion is not its own mirror image
// about the camera row: its lower rows must be traced, not mirrored.
TEST(SolidAreaFrameTest, AGlobeOffThePlaneOfMotionIsTracedRowByRow) {
    // One centre is off by just the spacing of two sub-rows, the other by whole pixels to the
    // opposite side.
    for (const double centreY : {0.25, -3.0}) {
        const SolidObject object = SolidObject::Globe({205.5, centreY, 0.0}, 120.0);
        // The smallest distance is asked of this globe, as it is not a built-in one.
        RenderState state =
            RenderState::ForShift(0.99, MinimumCameraDistance(object), 300, ViewKind::kCamera);
        state.sampling = Sampling::kArea;
        Raster frame(kFrameWidth, kFrameHeight, colours::kWhite);
        ASSERT_EQ(RenderSolidFrame(frame, object, state), SolidFrameOutcome::kDrawn);
        EXPECT_EQ(frame, SixteenRays(object, state)) << "centre y " << centreY;
    }
}

}  // namespace
}  // namespace relcam
