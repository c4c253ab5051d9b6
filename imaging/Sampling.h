#pragma once

namespace relcam {

// How a frame takes the object's pixels:
// - kPoints: each object pixel lands on one frame column (the object pass
//   of RenderFrame); where the object is stretched, the columns in between
//   keep the background;
// - kArea: what a camera's sensor records: each frame pixel averages the
//   object over the stretch of it that the pixel's width sees
//   (RenderAreaFrame), so the picture has no gaps.
enum class Sampling { kPoints, kArea };

}  // namespace relcam
