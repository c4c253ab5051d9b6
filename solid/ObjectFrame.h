#pragma once

#include "imaging/Raster.h"
#include "imaging/RenderState.h"
#include "imaging/RowPool.h"
#include "imaging/SkyProjection.h"
#include "solid/SolidObject.h"
#include "solid/SolidRenderer.h"

namespace relcam {

// One whole frame of `state`: the background, then the object pass of the
// solid, where one is given, or the object pass and the camera marker of
// the flat object picture (RenderSampledFrame). The marker ring marks where
// the camera sees a picture's leading column at t = 0; a solid has no such
// column, and its frames carry no ring. Below a solid's least camera
// distance the frame shows the background only. The run control and the
// page's painter both draw their frames with it, so both draw the same
// pixels. A solid's rows are shared among the threads of `pool` where one
// is given (RenderSolidFrame), and only the object rows of `band` are
// traced where one is given (the rest of the frame then shows the
// background). In the sky projection, given a `sky`, the
// whole frame is drawn into its plane frame and remapped
// (SkyProjection::Remap), whatever the band. Allocates nothing (but the
// sky's tables at its first use).
void DrawObjectFrame(Raster& frame, const Raster& background, const Raster& objectPicture,
                     const SolidObject* solid, const RenderState& state, RowPool* pool = nullptr,
                     RowBand band = {}, SkyProjection* sky = nullptr);

}  // namespace relcam
