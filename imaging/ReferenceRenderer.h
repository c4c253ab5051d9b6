#pragma once

#include "imaging/Raster.h"
#include "imaging/RenderState.h"

namespace relcam {

// The straightforward object pass: ApparentPosition of the state's view in
// long double for every pixel, rounded half to even, then the view's camera
// marker. Slow; it defines the exact frame of every view that RenderFrame
// must reproduce, and serves tests and the benchmark.
void RenderFrameReference(Raster& frame, const Raster& objectPicture, const RenderState& state);

}  // namespace relcam
