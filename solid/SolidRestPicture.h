#pragma once

#include "imaging/Raster.h"
#include "solid/SolidObject.h"

namespace relcam {

// A solid seen at rest, as the rest view shows an object picture: a
// 410 x 300 picture of the solid from straight in front, its columns where
// the object picture's lie (picture column 410 - i for column index i).
// Drawn by the tracer (RenderSolidFrame) at a speed too slow for any
// contraction worth the name, in the contraction view, with the camera so
// far away that no side face shows. Allocates the picture and a frame.
Raster SolidRestPicture(const SolidObject& solid);

}  // namespace relcam
