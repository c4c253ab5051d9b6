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
// (1150 - round(the view's marker position), 150).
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
// drawn over the object, centred on MarkerColumn.
void DrawCameraMarker(Raster& frame, const RenderState& state);

// The frame column of the marker's centre: 1150 - round(the view's marker
// position). It may lie outside the frame (-2366 at 0.99 c, distance 500).
int MarkerColumn(const RenderState& state);

}  // namespace relcam
