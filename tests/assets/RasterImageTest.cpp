/*
 * Checks both directions between Raster and QImage. ImageView lends the raster's own memory to a
 * QImage, so later changes show through, while RasterFromImage converts an image of another format
 * and blends transparency with white. The last test chains the two and expects the same raster
 * back.
 */
#include "assets/RasterImage.h"

#include <gtest/gtest.h>

namespace relcam {
namespace {

TEST(RasterImageTest, ImageViewShowsTheRasterInPlace) {
    Raster raster(5, 3);
    raster.SetPixel(4, 2, Colour::FromRgb(12, 34, 56));
    const QImage view = ImageView(raster);

    EXPECT_EQ(view.format(), QImage::Format_RGB32);
    EXPECT_EQ(view.size(), QSize(5, 3));
    // Equal addresses prove that nothing was copied; the raster must therefore outlive the view.
    EXPECT_EQ(view.constBits(), reinterpret_cast<const uchar*>(raster.Words()));
    EXPECT_EQ(view.pixel(4, 2), qRgb(12, 34, 56));

    raster.SetPixel(0, 0, Colour::FromRgb(1, 2, 3));
    EXPECT_EQ(view.pixel(0, 0), qRgb(1, 2, 3)) << "a later change of the raster shows in the view";
}

TEST(RasterImageTest, RasterFromImageCopiesAnyFormat) {
    QImage image(4, 2, QImage::Format_RGB888);
    image.fill(QColor(10, 20, 30));
    image.setPixelColor(3, 1, QColor(200, 100, 50));
    const Raster raster = RasterFromImage(image);

    ASSERT_EQ(raster.Width(), 4);
    ASSERT_EQ(raster.Height(), 2);
    EXPECT_EQ(raster.GetPixel(0, 0), Colour::FromRgb(10, 20, 30));
    EXPECT_EQ(raster.GetPixel(3, 1), Colour::FromRgb(200, 100, 50));
}

TEST(RasterImageTest, RasterFromImageLaysTransparencyOverWhite) {
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    image.setPixel(1, 0, qRgba(0, 0, 255, 255));
    // Black at alpha 128 over white leaves 255 - 128 = 127 in each channel; the check allows one
    // level for rounding.
    image.setPixel(2, 0, qRgba(0, 0, 0, 128));
    const Raster raster = RasterFromImage(image);

    EXPECT_EQ(raster.GetPixel(0, 0), colours::kWhite);
    EXPECT_EQ(raster.GetPixel(1, 0), Colour::FromRgb(0, 0, 255));
    const Colour half = raster.GetPixel(2, 0);
    EXPECT_NEAR(half.Red(), 127, 1);
    EXPECT_EQ(half.Red(), half.Blue());
}

TEST(RasterImageTest, RoundTripKeepsEveryPixel) {
    Raster raster(7, 4);
    for (int y = 0; y < raster.Height(); ++y) {
        for (int x = 0; x < raster.Width(); ++x) {
            // The largest values are 6 * 30 = 180 and 3 * 60 = 180, so the casts lose nothing and
            // each pixel gets a colour of its own.
            raster.SetPixel(x, y,
                            Colour::FromRgb(static_cast<std::uint8_t>(x * 30),
                                            static_cast<std::uint8_t>(y * 60), 7));
        }
    }
    EXPECT_EQ(RasterFromImage(ImageView(raster)), raster);
}

}  // namespace
}  // namespace relcam
