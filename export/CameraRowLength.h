#pragma once

#include "imaging/Raster.h"
#include "imaging/RenderState.h"

namespace relcam {

// What a picture draws along the camera's row (picture row 150, y = 0):
// the pixels from the first to the last one dark enough to measure on
// paper. In a frame, where the picture's columns are lab pixels, and in
// the object's rest picture alike, Pixels() is a length in pixels.
struct RowSpan {
    int first = 0;
    int last = -1;
    bool cutLeft = false;   // it reaches the frame's left edge and may go on beyond
    bool cutRight = false;  // the same at the right edge

    bool Empty() const { return last < first; }
    int Pixels() const { return Empty() ? 0 : last - first + 1; }
    bool Cut() const { return cutLeft || cutRight; }
};

// The lengths a worksheet asks for, measured in the pictures it prints.
// Standard C++.
class CameraRowLength {
  public:
    // A pixel is drawn when its darkest channel lies below this level:
    // light enough pixels (the paper's white, a picture's faint
    // background) do not count.
    static constexpr int kDrawnBelow = 224;

    // Along the camera's row of a 410 x 300 object picture at rest.
    static RowSpan OfObject(const Raster& objectPicture);

    // Along the camera's row of a 1500 x 300 frame rendered from
    // `objectPicture` for `state`. The camera marker's ring, drawn over the
    // object on that row, is left out; where it hides an end of the
    // object's drawing, the end is the frame column the model gives the
    // object's outermost drawn column. Cut at an edge when the model puts
    // that column beyond the frame.
    static RowSpan OfFrame(const Raster& frame, const Raster& objectPicture,
                           const RenderState& state);
};

}  // namespace relcam
