/*
 * Works out each object pixel's frame column directly and plots it, with no caching or shortcuts.
 * The frame isn't cleared here, so the caller supplies the background, which stays visible
 * wherever no pixel lands.
 */
#include "imaging/ReferenceRenderer.h"

#include "imaging/ApparentPositionModel.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"

namespace relcam {

void RenderFrameReference(Raster& frame, const Raster& objectPicture, const RenderState& state) {
    using namespace geometry;
    for (int j = kFirstObjectRow; j <= kLastObjectRow; ++j) {
        const double rowOffset = j - kCameraRow;
        for (int i = 1; i <= kObjectWidth; ++i) {
            const double apparentX =
                ApparentPosition(i, rowOffset, state.cameraTime, state.speedRatio,
                                 state.lorentzFactor, state.cameraDistance, state.view);
            // Mirrored: i = 1 reads the picture's last column. When several i round to one column,
            // the largest i wins.
            const Colour colour = objectPicture.GetPixel(kObjectWidth - i, j);
            const long column = kCameraColumn - RoundHalfEven(apparentX);
            if (column >= 0 && column < kFrameWidth)
                frame.SetPixel(static_cast<int>(column), j, colour);
        }
    }
    DrawCameraMarker(frame, state);
}

}  // namespace relcam
