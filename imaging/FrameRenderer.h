#pragma once

#include "imaging/Raster.h"
#include "imaging/RenderState.h"

namespace relcam {

// Copies the background picture onto the frame at (0, 0).
void ClearToBackground(Raster& frame, const Raster& background);

// Object pass and camera marker of the state's view. For rows j = 1..299
// and column indices i = 1..410 the object's pixel (410 - i, j) is written
// to frame column 1150 - round(ApparentX(i, j - 150)), rising i, last write
// wins; writes outside the frame are dropped, frame row 0 is left alone.
// Then the camera marker ring is drawn around
// (1150 - round(the view's marker position), 150), in the plane view
// (DrawCameraMarker).
//
// The result is pixel for pixel that of RenderFrameReference; the caller
// clears the frame first. Allocates nothing.
void RenderFrame(Raster& frame, const Raster& objectPicture, const RenderState& state);

// A frame afresh, as every program shows it: the background, then the
// object pass of the state's sampling (points: RenderFrame, area:
// RenderAreaFrame) and the camera marker. Allocates nothing.
void RenderFreshFrame(Raster& frame, const Raster& background, const Raster& objectPicture,
                      const RenderState& state);

// A frame afresh over the all-white background, in a new 1500 x 300 raster,
// by the state's sampling.
Raster FreshFrame(const Raster& objectPicture, const RenderState& state);

// The black ring around the camera's image point in the state's view,
// drawn over the object, centred on MarkerColumn. It marks where the camera
// sees a flat picture's leading column (column 1) at t = 0. In the sky
// view nothing is drawn here: the plane frame is drawn without it, and
// DrawSkyCameraMarker draws it after the remap.
void DrawCameraMarker(Raster& frame, const RenderState& state);

// The same ring in a remapped sky frame: round, of the plane ring's size,
// centred on the sky point of the plane ring's centre (rounded to the
// nearest column; it marks a direction, which the remap would have
// distorted), where that centre lies in the plane frame (beyond it the sky
// frame has nothing of the object). At distance 0 the plane ring.
void DrawSkyCameraMarker(Raster& frame, const RenderState& state);

// The frame column of the marker's centre: 1150 - round(the view's marker
// position). It may lie outside the frame (-2366 at 0.99 c, distance 500).
int MarkerColumn(const RenderState& state);

}  // namespace relcam
