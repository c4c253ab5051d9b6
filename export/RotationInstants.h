#pragma once

#include <array>

#include "export/WorksheetInstants.h"
#include "imaging/RenderState.h"
#include "imaging/ViewKind.h"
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

class RotationInstants {
  public:
    // The solid's image on the camera's row in the state's view.
    static SolidRowImage RowImage(const SolidObject& object, const RenderState& state);
    // The face widths along the camera's row, read with SolidHitAt.
    static FaceWidths Widths(const SolidObject& object, const RenderState& state);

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
