#pragma once

#include <optional>

#include "imaging/FrameReading.h"
#include "solid/SurfacePaint.h"

namespace relcam {

// What a frame point shows, for pictures and solids alike: the object's
// column index there (for a solid the rest column index i of the first
// surface along the pixel's ray), its row offset and when the light left
// it; on a solid also which face of the die or where on the globe.
struct PointReading {
    SeenPoint seen;
    std::optional<int> dieFace;
    // The Doppler factor of the light arriving there (DopplerFactor), in
    // the camera view and where the point shows the object; none on the
    // background, which is at rest.
    std::optional<double> dopplerFactor;
    std::optional<GlobePosition> globe;
};

}  // namespace relcam
