// The solid renderer: the fast frame equals the long-double definition on
// every pixel but edge ties, a board in the plane of motion is the flat
// pictures' inverse map, the readout's fields are one lab event on the
// pixel's ray, the camera is never inside the object, and the anti-aliased
// frame blends only at edges.

#include "solid/SolidRenderer.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "imaging/ApparentPositionModel.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "solid/ObjectFrame.h"
#include "solid/SolidReferenceRenderer.h"

namespace relcam {
namespace {

using namespace geometry;

Colour Seen(const std::optional<SolidHit>& hit, Colour background) {
    return hit ? hit->colour : background;
}

// --- Fast frame against the definition --------------------------------

struct SweepCase {
    std::string name;
    BuiltInSolid solid;
    double speedRatio;
    int cameraDistance;
    int objectShift;
    ViewKind view;
};

class SolidSweepTest : public testing::TestWithParam<SweepCase> {};

// Where the frames differ, the pixel's centre must lie on an edge: the
// definition, moved by kNudge pixels along either axis, gives the fast
// frame's colour.
TEST_P(SolidSweepTest, FastFrameMatchesTheDefinitionButAtEdgeTies) {
    constexpr double kNudge = 1e-6;
    const SweepCase& c = GetParam();
    const SolidObject object = SolidObject::BuiltIn(c.solid);
    const RenderState state =
        RenderState::ForShift(c.speedRatio, c.cameraDistance, c.objectShift, c.view);
    Raster fast(kFrameWidth, kFrameHeight);
    Raster reference(kFrameWidth, kFrameHeight);
    ASSERT_EQ(RenderSolidFrame(fast, object, state), SolidFrameOutcome::kDrawn);
    RenderSolidFrameReference(reference, object, state);
    int objectPixels = 0;
    int ties = 0;
    int wrong = 0;
    std::string firstWrong;
    for (int j = 0; j < kFrameHeight; ++j) {
        for (int x = 0; x < kFrameWidth; ++x) {
            const Colour shown = fast.GetPixel(x, j);
            objectPixels += shown != colours::kWhite ? 1 : 0;
            if (shown == reference.GetPixel(x, j)) continue;
            bool tie = false;
            for (const auto& [dx, dy] : {std::pair{kNudge, 0.0}, std::pair{-kNudge, 0.0},
                                         std::pair{0.0, kNudge}, std::pair{0.0, -kNudge}}) {
                tie = tie || Seen(SolidHitReference(object, state, x + dx, j + dy),
                                  colours::kWhite) == shown;
            }
            ties += tie ? 1 : 0;
            if (!tie && wrong++ == 0) firstWrong = std::to_string(x) + ", " + std::to_string(j);
        }
    }
    EXPECT_EQ(wrong, 0) << "pixels away from edges differ, the first at " << firstWrong;
    EXPECT_GT(objectPixels, 0) << "the object is in the frame";
    RecordProperty("edge_ties", ties);
}

// A coarse sweep: each solid approaching, abreast and receding, slow and
// near the speed of light, the camera at its smallest distance and far,
// in each view.
INSTANTIATE_TEST_SUITE_P(
    Frames, SolidSweepTest,
    testing::Values(
        SweepCase{"DieSlowFar", BuiltInSolid::kDie, 0.10, 500, 300, ViewKind::kCamera},
        SweepCase{"DieStart", BuiltInSolid::kDie, 0.50, 100, 0, ViewKind::kCamera},
        SweepCase{"DieAbreast", BuiltInSolid::kDie, 0.80, 200, 250, ViewKind::kCamera},
        SweepCase{"DieNearest", BuiltInSolid::kDie, 0.99, 81, 150, ViewKind::kCamera},
        SweepCase{"DieContraction", BuiltInSolid::kDie, 0.90, 120, 400, ViewKind::kContraction},
        SweepCase{"DieLightTravel", BuiltInSolid::kDie, 0.60, 300, 600, ViewKind::kLightTravel},
        SweepCase{"GlobeSlow", BuiltInSolid::kGlobe, 0.10, 160, 800, ViewKind::kCamera},
        SweepCase{"GlobeReceding", BuiltInSolid::kGlobe, 0.80, 300, 500, ViewKind::kCamera},
        SweepCase{"GlobeNearest", BuiltInSolid::kGlobe, 0.99, 141, 300, ViewKind::kCamera},
        SweepCase{"GlobeContraction", BuiltInSolid::kGlobe, 0.50, 200, 200, ViewKind::kContraction},
        SweepCase{"GlobeLightTravel", BuiltInSolid::kGlobe, 0.90, 400, 100, ViewKind::kLightTravel},
        SweepCase{"PolesSlow", BuiltInSolid::kRangingPoles, 0.10, 250, 600, ViewKind::kCamera},
        SweepCase{"PolesApproaching", BuiltInSolid::kRangingPoles, 0.90, 40, 100,
                  ViewKind::kCamera},
        SweepCase{"PolesNearest", BuiltInSolid::kRangingPoles, 0.99, 21, 800, ViewKind::kCamera},
        SweepCase{"PolesContraction", BuiltInSolid::kRangingPoles, 0.60, 60, 300,
                  ViewKind::kContraction},
        SweepCase{"PolesLightTravel", BuiltInSolid::kRangingPoles, 0.80, 500, 500,
                  ViewKind::kLightTravel}),
    [](const testing::TestParamInfo<SweepCase>& info) { return info.param.name; });

// --- A board in the plane of motion -----------------------------------

// A different colour for every column index and row.
Raster ColumnPattern() {
    Raster picture(kObjectWidth, kObjectHeight);
    for (int y = 0; y < kObjectHeight; ++y) {
        for (int x = 0; x < kObjectWidth; ++x) {
            picture.SetPixel(
                x, y,
                Colour::FromRgb(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(x >> 8),
                                static_cast<std::uint8_t>(y)));
        }
    }
    return picture;
}

struct BoardCase {
    std::string name;
    double speedRatio;
    int cameraDistance;
    int objectShift;
    ViewKind view;
};

class BoardTest : public testing::TestWithParam<BoardCase> {};

// The board's rest point at every pixel is ColumnIndexAt's column index
// (to the last bit, in long double), and the fast frame shows the picture
// column it rounds to: the gap-free inverse map of flat pictures.
TEST_P(BoardTest, IsTheFlatInverseMap) {
    // Column indices this close to a pixel boundary may round either way
    // in double.
    constexpr long double kTieBand = 1e-9L;
    const BoardCase& c = GetParam();
    const Raster picture = ColumnPattern();
    const SolidObject board = SolidObject::Board(picture);
    const RenderState state =
        RenderState::ForShift(c.speedRatio, c.cameraDistance, c.objectShift, c.view);
    Raster frame(kFrameWidth, kFrameHeight);
    ASSERT_EQ(RenderSolidFrame(frame, board, state), SolidFrameOutcome::kDrawn);
    int boardPixels = 0;
    int wrongColumns = 0;
    std::string firstWrong;
    for (int j = kFirstObjectRow; j <= kLastObjectRow; ++j) {
        const double y = j - kCameraRow;
        for (int x = 0; x < kFrameWidth; ++x) {
            const long double index =
                ColumnIndexAt(kCameraColumn - x, y, state.cameraTime, state.speedRatio,
                              state.lorentzFactor, state.cameraDistance, state.view);
            const std::optional<SolidHit> hit = SolidHitAt(board, state, x, j);
            const bool onBoard = index >= 0.5L && index <= kObjectWidth + 0.5L;
            ASSERT_EQ(hit.has_value(), onBoard) << "pixel " << x << ", " << j;
            if (!onBoard) continue;
            ++boardPixels;
            ASSERT_EQ(hit->point.i, static_cast<double>(index)) << "pixel " << x << ", " << j;
            ASSERT_EQ(hit->point.y, y);
            ASSERT_EQ(hit->point.z, 0.0);
            ASSERT_EQ(hit->face, SolidFace::kFront);
            const long double rounded = std::floor(index + 0.5L);
            const bool nearTie = std::abs(index + 0.5L - std::nearbyint(index + 0.5L)) < kTieBand;
            if (nearTie || rounded > kObjectWidth) continue;
            if (frame.GetPixel(x, j) !=
                    picture.GetPixel(kObjectWidth - static_cast<int>(rounded), j) &&
                wrongColumns++ == 0) {
                firstWrong = std::to_string(x) + ", " + std::to_string(j);
            }
        }
    }
    EXPECT_EQ(wrongColumns, 0) << "pixels show another column, the first at " << firstWrong;
    EXPECT_GT(boardPixels, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Views, BoardTest,
    testing::Values(BoardCase{"Camera", 0.80, 40, 500, ViewKind::kCamera},
                    BoardCase{"CameraFastFar", 0.99, 500, 1020, ViewKind::kCamera},
                    BoardCase{"SlowNearest", 0.10, 1, 0, ViewKind::kCamera},
                    BoardCase{"Contraction", 0.60, 100, 300, ViewKind::kContraction},
                    BoardCase{"LightTravel", 0.90, 40, 200, ViewKind::kLightTravel}),
    [](const testing::TestParamInfo<BoardCase>& info) { return info.param.name; });

// --- The readout ------------------------------------------------------

class SolidHitTest : public testing::TestWithParam<ViewKind> {};

// The rest point, taken back into the lab at the emission time, is the
// point at the path length along the pixel's ray; in the camera and
// light-travel views the light left it one path length before the camera
// time, in the contraction view at the camera time.
TEST_P(SolidHitTest, IsOneLabEventOnThePixelsRay) {
    const ViewKind view = GetParam();
    const SolidObject die = SolidObject::BuiltIn(BuiltInSolid::kDie);
    const RenderState state = RenderState::ForShift(0.80, 200, 300, view);
    const double beta = state.speedRatio;
    const double scale = view == ViewKind::kLightTravel ? 1.0 : state.lorentzFactor;
    const double d = state.cameraDistance;
    int hits = 0;
    for (int j = kFirstObjectRow; j <= kLastObjectRow; j += 7) {
        for (int x = 0; x < kFrameWidth; x += 5) {
            const std::optional<SolidHit> hit = SolidHitAt(die, state, x, j);
            if (!hit) continue;
            ++hits;
            const double planeX = kCameraColumn - x;
            const double planeY = j - kCameraRow;
            const double length = std::sqrt(planeX * planeX + planeY * planeY + d * d);
            const double fraction = hit->pathLength / length;
            constexpr double kClose = 1e-9;
            EXPECT_NEAR(hit->point.i / scale - hit->emissionTime * beta, fraction * planeX, kClose);
            EXPECT_NEAR(hit->point.y, fraction * planeY, kClose);
            EXPECT_NEAR(hit->point.z, d - fraction * d, kClose);
            const double expectedTime = view == ViewKind::kContraction
                                            ? state.cameraTime
                                            : state.cameraTime - hit->pathLength;
            EXPECT_NEAR(hit->emissionTime, expectedTime, kClose);
            EXPECT_GT(hit->pathLength, 0.0);
        }
    }
    EXPECT_GT(hits, 0);
}

INSTANTIATE_TEST_SUITE_P(Views, SolidHitTest, testing::ValuesIn(kViewKinds),
                         [](const testing::TestParamInfo<ViewKind>& info) {
                             std::string name(ViewKindName(info.param));
                             std::erase(name, '-');
                             return name;
                         });

// --- The camera distance ----------------------------------------------

// Below the smallest distance the camera would sit inside the object (or
// on its front): the frame is refused and left as it was, the readout is
// empty; from the smallest distance on, the frame is drawn.
TEST(SolidFrame, RefusesACameraInsideTheObject) {
    for (const BuiltInSolid solid : kBuiltInSolids) {
        const SolidObject object = SolidObject::BuiltIn(solid);
        const int smallest = MinimumCameraDistance(object);
        EXPECT_GT(smallest, object.FrontDepth()) << BuiltInSolidName(solid);
        EXPECT_LE(smallest - 1, object.FrontDepth()) << BuiltInSolidName(solid);

        const RenderState tooClose = RenderState::ForShift(0.80, smallest - 1, 200);
        Raster frame(kFrameWidth, kFrameHeight, colours::kBlack);
        const Raster untouched = frame;
        EXPECT_EQ(RenderSolidFrame(frame, object, tooClose), SolidFrameOutcome::kCameraTooClose);
        EXPECT_EQ(frame, untouched);
        EXPECT_FALSE(SolidHitAt(object, tooClose, kCameraColumn, kCameraRow).has_value());

        const RenderState nearest = RenderState::ForShift(0.80, smallest, 200);
        EXPECT_EQ(RenderSolidFrame(frame, object, nearest), SolidFrameOutcome::kDrawn);
        EXPECT_NE(frame, untouched);
    }
}

// The marker ring marks where the camera sees a flat picture's leading
// column at t = 0; a solid has no such column, and its frames carry no
// ring: every pixel where the tracer meets nothing keeps the background,
// in every view and sampling, the ring's place included, and a frame of a
// camera too close is the background alone.
TEST(SolidFrame, CarriesNoMarkerRing) {
    const SolidObject globe = SolidObject::BuiltIn(BuiltInSolid::kGlobe);
    const Raster background(kFrameWidth, kFrameHeight, colours::kBlack);
    Raster frame(kFrameWidth, kFrameHeight);
    for (const ViewKind view :
         {ViewKind::kCamera, ViewKind::kContraction, ViewKind::kLightTravel}) {
        for (const Sampling sampling : {Sampling::kPoints, Sampling::kArea}) {
            // At 0.1 c, d = 160, the globe has left the frame by shift 1000
            // in the camera view; the ring would stand at column 1149.
            for (const int shift : {400, 1000}) {
                RenderState state = RenderState::ForShift(0.10, 160, shift, view);
                state.sampling = sampling;
                DrawObjectFrame(frame, background, Raster(), &globe, state);
                for (int j = kFirstObjectRow; j <= kLastObjectRow; ++j) {
                    for (int x = 0; x < kFrameWidth; ++x) {
                        if (SolidHitAt(globe, state, x, j)) continue;
                        // Area sampling blends the outline's neighbours.
                        const bool nearOutline =
                            sampling == Sampling::kArea && (SolidHitAt(globe, state, x - 1, j) ||
                                                            SolidHitAt(globe, state, x + 1, j) ||
                                                            SolidHitAt(globe, state, x, j - 1) ||
                                                            SolidHitAt(globe, state, x, j + 1));
                        if (nearOutline) continue;
                        ASSERT_EQ(frame.GetPixel(x, j), colours::kBlack) << x << ", " << j;
                    }
                }
            }
        }
    }
    DrawObjectFrame(frame, background, Raster(), &globe, RenderState::ForShift(0.80, 0, 300));
    EXPECT_EQ(frame, background);
}

// The page's painters each trace one band of rows: bands split anywhere
// (at the camera row, beside it) and bands of rows at equal distances on
// both sides of it (the painters' bands, whose lower rows a globe takes
// from its upper ones) together give the whole frame, in both samplings,
// for the globe and the die (whose lower rows are traced), and a band
// leaves the other rows as they were.
TEST(SolidFrame, BandsOfRowsMakeTheWholeFrame) {
    std::vector<std::vector<RowBand>> splits{
        {{0, kCameraRow - 1}, {kCameraRow, kFrameHeight - 1}},
        {{0, kCameraRow}, {kCameraRow + 1, kFrameHeight - 1}},
        {{0, 99}, {100, 220}, {221, kFrameHeight - 1}},
        {{kCameraRow, kCameraRow, true},
         {kCameraRow + 1, kCameraRow + 40, true},
         {kCameraRow + 41, kFrameHeight, true}},
    };
    for (int painters = 1; painters <= 4; ++painters) {
        std::vector<RowBand> bands;
        for (int painter = 0; painter < painters; ++painter) {
            bands.push_back(PainterBand(painter, painters));
        }
        splits.push_back(bands);
    }
    const auto inBand = [](const RowBand& band, int j) {
        return (j >= band.first && j <= band.last) ||
               (band.mirrored && j >= 2 * kCameraRow - band.last &&
                j <= 2 * kCameraRow - band.first);
    };
    for (const BuiltInSolid solid : {BuiltInSolid::kGlobe, BuiltInSolid::kDie}) {
        const SolidObject object = SolidObject::BuiltIn(solid);
        for (const Sampling sampling : {Sampling::kPoints, Sampling::kArea}) {
            RenderState state = RenderState::ForShift(0.80, 200, 300);
            state.sampling = sampling;
            Raster whole(kFrameWidth, kFrameHeight, colours::kWhite);
            ASSERT_EQ(RenderSolidFrame(whole, object, state), SolidFrameOutcome::kDrawn);
            const Raster blank(kFrameWidth, kFrameHeight, colours::kWhite);
            for (std::size_t s = 0; s < splits.size(); ++s) {
                SCOPED_TRACE(std::string(BuiltInSolidName(solid)) + ", split " + std::to_string(s));
                Raster banded = blank;
                for (const RowBand& band : splits[s]) {
                    Raster own(kFrameWidth, kFrameHeight, colours::kWhite);
                    ASSERT_EQ(RenderSolidFrame(own, object, state, nullptr, band),
                              SolidFrameOutcome::kDrawn);
                    for (int j = kFirstObjectRow; j <= kLastObjectRow; ++j) {
                        for (int x = 0; x < kFrameWidth; ++x) {
                            if (inBand(band, j)) {
                                banded.SetPixel(x, j, own.GetPixel(x, j));
                            } else {
                                ASSERT_EQ(own.GetPixel(x, j), blank.GetPixel(x, j))
                                    << x << ", " << j;
                            }
                        }
                    }
                }
                ASSERT_EQ(banded, whole);
            }
        }
    }
}

// The painters' bands hold every object row once, and each transfers its
// rows in the runs RowRunsOf gives; the last painter's band is one run
// about the camera row, painter 0's reaches the first and last object rows.
TEST(SolidFrame, ThePaintersBandsHoldEveryRowOnce) {
    for (int painters = 1; painters <= 4; ++painters) {
        std::vector<int> owners(kFrameHeight, 0);
        for (int painter = 0; painter < painters; ++painter) {
            for (const RowBand& run : RowRunsOf(PainterBand(painter, painters))) {
                for (int j = run.first; j <= run.last; ++j) ++owners[static_cast<std::size_t>(j)];
            }
        }
        for (int j = kFirstObjectRow; j <= kLastObjectRow; ++j) {
            EXPECT_EQ(owners[static_cast<std::size_t>(j)], 1) << painters << " painters, row " << j;
        }
        const std::array<RowBand, 2> inner = RowRunsOf(PainterBand(painters - 1, painters));
        EXPECT_EQ(inner[0].last + 1, kCameraRow) << painters;
        EXPECT_EQ(inner[1].first, kCameraRow) << painters;
        const std::array<RowBand, 2> outer = RowRunsOf(PainterBand(0, painters));
        EXPECT_EQ(outer[0].first, kFirstObjectRow) << painters;
        EXPECT_EQ(outer[1].last, kLastObjectRow) << painters;
    }
}

// --- Anti-aliasing ----------------------------------------------------

// Away from edges the 16 rays see what the centre's ray sees; on the
// outline they blend the object with the background, so the outline gains
// colours neither frame of single rays has there.
TEST(SolidFrame, AreaSamplingBlendsOnlyAtEdges) {
    const SolidObject die = SolidObject::BuiltIn(BuiltInSolid::kDie);
    RenderState state = RenderState::ForShift(0.60, 300, 300);
    Raster points(kFrameWidth, kFrameHeight);
    Raster area(kFrameWidth, kFrameHeight);
    ASSERT_EQ(RenderSolidFrame(points, die, state), SolidFrameOutcome::kDrawn);
    state.sampling = Sampling::kArea;
    ASSERT_EQ(RenderSolidFrame(area, die, state), SolidFrameOutcome::kDrawn);
    int uniform = 0;
    int blended = 0;
    for (int j = kFirstObjectRow + 1; j < kLastObjectRow; ++j) {
        for (int x = 1; x + 1 < kFrameWidth; ++x) {
            bool same = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    same = same && points.GetPixel(x + dx, j + dy) == points.GetPixel(x, j);
            if (same) {
                ++uniform;
                EXPECT_EQ(area.GetPixel(x, j), points.GetPixel(x, j)) << x << ", " << j;
            } else if (area.GetPixel(x, j) != points.GetPixel(x, j)) {
                ++blended;
            }
        }
    }
    EXPECT_GT(uniform, 0);
    EXPECT_GT(blended, 0);
}

}  // namespace
}  // namespace relcam
