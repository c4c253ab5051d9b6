#pragma once

#include "imaging/Colour.h"
#include "solid/RestPoint.h"
#include "solid/SolidFace.h"
#include "solid/SolidObject.h"

// The colours of the solids' surfaces. A colour depends only on the part,
// the face and the rest-frame point, so the paint moves with the object and
// a face looks the same in every view and at every instant.
//
// Shading is painted on as well: each box face has a fixed brightness by
// its orientation in the object's frame (front brightest, back darkest),
// so edges read where faces of one colour meet, and the globe darkens
// toward the rim facing away from the camera's side. A light fixed in the
// lab would light a fast object by aberrated, Doppler-shifted light, a
// second effect the program does not show; painted shading keeps the
// picture about where the light that reaches the camera comes from.
//
// Only +, -, *, / and comparisons: the colours are the same on every
// IEEE 754 machine (no library trigonometry, whose last bit may differ).
namespace relcam {

// The colour of `part`'s surface at `point` on `face` (kCurved on a sphere).
Colour SurfaceColour(const SolidPart& part, SolidFace face, const RestPoint& point);

// Whether SurfaceColour(part, face, p) is one colour for every point p
// with low <= p <= high in each coordinate, and that colour; false where it
// may differ (or cannot be told cheaply: near a sign change of the globe's
// normal, on a picture). Exact, not an estimate: every painted boundary is
// a comparison of a function that is monotone in each coordinate, and
// correctly rounded +, -, *, / keep that monotonicity, so the function's
// values over the box lie between its values at the box's ends, computed
// with the very same operations. The anti-aliased renderer uses it for a
// pixel whose 16 rays meet one face (`low`, `high`: the bounds of their
// points) and then takes the colour once for all 16.
bool UniformColour(const SolidPart& part, SolidFace face, const RestPoint& low,
                   const RestPoint& high, Colour& colour);

// Where the colour varies over the box with its brightness only (the
// globe's shading in 1/256 steps across a patch or a line), whether the
// painted colour before shading is one over the box, and that colour:
// then SurfaceColour(part, kCurved, p) is ShadedColour(part, unshaded, p)
// for every p in the box. False for every paint but the globe's.
bool UniformUnshadedColour(const SolidPart& part, const RestPoint& low, const RestPoint& high,
                           Colour& unshaded);
Colour ShadedColour(const SolidPart& part, Colour unshaded, const RestPoint& point);
// Whether ShadedColour(part, unshaded, p) is one colour for every p in
// the box (one brightness step: the brightness is monotone in z), and
// that colour.
bool UniformShadedColour(const SolidPart& part, Colour unshaded, const RestPoint& low,
                         const RestPoint& high, Colour& colour);

// The number of pips on a die's face: 1 front, 6 back, 2 top, 5 bottom,
// 3 leading, 4 trailing (opposite faces add up to 7); 0 for kCurved.
int DieFaceNumber(SolidFace face);

// Where on a globe a point lies, in degrees: latitude positive toward -y
// (up), longitude 0 on the meridian that faces the camera's side (+z),
// positive toward +i (the trailing side), -180..180. For readouts.
struct GlobePosition {
    double latitude = 0.0;
    double longitude = 0.0;
};
GlobePosition GlobePositionOf(const SolidPart& globe, const RestPoint& point);

}  // namespace relcam
