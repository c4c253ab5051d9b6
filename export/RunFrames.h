#pragma once

#include <string>
#include <vector>

#include "export/FramePalette.h"
#include "export/RunSettings.h"
#include "imaging/Raster.h"
#include "imaging/SkyProjection.h"

namespace relcam {

// The frames of an exported run, standard C++ for the window's export and
// the page's alike: which shifts a run shows, each frame drawn afresh, and
// the sample frames a solid's palette is counted from.
class RunFrames {
  public:
    // The sample frames of a solid's run, for its GIF palette: the run's
    // frames at shifts that are multiples of kPaletteSampleStep (the
    // coarsest step width's), at most 51; at that step width every frame.
    static constexpr int kPaletteSampleStep = 20;

    // File name of the frame with 1-based `number` among a run's PNG
    // frames: "frame-0001.png".
    static std::string FrameFileName(int number);

    // A run can be drawn: a step width of controls::kStepWidths, and a
    // 410 x 300 object picture, or a solid with the camera at least
    // MinimumCameraDistance in front of it.
    static bool Valid(const RunSettings& settings);

    // The frame at object shift `shift`: the picture's (RenderFreshFrame)
    // or the solid's, traced over `background`, in the run's view and
    // sampling; in the sky view, given the caller's `sky` (each thread its
    // own), remapped to directions, a picture's ring drawn after the remap
    // (DrawSkyCameraMarker); without a `sky`, the plane frame to remap,
    // without the ring. False where the camera is too close to the solid.
    static bool Draw(Raster& frame, const Raster& background, const RunSettings& settings,
                     int shift, SkyProjection* sky = nullptr);

    // The shifts of the solid palette's sample frames for a step width
    // (empty for one that is not a step width).
    static std::vector<int> PaletteSampleShifts(int stepWidth);

    // Draws the sample frame at `shift` into `frame` and adds its colours
    // to `counts` (FramePalette::CountColours).
    static void CountSampleColours(const RunSettings& settings, int shift, Raster& frame,
                                   const Raster& background, FramePalette::ColourCounts& counts,
                                   SkyProjection* sky = nullptr);
};

}  // namespace relcam
