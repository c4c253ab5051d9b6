#pragma once

#include "imaging/ViewKind.h"

// Where a moving camera-facing picture appears to the camera.
//
// Units: pixels; c = 1 pixel per time unit, so a speed is beta = v/c and a
// time is in pixels of light travel. X is the lab coordinate along the line
// of motion, 0 at the camera's foot point, growing against the motion.
//
// Every term is evaluated in long double (80-bit extended on x86) and the
// results are returned as double, the type the values are stored in
// between steps. Valid for 0 < beta < 1; the program uses 0.10..0.99.
//
// The position functions take the view (ViewKind.h), which says which
// effects the position shows; the default is the camera's, both effects.
namespace relcam {

// gamma = 1 / sqrt(1 - beta^2).
double LorentzFactor(double speedRatio);

// Camera time index t = round(s / (beta * gamma)), halves to even. At lab
// time t the object has moved beta*t = s/gamma lab pixels, i.e. s of its
// own contracted pixels, so column index s is abreast of the camera.
// `lorentzFactor` must belong to `speedRatio`.
// A camera farther from the plane of motion than kLeadFreeDistance (only a
// solid's camera may be) starts its clock later by the extra light travel
// time, CameraTimeLead = d - kLeadFreeDistance: the light of the object
// at each shift then reaches it when it reaches a camera at that distance,
// so the object passes within the run's shifts at every distance.
inline constexpr int kLeadFreeDistance = 500;
constexpr int CameraTimeLead(int cameraDistance) {
    return cameraDistance > kLeadFreeDistance ? cameraDistance - kLeadFreeDistance : 0;
}
int CameraTimeForShift(int objectShift, double speedRatio, double lorentzFactor,
                       int cameraDistance = 0);

// The lab position w at lab time t of column index i, in long double for
// the renderers' per-column terms:
//   camera, contraction  w = i/gamma - t*beta  (the contracted object)
//   light travel         w = i - t*beta        (the object at rest length)
long double LabPosition(int columnIndex, int cameraTime, double speedRatio, double lorentzFactor,
                        ViewKind view = ViewKind::kCamera);

// ApparentX of column index i at row offset y and camera time t, for a camera
// at perpendicular distance d, with the view's w from LabPosition:
//   camera, light travel  X = sqrt(gamma^2*w^2 + y^2 + d^2) * (gamma*beta) + gamma^2*w
//   contraction           X = w, whatever y and d
// The first X solves X - w = beta * sqrt(X^2 + y^2 + d^2) with X >= w: the
// position at which the point emitted the light that reaches the camera at
// time t. X grows strictly with w, and w with i, so column order is never
// reversed.
double ApparentPosition(int columnIndex, double rowOffset, int cameraTime, double speedRatio,
                        double lorentzFactor, int cameraDistance,
                        ViewKind view = ViewKind::kCamera);

// The inverse of ApparentPosition: the (real) column index whose point
// appears at `apparentX`, from each view's defining equation:
//   camera        w = X - beta*sqrt(X^2 + y^2 + d^2),  i = gamma*(w + t*beta)
//   light travel  the same w,                          i = w + t*beta
//   contraction   i = gamma*(X + t*beta)
// (X - w = beta*sqrt(X^2 + y^2 + d^2) solved for w; LabPosition solved for
// i). Strictly increasing in X. Long double throughout.
long double ColumnIndexAt(long double apparentX, double rowOffset, int cameraTime,
                          double speedRatio, double lorentzFactor, int cameraDistance,
                          ViewKind view = ViewKind::kCamera);

// The same expression for i = 1, y = 0, t = 0, independent of the camera
// time:
//   camera        gamma*beta*sqrt(1 + d^2) + gamma
//   contraction   1/gamma
//   light travel  gamma*beta*sqrt(gamma^2 + d^2) + gamma^2
double CameraMarkerPosition(double speedRatio, double lorentzFactor, int cameraDistance,
                            ViewKind view = ViewKind::kCamera);

// Nearest integer, halves to the even neighbour.
long RoundHalfEven(double value);

}  // namespace relcam
