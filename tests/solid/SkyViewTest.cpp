// The sky view: its map is the stereographic projection about the foot
// point, with the focal length that fills the frame's height, a picture's ring stays round at its
// direction, and it shows the globe round wherever the globe lies whole in the frame, while the
// plane view shows it as an ellipse.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "imaging/AreaRenderer.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "imaging/SkyProjection.h"
#include "simulation/Controls.h"
#include "solid/ObjectFrame.h"
#include "solid/SolidRenderer.h"

namespace relcam {
namespace {

using namespace geometry;

TEST(SkyProjection, IsStereographicAboutTheFootPoint) {
    constexpr int kDistance = 300;
    SkyProjection sky;
    sky.Prepare(kDistance, Sampling::kPoints);
    // f = (300 + sqrt(300^2 + 150^2)) / 2.
    const double focal = SkyProjection::FocalLength(kDistance);
    EXPECT_NEAR(focal, 317.7050983124842, 1e-9);
    // 60 degrees off the axis, straight up: r = 2f tan 30, rho = d tan 60.
    const double r = 2 * focal * std::tan(M_PI / 6);
    const auto plane = sky.PlanePoint({kCameraColumn, kCameraRow - r});
    ASSERT_TRUE(plane.has_value());
    EXPECT_NEAR(plane->column, kCameraColumn, 1e-9);
    EXPECT_NEAR(kCameraRow - plane->row, kDistance * std::tan(M_PI / 3), 1e-9);
    EXPECT_NEAR(sky.AngleDegrees({kCameraColumn, kCameraRow}, {kCameraColumn, kCameraRow - r}),
                60.0, 1e-9);
    // Round trip, and opposite directions 2 x 80 degrees apart.
    const FramePoint back = sky.SkyPoint({100.0, 20.0});
    const auto again = sky.PlanePoint(back);
    ASSERT_TRUE(again.has_value());
    EXPECT_NEAR(again->column, 100.0, 1e-9);
    EXPECT_NEAR(again->row, 20.0, 1e-9);
    const double r80 = 2 * focal * std::tan(40 * M_PI / 180);
    EXPECT_NEAR(
        sky.AngleDegrees({kCameraColumn - r80, kCameraRow}, {kCameraColumn + r80, kCameraRow}),
        160.0, 1e-9);
    // 90 degrees and beyond never meet the plane.
    EXPECT_FALSE(sky.PlanePoint({kCameraColumn - 2.0 * focal, kCameraRow}).has_value());
}

// The frame's height is filled at every distance: the plane frame's top and
// bottom edge at the foot column (150 pixels off the foot point) are the sky
// frame's, however near the camera; far away the sky frame matches the
// plane frame near the foot point.
TEST(SkyProjection, FillsTheFramesHeightAtEveryDistance) {
    for (const int distance : {1, 40, 141, 500, 5000}) {
        const FramePoint top = SkyProjection::SkyPoint(distance, {kCameraColumn, 0.0});
        EXPECT_NEAR(top.row, 0.0, 1e-9) << distance;
        EXPECT_NEAR(top.column, kCameraColumn, 1e-9) << distance;
        const auto back = SkyProjection::PlanePoint(distance, {kCameraColumn, 2.0 * kCameraRow});
        ASSERT_TRUE(back.has_value());
        EXPECT_NEAR(back->row, 2.0 * kCameraRow, 1e-9) << distance;
    }
    const auto near = SkyProjection::PlanePoint(5000, {kCameraColumn - 10.0, kCameraRow + 10.0});
    ASSERT_TRUE(near.has_value());
    EXPECT_NEAR(near->column, kCameraColumn - 10.0, 0.01);
    EXPECT_NEAR(near->row, kCameraRow + 10.0, 0.01);
}

// A picture's ring marks a direction: in the sky view it is the plane
// view's round ring, centred on the sky point of the plane ring's centre,
// over the remapped plane frame, which carries no ring of its own (the
// remap would squeeze it). At distance 0 it is the plane ring; with its
// centre beyond the plane frame there is none.
TEST(SkyProjection, APicturesRingIsRoundAtItsDirection) {
    const Raster grey(kObjectWidth, kObjectHeight, Colour::FromRgb(128, 128, 128));
    const Raster background(kFrameWidth, kFrameHeight, colours::kWhite);
    struct Case {
        double speedRatio;
        int distance;
        int shift;
    };
    // The plane ring's centre in the frame (d = 0, 60, 500), and beyond its
    // left edge (0.99 c, d = 500: column -2366).
    for (const Case c :
         {Case{0.8, 0, 300}, Case{0.8, 60, 300}, Case{0.5, 500, 600}, Case{0.99, 500, 300}}) {
        RenderState state = RenderState::ForShift(c.speedRatio, c.distance, c.shift);
        state.projection = Projection::kSky;
        SkyProjection sky;
        Raster frame(kFrameWidth, kFrameHeight);
        DrawObjectFrame(frame, background, grey, nullptr, state, nullptr, {}, &sky);

        Raster plane(kFrameWidth, kFrameHeight);
        ClearToBackground(plane, background);
        RenderSampledFrame(plane, grey, state);
        RenderState planeState = state;
        planeState.projection = Projection::kPlane;
        Raster planeRinged(kFrameWidth, kFrameHeight);
        ClearToBackground(planeRinged, background);
        RenderSampledFrame(planeRinged, grey, planeState);
        const int planeCentre = MarkerColumn(state);
        // The plane frame of a sky state lacks the plane view's ring.
        EXPECT_EQ(plane == planeRinged, planeCentre < 0) << planeCentre;
        Raster expected(kFrameWidth, kFrameHeight);
        sky.Remap(plane, background, expected);
        if (planeCentre >= 0 && planeCentre < kFrameWidth) {
            // The usual ring, over blue so that its white inside shows.
            const int centre = static_cast<int>(std::lround(
                SkyProjection::SkyPoint(c.distance, {planeCentre + 0.0, kCameraRow + 0.0}).column));
            if (c.distance == 0) {
                EXPECT_EQ(centre, planeCentre);
            }
            constexpr Colour kBlue = Colour::FromRgb(0, 0, 255);
            Raster ring(kFrameWidth, kFrameHeight, kBlue);
            ring.CurrentPen() = Raster::Pen{colours::kBlack, kMarkerPenWidth};
            ring.SetBrush(colours::kWhite);
            ring.Ellipse(centre - kMarkerRadius, kCameraRow - kMarkerRadius, centre + kMarkerRadius,
                         kCameraRow + kMarkerRadius);
            int ringPixels = 0;
            for (int row = 0; row < kFrameHeight; ++row) {
                for (int column = 0; column < kFrameWidth; ++column) {
                    if (ring.GetPixel(column, row) == kBlue) continue;
                    expected.SetPixel(column, row, ring.GetPixel(column, row));
                    ++ringPixels;
                }
            }
            EXPECT_GT(ringPixels, 0);
        }
        EXPECT_TRUE(frame == expected) << c.speedRatio << " c, d = " << c.distance;
    }
}

TEST(SkyProjection, MatchesThePlaneFrameAtTheFootPointAndShowsBackgroundBeyond) {
    constexpr int kDistance = 200;
    Raster plane(kFrameWidth, kFrameHeight);
    for (int row = 0; row < kFrameHeight; ++row) {
        for (int column = 0; column < kFrameWidth; ++column) {
            plane.SetPixel(column, row,
                           Colour::FromRgb(column % 256, row % 256, (column / 256) * 40));
        }
    }
    const Raster background(kFrameWidth, kFrameHeight, colours::kBlack);
    for (const Sampling sampling : {Sampling::kPoints, Sampling::kArea}) {
        SkyProjection sky;
        sky.Prepare(kDistance, sampling);
        Raster frame(kFrameWidth, kFrameHeight);
        sky.Remap(plane, background, frame);
        EXPECT_EQ(frame.GetPixel(kCameraColumn, kCameraRow),
                  plane.GetPixel(kCameraColumn, kCameraRow));
        // 2f from the foot point lies at 90 degrees.
        const int ninety = static_cast<int>(std::ceil(2 * SkyProjection::FocalLength(kDistance)));
        EXPECT_EQ(frame.GetPixel(kCameraColumn - ninety - 1, kCameraRow), colours::kBlack);
        // In the corner the direction's plane point lies above the frame.
        EXPECT_EQ(frame.GetPixel(kCameraColumn - 300, 0), colours::kBlack);
    }
    // The camera in the plane: the sky frame is the plane frame.
    SkyProjection inPlane;
    inPlane.Prepare(0, Sampling::kPoints);
    Raster frame(kFrameWidth, kFrameHeight);
    inPlane.Remap(plane, background, frame);
    EXPECT_EQ(frame, plane);
}

// The ratio of the axes of the region `inside` covers, from its second
// moments (for an ellipse the eigenvalues of the covariance are a^2/4 and
// b^2/4).
double AxisRatio(const std::vector<std::pair<int, int>>& inside) {
    double sx = 0, sy = 0;
    for (const auto& [x, y] : inside) {
        sx += x;
        sy += y;
    }
    const double n = static_cast<double>(inside.size());
    const double mx = sx / n;
    const double my = sy / n;
    double xx = 0, yy = 0, xy = 0;
    for (const auto& [x, y] : inside) {
        xx += (x - mx) * (x - mx);
        yy += (y - my) * (y - my);
        xy += (x - mx) * (y - my);
    }
    const double mean = (xx + yy) / 2;
    const double spread = std::hypot((xx - yy) / 2, xy);
    return std::sqrt((mean + spread) / (mean - spread));
}

struct GlobeCase {
    std::string name;
    double speedRatio;
    int cameraDistance;
    Sampling sampling = Sampling::kPoints;
};

class SkyGlobeTest : public testing::TestWithParam<GlobeCase> {};

// Every 25th frame of a run; where the globe lies whole in the sky frame
// (touching neither its edges nor directions outside the plane frame), its
// outline is a circle within 1 %.
TEST_P(SkyGlobeTest, GlobeIsRoundWhereverItLiesWhole) {
    constexpr int kShiftStep = 25;
    constexpr double kTolerance = 0.01;
    constexpr double kHalfPixel = 0.5;
    const Colour kEmpty = Colour::FromRgb(0xFF00FF);
    const GlobeCase& c = GetParam();
    const SolidObject globe = SolidObject::BuiltIn(BuiltInSolid::kGlobe);
    SkyProjection sky;
    sky.Prepare(c.cameraDistance, c.sampling);
    const Raster background(kFrameWidth, kFrameHeight, kEmpty);
    Raster plane(kFrameWidth, kFrameHeight, kEmpty);
    Raster frame(kFrameWidth, kFrameHeight);
    int whole = 0;
    double worstSky = 1.0;
    double worstPlane = 1.0;
    for (int shift = 0; shift <= controls::kEndOfRunShift; shift += kShiftStep) {
        RenderState state = RenderState::ForShift(c.speedRatio, c.cameraDistance, shift);
        state.sampling = c.sampling;
        plane.Draw(0, 0, background);
        ASSERT_EQ(RenderSolidFrame(plane, globe, state), SolidFrameOutcome::kDrawn);
        sky.Remap(plane, background, frame);
        // Cut where the globe meets the frame's edge or an empty pixel whose
        // direction misses the plane frame (the globe may go on there).
        const auto recorded = [&](int column, int row) {
            const auto seen = sky.PlanePoint({column + 0.0, row + 0.0});
            return seen && seen->column > -kHalfPixel && seen->column < kFrameWidth - kHalfPixel &&
                   seen->row > kFirstObjectRow - kHalfPixel &&
                   seen->row < kFrameHeight - kHalfPixel;
        };
        std::vector<std::pair<int, int>> inside;
        std::vector<std::pair<int, int>> inPlane;
        bool cut = false;
        for (int row = 0; row < kFrameHeight; ++row) {
            for (int column = 0; column < kFrameWidth; ++column) {
                if (plane.GetPixel(column, row) != kEmpty) inPlane.emplace_back(column, row);
                if (frame.GetPixel(column, row) == kEmpty) continue;
                inside.emplace_back(column, row);
                cut = cut || row <= kFirstObjectRow || row == kFrameHeight - 1 || column == 0 ||
                      column == kFrameWidth - 1;
                for (const auto& [dx, dy] :
                     {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                    cut = cut || !recorded(column + dx, row + dy);
                }
            }
        }
        if (cut || inside.empty()) continue;
        ++whole;
        const double ratio = AxisRatio(inside);
        worstSky = std::max(worstSky, ratio);
        worstPlane = std::max(worstPlane, AxisRatio(inPlane));
        EXPECT_LT(ratio, 1 + kTolerance) << "shift " << shift;
    }
    RecordProperty("whole_frames", whole);
    RecordProperty("worst_sky_ratio", std::to_string(worstSky));
    RecordProperty("worst_plane_ratio", std::to_string(worstPlane));
    // From the least distance the globe fills some 80 degrees about its
    // centre and never lies whole in the frame; from 500 it does, and there
    // the plane view shows it as an ellipse.
    if (c.cameraDistance >= 500) {
        EXPECT_GT(whole, 0) << "the globe lies whole in some frame";
        EXPECT_GT(worstPlane, 1.1) << "the plane view shows the globe oblique";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, SkyGlobeTest,
    testing::Values(GlobeCase{"SlowNearest", 0.10, 141}, GlobeCase{"MiddleNearest", 0.60, 141},
                    GlobeCase{"FastNearest", 0.90, 141}, GlobeCase{"SlowFar", 0.10, 500},
                    GlobeCase{"MiddleFar", 0.60, 500}, GlobeCase{"FastFar", 0.90, 500},
                    GlobeCase{"MiddleFarGapFree", 0.60, 500, Sampling::kArea}),
    [](const testing::TestParamInfo<GlobeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace relcam
