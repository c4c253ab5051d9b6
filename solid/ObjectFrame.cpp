/*
 * Composes a frame in painting order, background first and object over it; for the sky projection
 * the same routine runs once more on an intermediate plane frame, which is then remapped into the
 * caller's frame.
 */
#include "solid/ObjectFrame.h"

#include "imaging/AreaRenderer.h"
#include "imaging/FrameRenderer.h"
#include "solid/SolidRenderer.h"

namespace relcam {

void DrawObjectFrame(Raster& frame, const Raster& background, const Raster& objectPicture,
                     const SolidObject* solid, const RenderState& state, RowPool* pool,
                     RowBand band, SkyProjection* sky) {
    if (sky != nullptr && state.projection == Projection::kSky) {
        sky->Prepare(state.cameraDistance, state.sampling);
        // Leaving out the sky ends the recursion after one level, since the state still asks for
        // the sky projection; leaving out the band traces all object rows.
        DrawObjectFrame(sky->PlaneFrame(), background, objectPicture, solid, state, pool);
        sky->Remap(sky->PlaneFrame(), background, frame);
        if (solid == nullptr) DrawSkyCameraMarker(frame, state);
        return;
    }
    ClearToBackground(frame, background);
    if (solid == nullptr) {
        RenderSampledFrame(frame, objectPicture, state);
    } else {
        // A camera too close to the solid leaves the background alone.
        static_cast<void>(RenderSolidFrame(frame, *solid, state, pool, band));
    }
}

}  // namespace relcam
