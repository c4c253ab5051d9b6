#pragma once

// Where a moving camera-facing picture appears to the camera.
//
// Units: pixels; c = 1 pixel per time unit, so a speed is beta = v/c and a
// time is in pixels of light travel. X is the lab coordinate along the line
// of motion, 0 at the camera's foot point, growing against the motion.
//
// Every term is evaluated in long double (80-bit extended on x86) and the
// results are returned as double, the type the values are stored in
// between steps. Valid for 0 < beta < 1; the program uses 0.10..0.99.
namespace relcam {

// gamma = 1 / sqrt(1 - beta^2).
double LorentzFactor(double speedRatio);

// Camera time index t = round(s / (beta * gamma)), halves to even. At lab
// time t the object has moved beta*t = s/gamma lab pixels, i.e. s of its
// own contracted pixels, so column index s is abreast of the camera.
// `lorentzFactor` must belong to `speedRatio`.
int CameraTimeForShift(int objectShift, double speedRatio, double lorentzFactor);

// ApparentX of column index i at row offset y and camera time t, for a camera
// at perpendicular distance d:
//   w = i/gamma - t*beta                     (lab position at lab time t)
//   X = sqrt(gamma^2*w^2 + y^2 + d^2) * (gamma*beta) + gamma^2*w
// X solves X - w = beta * sqrt(X^2 + y^2 + d^2) with X >= w: the position
// at which the point emitted the light that reaches the camera at time t.
// X grows strictly with w, so column order is never reversed.
double ApparentPosition(int columnIndex, double rowOffset, int cameraTime, double speedRatio,
                        double lorentzFactor, int cameraDistance);

// The same expression for i = 1, y = 0, t = 0:
// gamma*beta*sqrt(1 + d^2) + gamma. Independent of the camera time.
double CameraMarkerPosition(double speedRatio, double lorentzFactor, int cameraDistance);

// Nearest integer, halves to the even neighbour.
long RoundHalfEven(double value);

}  // namespace relcam
