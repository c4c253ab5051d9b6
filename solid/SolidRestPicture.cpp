#include "solid/SolidRestPicture.h"

#include "imaging/ApparentPositionModel.h"
#include "imaging/Geometry.h"
#include "imaging/RenderState.h"
#include "solid/SolidRenderer.h"

namespace relcam {

namespace {

// 2^-14: gamma - 1 < 2e-9, no contraction a pixel could show, and a
// power of two, so that the lab shift t beta below is exact.
constexpr double kRestSpeed = 1.0 / 16384;
// So far that the camera looks at every point of the solid along the
// normal of the plane of motion, within 1e-4 rad: the picture is the view
// from in front, no side face showing (its width e X / d stays below a
// tenth of a pixel), and the faces' depths scale them by d/(d - z) < 1 +
// 2e-5.
constexpr int kRestViewDistance = 10'000'000;
// Frame column x shows X = 1150 - x, at lab time 0 column index i = X,
// picture column 410 - i: frame columns 740 .. hold the picture's 410.
constexpr int kFirstRestColumn = geometry::kCameraColumn - geometry::kObjectWidth;

}  // namespace

Raster SolidRestPicture(const SolidObject& solid) {
    RenderState state;
    state.speedRatio = kRestSpeed;
    state.lorentzFactor = LorentzFactor(kRestSpeed);
    state.cameraDistance = kRestViewDistance;
    state.cameraTime = 0;
    state.view = ViewKind::kContraction;
    Raster frame(geometry::kFrameWidth, geometry::kFrameHeight);
    Raster picture(geometry::kObjectWidth, geometry::kObjectHeight);
    if (RenderSolidFrame(frame, solid, state) != SolidFrameOutcome::kDrawn) return picture;
    for (int row = 0; row < geometry::kObjectHeight; ++row) {
        for (int column = 0; column < geometry::kObjectWidth; ++column) {
            picture.SetPixel(column, row, frame.GetPixel(kFirstRestColumn + column, row));
        }
    }
    return picture;
}

}  // namespace relcam
