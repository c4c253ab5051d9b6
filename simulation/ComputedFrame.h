#pragma once

#include "imaging/RenderState.h"

namespace relcam {

// What the frame last drawn into FrameBitmap was computed from. The shared
// state moves on (a speed change, Start's shift 0, Reset's parking value)
// before the next frame is computed; this record does not.
struct ComputedFrame {
    int objectShift = 0;
    RenderState renderState;
};

}  // namespace relcam
