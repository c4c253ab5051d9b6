#pragma once

#include "imaging/Raster.h"
#include "imaging/RenderState.h"

namespace relcam {

// The straightforward object pass: ApparentPosition in long double for
// every pixel, rounded half to even. Slow; it defines the exact frame that
// RenderFrame must reproduce, and serves tests and the benchmark.
void RenderFrameReference(Raster& frame, const Raster& objectPicture, const RenderState& state);

}  // namespace relcam
