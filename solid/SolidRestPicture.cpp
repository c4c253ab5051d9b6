#include "solid/SolidRestPicture.h"

#include "imaging/Geometry.h"
#include "imaging/RenderState.h"
#include "solid/SolidRenderer.h"

namespace relcam {

namespace {

// gamma - 1 < 1e-8: no contraction a pixel could show.
constexpr double kRestSpeed = 1e-4;
// Beyond the deepest built-in solid's front, so every one is drawn.
constexpr int kRestViewDistance = 500;
// Frame columns 1150 - 410 .. 1149 hold the object's 410 columns.
constexpr int kFirstRestColumn = geometry::kCameraColumn - geometry::kObjectWidth;

}  // namespace

Raster SolidRestPicture(const SolidObject& solid) {
    const RenderState state =
        RenderState::ForShift(kRestSpeed, kRestViewDistance, 0, ViewKind::kContraction);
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
