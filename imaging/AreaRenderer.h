#pragma once

#include "imaging/Raster.h"
#include "imaging/RenderState.h"

namespace relcam {

// The area-sampled object pass of the state's view, then its camera marker.
// Frame column x, row j (1..299, y = j - 150) sees apparent positions
// X in [1150 - x - 1/2, 1150 - x + 1/2]; ColumnIndexAt maps both ends to
// column indices [lo, hi]. Column index i (picture column 410 - i) covers
// [i - 1/2, i + 1/2]; beyond [1/2, 410 1/2] the object is white. The pixel
// becomes the average of the object over [lo, hi], per channel, rounded
// half to even; a pixel whose stretch misses the object keeps the
// background, and row 0 is left alone.
//
// Fast: the edges in double, the levels in float from prefix sums, rows y
// and -y together, only the columns that see the object, in vectorised
// kernels (AreaRenderer.cpp explains the steps and their accuracy). Equal
// to RenderAreaFrameReference within one level per channel, exactly where
// [lo, hi] lies inside one object pixel; frames or objects of other sizes
// take the reference's way. Allocates nothing; its working arrays take
// about 75 KB of stack.
void RenderAreaFrame(Raster& frame, const Raster& objectPicture, const RenderState& state);

// The definition above, straightforwardly in long double, for tests and
// the benchmark.
void RenderAreaFrameReference(Raster& frame, const Raster& objectPicture, const RenderState& state);

// The object pass and marker by the state's sampling (RenderFrame or
// RenderAreaFrame); the caller clears the frame first.
void RenderSampledFrame(Raster& frame, const Raster& objectPicture, const RenderState& state);

}  // namespace relcam
