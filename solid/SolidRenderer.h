#pragma once

#include <array>
#include <optional>

#include "imaging/Colour.h"
#include "imaging/FrameReading.h"
#include "imaging/Geometry.h"
#include "imaging/Raster.h"
#include "imaging/RenderState.h"
#include "imaging/RowPool.h"
#include "solid/RestPoint.h"
#include "solid/SolidFace.h"
#include "solid/SolidObject.h"

// Frames of solid objects: what the camera records of a box or sphere
// passing it, per pixel, from the first surface along each pixel's ray in
// the object's rest frame (SolidTracer.h). Light travel time turns a fast
// object apparently (by arcsin beta when seen at right angles) and shows
// its trailing face; the views take the effects apart as for flat pictures.
namespace relcam {

enum class SolidFrameOutcome {
    kDrawn,
    // The camera distance does not exceed the object's front depth
    // (MinimumCameraDistance): nothing was drawn.
    kCameraTooClose,
};

// The object pass of the state's view and sampling, as RenderSampledFrame
// does for flat pictures but without their camera marker (it marks a
// picture's leading column, which a solid has not); the caller clears the
// frame first. Rows 1..299 (row 0 keeps the background, as for flat pictures):
//   points  one ray through each pixel's centre;
//   area    16 rays a pixel on a fixed 4 x 4 grid (offsets -3/8, -1/8,
//           1/8, 3/8 of a pixel on each axis), averaged per channel and
//           rounded half to even, rays that meet nothing counting with the
//           background's colour: anti-aliased edges, for exports.
// Only the columns whose rays can reach a part's box are traced. Double
// precision, without library functions whose last bit may differ, so the
// frame is the same on every IEEE 754 machine; equal to
// RenderSolidFrameReference except where a pixel's centre lies on an edge
// (within 1e-6 pixels of it). With a `pool` its threads share the rows
// (each row is traced by one thread, so the frame is the same with any
// number of threads); without one the calling thread traces them all.
// Allocates nothing. With a `band` only its object rows are traced (the
// rest of the frame is left as it was): the
// page's painters each draw one band of a frame, whose rows are the
// whole frame's, since every row is traced on its own. A `mirrored` band
// (first >= kCameraRow) holds rows first..last and their mirror images
// 2 kCameraRow - last .. 2 kCameraRow - first about the camera row: an
// object that is its own mirror image about the plane of motion (a globe
// centred on it) is anti-aliased from the rows at and above the camera
// row alone, each row below derived from its mirror row's rays, so a band
// at an equal distance on both sides costs what its upper half costs.
struct RowBand {
    int first = geometry::kFirstObjectRow;
    int last = geometry::kLastObjectRow;
    bool mirrored = false;
};
// The band of painter `painter` (0 .. painters - 1) of `painters` that
// share each solid frame, each drawing its own band (the page's painter
// workers): mirrored bands at growing distances from the camera row, the
// innermost (rows about the camera row, one run of rows) the last
// painter's, the outermost (reaching the frame's first and last object
// rows) painter 0's, each as many rows wide: a globe's frame costs about
// the same in each of its traced rows at its heaviest (it fills the
// frame's height, each row about as wide), and a box's rows on both sides
// of the camera row are traced alike. Together they hold every object row
// once.
RowBand PainterBand(int painter, int painters);

// A band's object rows as two runs of rows, each a band that is not
// mirrored (first > last: none): the mirror rows below the camera row,
// then the band's own rows (the page's painters transfer these).
std::array<RowBand, 2> RowRunsOf(const RowBand& band);

[[nodiscard]] SolidFrameOutcome RenderSolidFrame(Raster& frame, const SolidObject& object,
                                                 const RenderState& state, RowPool* pool = nullptr,
                                                 RowBand band = {});

// What the camera sees at one frame position.
struct SolidHit {
    int part = 0;  // index into SolidObject::Parts()
    SolidFace face = SolidFace::kFront;
    RestPoint point;            // the surface point, in rest coordinates
    double pathLength = 0.0;    // lab path of its light to the camera, pixels
    double emissionTime = 0.0;  // lab time the light left it: camera time
                                // minus the path (the camera time in the
                                // contraction view)
    Colour colour;
};

// The surface seen at frame position (x, row), pixel centres at whole
// numbers, for readouts; nothing where the ray meets no surface or the
// camera is too close. Long double; on the plane z = 0 the point's i is
// ColumnIndexAt's value.
std::optional<SolidHit> SolidHitAt(const SolidObject& object, const RenderState& state,
                                   double frameX, double frameRow);

// A ruler laid on a solid's frame: the frame length as Measure gives it;
// the rest length is the distance of the two surface points in the rest
// frame, depth included, and none where an end sees no surface.
RulerReading MeasureSolid(const SolidObject& object, const RenderState& state, FramePoint from,
                          FramePoint to);

}  // namespace relcam
