#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "imaging/Raster.h"
#include "imaging/RenderState.h"
#include "imaging/SkyProjection.h"
#include "imaging/ViewKind.h"
#include "solid/SolidObject.h"
#include "solid/SolidRenderer.h"

namespace relcam {

// The page's painter: a worker's own module that draws the frames the run
// control computed, from their RenderState, and hands them to the worker's
// canvases as RGBA, so that neither the drawing nor the canvas work of a
// run's frames lies on the page's main thread. The page's main module
// sends the background once and the object whenever it changes: the words
// of its object picture, or a built-in solid. The frames are those of the
// run control (DrawObjectFrame), pixel for pixel. Everything is made at
// construction but the sky view's map, made at its first frame; painting
// allocates nothing.
class FramePainter {
  public:
    FramePainter();

    // Where the page writes the background's and the object picture's
    // 0xAARRGGBB words (frame size and object size).
    Raster::Word* BackgroundWords() { return background_.Row(0); }
    Raster::Word* ObjectWords() { return objectPicture_.Row(0); }
    // A built-in solid (an index of kBuiltInSolids) is the object, or -1:
    // the object picture. False, and nothing changed, for any other index.
    bool SetSolid(int index);

    // The rows of a solid's frames this painter traces: PainterBand's of
    // painter `painter` of `painters` (the page's painters share a frame
    // in bands, each its own); the whole frame by default. Flat pictures
    // are drawn whole. False, and nothing changed, unless 0 <= painter <
    // painters.
    bool SetBand(int painter, int painters);

    // Draws the frame of `frame` and, where a comparison view is given, the
    // same instant in it, and converts both to RGBA.
    void Paint(const RenderState& frame, std::optional<ViewKind> comparison);
    const std::uint8_t* FrameRgba() const { return frameRgba_.data(); }
    const std::uint8_t* ComparisonRgba() const { return comparisonRgba_.data(); }

  private:
    Raster background_;
    Raster objectPicture_;
    std::optional<SolidObject> solid_;
    RowBand band_;
    Raster frame_;
    Raster comparison_;
    SkyProjection sky_;
    std::vector<std::uint8_t> frameRgba_;
    std::vector<std::uint8_t> comparisonRgba_;
};

}  // namespace relcam
