// The pictures as the program gets them: decoded from the embedded copies.

#include <gtest/gtest.h>

#include "PictureFiles.h"
#include "assets/PictureSet.h"
#include "imaging/ApparentPositionModel.h"
#include "imaging/FrameRenderer.h"

namespace relcam {
namespace {

// Decodes the embedded pictures once per test suite and shares them through a static pointer, so
// tests must only read them. WhiteObjectFrameTest derives from this fixture and is a suite of its
// own: it uses the same pointer, which teardown has deleted and reset before the next suite loads
// a fresh set.
class EmbeddedPicturesTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { pictures_ = new PictureSet(PictureSet::LoadEmbedded()); }
    static void TearDownTestSuite() {
        delete pictures_;
        pictures_ = nullptr;
    }
    static PictureSet* pictures_;
};
PictureSet* EmbeddedPicturesTest::pictures_ = nullptr;

TEST_F(EmbeddedPicturesTest, EqualTheCommittedFilesPixelForPixel) {
    const std::pair<const char*, const Raster*> pictures[] = {
        {"background.bmp", &pictures_->background},
        {"bike.bmp", &pictures_->bike},
        {"car.bmp", &pictures_->car},
        {"rods-vertical.bmp", &pictures_->rodsVertical},
        {"ufo.bmp", &pictures_->ufo},
        {"rods-horizontal.bmp", &pictures_->rodsHorizontal},
        {"info.bmp", &pictures_->info},
        {"info-en.bmp", &pictures_->infoEnglish},
        {"info-rotation.bmp", &pictures_->infoRotation},
        {"info-rotation-en.bmp", &pictures_->infoRotationEnglish},
    };
    for (const auto& [file, raster] : pictures) {
        const Raster expected = test::ReadWithImageLibrary(test::AssetPath(file));
        // An empty reference picture ends the test here, since there would be nothing to compare
        // with. A pixel mismatch below is only recorded, so the remaining files are still
        // compared.
        ASSERT_GT(expected.Width(), 0) << file;
        EXPECT_TRUE(*raster == expected) << file;
    }
}

// The English page carries its own text: the comparison above would also
// pass if info-en.bmp were a copy of the German page.
TEST_F(EmbeddedPicturesTest, EnglishInfoPageDiffersFromTheGermanOne) {
    EXPECT_FALSE(pictures_->infoEnglish == pictures_->info);
    EXPECT_FALSE(pictures_->infoRotationEnglish == pictures_->infoRotation);
    EXPECT_FALSE(pictures_->infoRotation == pictures_->info);
}

TEST_F(EmbeddedPicturesTest, ObjectNamesFollowTheObjectChoice) {
    // Copied into a vector so that one comparison checks the names, their number and their order.
    const std::vector<std::string_view> names(PictureSet::ObjectNames().begin(),
                                              PictureSet::ObjectNames().end());
    EXPECT_EQ(names, (std::vector<std::string_view>{"bike", "car", "rods-vertical", "ufo",
                                                    "rods-horizontal"}));
    // Compares addresses, not pixels: the lookup must return the set's own raster, and an equal
    // copy would fail.
    EXPECT_EQ(pictures_->ObjectByName("bike"), &pictures_->bike);
    EXPECT_EQ(pictures_->ObjectByName("car"), &pictures_->car);
    EXPECT_EQ(pictures_->ObjectByName("rods-vertical"), &pictures_->rodsVertical);
    EXPECT_EQ(pictures_->ObjectByName("ufo"), &pictures_->ufo);
    EXPECT_EQ(pictures_->ObjectByName("rods-horizontal"), &pictures_->rodsHorizontal);
    // The background is in the set but is not an object, and names are case-sensitive; both
    // lookups must give a null pointer.
    EXPECT_EQ(pictures_->ObjectByName("background"), nullptr);
    EXPECT_EQ(pictures_->ObjectByName("Bike"), nullptr);
}

// The name becomes the test's suffix, so it must be unique and hold only characters GoogleTest
// accepts there, with no spaces or hyphens.
struct WhiteFrameCase {
    const char* name;
    double speedRatio;
    int cameraDistance;
    int objectShift;
};

class WhiteObjectFrameTest : public EmbeddedPicturesTest,
                             public testing::WithParamInterface<WhiteFrameCase> {};

// White background and a white object leave only the camera marker: a
// black ring, at most 14 px across, around (MarkerX, 150).
TEST_P(WhiteObjectFrameTest, IsWhiteExceptForTheMarker) {
    const RenderState state = RenderState::ForShift(
        GetParam().speedRatio, GetParam().cameraDistance, GetParam().objectShift);
    // Frame columns run against the plane's X axis, with X = 0 at column 1150, so a marker
    // position of 100 would lie on column 1050.
    const long markerX = 1150 - RoundHalfEven(CameraMarkerPosition(
                                    state.speedRatio, state.lorentzFactor, state.cameraDistance));

    // The background goes in first, because the object and the marker are drawn over it.
    Raster frame(1500, 300);
    ClearToBackground(frame, pictures_->background);
    RenderFrame(frame, Raster(410, 300, colours::kWhite), state);

    int black = 0;
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            const Colour colour = frame.GetPixel(x, y);
            // Seven pixels each way from the centre, rows 143 to 157, leave room for the 14-pixel
            // ring and one pixel to spare.
            const bool nearMarker = std::abs(x - markerX) <= 7 && std::abs(y - 150) <= 7;
            if (!nearMarker) {
                // ASSERT stops at the first stray pixel; EXPECT could report up to 450,000 of
                // them.
                ASSERT_EQ(colour, colours::kWhite) << "column " << x << ", row " << y;
            }
            black += colour == colours::kBlack;
        }
    }
    // Without this count an entirely white frame would pass. Black outside the marker's square has
    // already failed above, so whatever is counted belongs to the marker.
    EXPECT_GT(black, 0) << "marker missing";
}

INSTANTIATE_TEST_SUITE_P(States, WhiteObjectFrameTest,
                         testing::Values(WhiteFrameCase{"StartState", 0.80, 40, 0},
                                         WhiteFrameCase{"HalfwayAtTopSpeed", 0.99, 40, 500},
                                         WhiteFrameCase{"SlowAndClose", 0.10, 0, 1000}),
                         [](const testing::TestParamInfo<WhiteFrameCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace relcam
