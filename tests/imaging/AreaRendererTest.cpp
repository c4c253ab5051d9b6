// The area-sampled frame: the inverse map solves each view's equation, the
// fast renderer matches the long-double definition, and the picture has no
// gaps where the point-sampled one has them.

#include "imaging/AreaRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "imaging/ApparentPositionModel.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"

namespace relcam {
namespace {

using namespace geometry;

struct AreaCase {
    std::string name;
    double speedRatio;
    int cameraDistance;
    int objectShift;
    ViewKind view;
};

// Failure messages name the case.
void PrintTo(const AreaCase& c, std::ostream* out) {
    *out << c.name;
}

// Every pixel different from its neighbours in each channel.
Raster Pattern() {
    Raster picture(kObjectWidth, kObjectHeight);
    for (int y = 0; y < kObjectHeight; ++y) {
        for (int x = 0; x < kObjectWidth; ++x) {
            picture.SetPixel(x, y,
                             Colour::FromRgb(static_cast<std::uint8_t>(x * 7 + y),
                                             static_cast<std::uint8_t>(x * 3 + y * 5),
                                             static_cast<std::uint8_t>(x * 11 + y * 13)));
        }
    }
    return picture;
}

int LargestDifference(Colour a, Colour b) {
    return std::max({std::abs(a.Red() - b.Red()), std::abs(a.Green() - b.Green()),
                     std::abs(a.Blue() - b.Blue())});
}

class AreaRendererTest : public testing::TestWithParam<AreaCase> {};

TEST_P(AreaRendererTest, InverseMapSolvesTheViewsEquation) {
    const AreaCase& c = GetParam();
    const RenderState state =
        RenderState::ForShift(c.speedRatio, c.cameraDistance, c.objectShift, c.view);
    for (const int row : {1, 150, 299}) {
        const double y = row - kCameraRow;
        for (const int index : {1, 205, 410}) {
            const double apparentX =
                ApparentPosition(index, y, state.cameraTime, state.speedRatio, state.lorentzFactor,
                                 state.cameraDistance, state.view);
            const long double back =
                ColumnIndexAt(apparentX, y, state.cameraTime, state.speedRatio, state.lorentzFactor,
                              state.cameraDistance, state.view);
            // X is stored as double: an error of half its ulp, times
            // dI/dX (at most gamma^2 (1 + beta) < 100 here).
            EXPECT_NEAR(static_cast<double>(back), index, 1e-9)
                << "row " << row << ", index " << index;
        }
    }
}

// Over a coloured background, so that a pixel one renderer writes and the
// other leaves alone shows as well.
TEST_P(AreaRendererTest, FastFrameMatchesTheDefinition) {
    const AreaCase& c = GetParam();
    const RenderState state =
        RenderState::ForShift(c.speedRatio, c.cameraDistance, c.objectShift, c.view);
    const Raster object = Pattern();
    const Colour background = Colour::FromRgb(40, 90, 160);
    Raster fast(kFrameWidth, kFrameHeight, background);
    Raster reference(kFrameWidth, kFrameHeight, background);
    RenderAreaFrame(fast, object, state);
    RenderAreaFrameReference(reference, object, state);
    int largest = 0;
    int inside = 0;
    int written = 0;
    for (int j = 0; j < kFrameHeight; ++j) {
        for (int x = 0; x < kFrameWidth; ++x) {
            const Colour expected = reference.GetPixel(x, j);
            const int difference = LargestDifference(fast.GetPixel(x, j), expected);
            largest = std::max(largest, difference);
            // A written pixel is close to a written one, a kept one equal.
            if (expected == background) {
                EXPECT_EQ(fast.GetPixel(x, j), background) << "column " << x << ", row " << j;
            } else {
                ++written;
            }
            if (j < kFirstObjectRow || difference == 0) continue;
            // Where the pixel sees a stretch inside one object pixel, the
            // colour is that pixel's, exactly.
            const auto index = [&](long double apparentX) {
                return std::floor(ColumnIndexAt(apparentX, j - kCameraRow, state.cameraTime,
                                                state.speedRatio, state.lorentzFactor,
                                                state.cameraDistance, state.view) +
                                  0.5L);
            };
            const long double centre = kCameraColumn - x;
            if (index(centre - 0.5L) == index(centre + 0.5L)) ++inside;
        }
    }
    EXPECT_LE(largest, 1);
    EXPECT_EQ(inside, 0) << "pixels inside one object pixel that differ";
    RecordProperty("written", written);
}

// The settings above, and for every view the extremes of speed (0.10 and
// 0.99 c), distance (0 and 500) and shift (0 and 1020, a run's end): the
// object wider than the frame, partly or wholly outside it, squeezed into
// a few columns, and 0.60 c on the plane, where stretches end exactly on
// pixel edges.
std::vector<AreaCase> Cases() {
    std::vector<AreaCase> cases{
        {"Slow", 0.10, 40, 300, ViewKind::kCamera},
        {"StartFrame", 0.80, 40, 0, ViewKind::kCamera},
        {"Approaching", 0.90, 40, 200, ViewKind::kCamera},
        {"Fastest", 0.99, 500, 1020, ViewKind::kCamera},
        {"CameraOnThePlane", 0.60, 0, 600, ViewKind::kCamera},
        {"Contraction", 0.90, 40, 500, ViewKind::kContraction},
        {"LightTravel", 0.90, 40, 500, ViewKind::kLightTravel},
        {"LightTravelFar", 0.99, 500, 100, ViewKind::kLightTravel},
    };
    const struct {
        const char* name;
        double speedRatio;
        int cameraDistance;
        int objectShift;
    } extremes[] = {
        {"SlowestStart", 0.10, 0, 0},         {"SlowestFarStart", 0.10, 500, 0},
        {"SlowestFarEnd", 0.10, 500, 1020},   {"FastestStart", 0.99, 0, 0},
        {"FastestFarStart", 0.99, 500, 0},    {"FastestEnd", 0.99, 0, 1020},
        {"FastestFarMiddle", 0.99, 500, 600}, {"FastestFarEnd", 0.99, 500, 1020},
        {"OnThePlane", 0.60, 0, 600},         {"Benchmark", 0.80, 40, 500},
    };
    for (const ViewKind view : kViewKinds) {
        std::string prefix(ViewKindName(view));
        prefix.erase(std::remove(prefix.begin(), prefix.end(), '-'), prefix.end());
        for (const auto& e : extremes) {
            cases.push_back(
                {prefix + "_" + e.name, e.speedRatio, e.cameraDistance, e.objectShift, view});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Settings, AreaRendererTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<AreaCase>& info) {
                             return info.param.name;
                         });

// Frames and objects of other sizes (tests and tools) go the definition's
// clipped way.
TEST(AreaRenderer, OtherSizesFollowTheDefinition) {
    const RenderState state = RenderState::ForShift(0.90, 40, 200, ViewKind::kCamera);
    const Raster object = Pattern();
    Raster narrowFast(700, 200, colours::kWhite);
    Raster narrowReference(700, 200, colours::kWhite);
    RenderAreaFrame(narrowFast, object, state);
    RenderAreaFrameReference(narrowReference, object, state);
    EXPECT_EQ(narrowFast, narrowReference);
}

// A black object at 0.9 c, approaching: the points leave white columns
// between the stretched pixels, the area frame none, from the object's
// first pixel to its last in each row.
TEST(AreaRenderer, LeavesNoGapWherePointsDo) {
    const RenderState state = RenderState::ForShift(0.90, 40, 200, ViewKind::kCamera);
    const Raster black(kObjectWidth, kObjectHeight, colours::kBlack);
    const Raster points = FreshFrame(black, state);
    Raster area(kFrameWidth, kFrameHeight);
    RenderAreaFrame(area, black, state);
    constexpr int kRow = kCameraRow + 40;
    const auto gaps = [](const Raster& frame) {
        int first = kFrameWidth;
        int last = -1;
        for (int x = 0; x < kFrameWidth; ++x) {
            if (frame.GetPixel(x, kRow) != colours::kWhite) {
                first = std::min(first, x);
                last = x;
            }
        }
        int white = 0;
        for (int x = first; x <= last; ++x) {
            white += frame.GetPixel(x, kRow) == colours::kWhite ? 1 : 0;
        }
        return white;
    };
    EXPECT_GT(gaps(points), 0);
    EXPECT_EQ(gaps(area), 0);
}

}  // namespace
}  // namespace relcam
