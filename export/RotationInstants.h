#pragma once

#include <array>
#include <optional>
#include <vector>

#include "export/WorksheetInstants.h"
#include "imaging/RenderState.h"
#include "imaging/ViewKind.h"
#include "solid/SolidFace.h"
#include "solid/SolidObject.h"

// The instants of a solid's pass that the rotation worksheet shows, and
// the widths of its faces in a frame. Standard C++ only.
//
// Everything is judged on the camera's row (frame row 150, y = 0), where
// the rays lie in the plane through the camera and the line of motion: a
// box's front face (+z) and the side faces across the motion appear there
// as stretches of frame columns, whose widths give the apparent turn. A
// frame column x looks at apparent position X = 1150 - x.
namespace relcam {

// What a frame shows of a solid on the camera's row: the frame columns
// first..last whose pixel-centre rays meet it (as points sampling draws
// it; first > last: none).
struct SolidRowImage {
    int first = 0;
    int last = -1;

    bool Empty() const { return last < first; }
    int Columns() const;
    // Inside the frame with a column of background on each side, so that
    // nothing of it lies beyond the frame.
    bool Whole() const;
    // Twice the distance of its middle from the camera's column, in frame
    // columns (twice: a whole number).
    int CentreOffsetTwice() const;
};

// How many frame columns of the camera's row show each face of the
// solid's boxes (their pixel centres' rays meet it first): the stretches a
// ruler measures in a point-sampled frame.
struct FaceWidths {
    int leading = 0;
    int front = 0;
    int trailing = 0;
};

// A stretch of the camera's row that shows one face of one part, in
// continuous frame columns (pixel centres at whole numbers, so a pixel
// column x covers x - 1/2 .. x + 1/2).
struct RowSegment {
    int part = 0;
    SolidFace face = SolidFace::kFront;
    double from = 0.0;
    double to = 0.0;

    double Width() const { return to - from; }
    // Reaching beyond the frame's first or last pixel column.
    bool Cut() const;
};

// The exact width of what the camera's row shows, in frame columns,
// outside the frame too, and whether the frame's edge cuts it.
struct ExactWidth {
    double columns = 0.0;
    bool cut = false;
};

// The exact widths of each face of the solid's boxes, summed over the
// boxes.
struct ExactFaceWidths {
    ExactWidth leading;
    ExactWidth front;
    ExactWidth trailing;
};

// What can be measured on a globe along the camera's row: the width of its
// outline b and the offset s of the meridian that faces the camera at rest
// (longitude 0) from the outline's middle, in frame columns, positive in
// the direction of motion (toward growing columns). A far camera sees a
// globe turned by psi with s = (b/2) sin psi.
struct GlobeReading {
    ExactWidth outline;
    std::optional<double> meridianOffset;  // none where the meridian is not seen
};

class RotationInstants {
  public:
    // The solid's image on the camera's row in the state's view.
    static SolidRowImage RowImage(const SolidObject& object, const RenderState& state);
    // The face widths along the camera's row, read with SolidHitAt.
    static FaceWidths Widths(const SolidObject& object, const RenderState& state);

    // Where the camera's row shows each face, found with the tracer that
    // draws the pictures (SolidHitAt at continuous columns): scanned every
    // kScanStep columns from kScanMargin columns before the frame to as
    // many beyond it, each change of part or face bisected to 1e-9
    // column. A stretch narrower than the step may be missed.
    static std::vector<RowSegment> Segments(const SolidObject& object, const RenderState& state);
    // The exact widths of the box faces (Segments summed by face).
    static ExactFaceWidths ExactWidths(const SolidObject& object, const RenderState& state);
    // The globe's outline and meridian, exact (the solid's first part is
    // the globe; from Segments and a bisection on the longitude) ...
    static GlobeReading ExactGlobe(const SolidObject& object, const RenderState& state);
    // ... and as a point-sampled picture shows them: the outline's pixel
    // columns, the meridian at the pixel column whose ray meets the
    // globe's front nearest to longitude 0.
    static GlobeReading MeasuredGlobe(const SolidObject& object, const RenderState& state);

    static constexpr double kScanStep = 0.25;
    static constexpr double kScanMargin = 6000.0;

    // The pass of `object` at one speed.
    RotationInstants(const SolidObject& object, double speedRatio);

    // For each phase of kPassPhases the shift whose `view` picture shows
    // the solid on the camera's row (at least a tenth of the object's
    // width of columns) in that phase:
    //   approaching  left of the camera's column (last <= 1149): whole
    //                where some shift shows it whole, preferring those at
    //                which the partner picture (WorksheetInstants::Partner)
    //                shows it whole as well, and of those the middle one;
    //                where none does, the shift showing most of it;
    //   abreast      whole, spanning the camera's column, its middle the
    //                nearest to that column (of ties the middle shift): the
    //                die's front and trailing faces meet near the foot
    //                point, where the camera looks at right angles;
    //   receding     right of it (first >= 1151), as approaching.
    // Absence::kNotInRun where no shift 0..1000 shows the phase, or where
    // the camera is too close to the solid.
    std::array<PassInstant, kPassPhases.size()> Choose(int cameraDistance, ViewKind view) const;

  private:
    SolidObject object_;
    double speedRatio_;
};

}  // namespace relcam
