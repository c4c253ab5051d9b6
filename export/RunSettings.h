#pragma once

#include "imaging/Projection.h"
#include "imaging/Raster.h"
#include "imaging/Sampling.h"
#include "imaging/ViewKind.h"
#include "solid/SolidObject.h"

namespace relcam {

// What a run is made of: every frame the window shows during a run with
// these settings (object, speed, camera distance, view and step width
// fixed). The object is the solid where one is given, else the picture.
struct RunSettings {
    const Raster* objectPicture = nullptr;  // 410 x 300
    double speedRatio = 0.0;                // v/c
    int cameraDistance = 0;                 // pixels
    ViewKind view = ViewKind::kCamera;
    int stepWidth = 0;  // one of controls::kStepWidths
    int slowdown = 1;   // the pace of a GIF: 1, 2, 4 or 8 frame periods a frame
    Sampling sampling = Sampling::kPoints;
    const SolidObject* solid = nullptr;  // traced (solid/SolidRenderer.h) in place of the picture
    Projection projection = Projection::kPlane;  // the sky view remaps each frame
};

}  // namespace relcam
