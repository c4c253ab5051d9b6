#pragma once

// Fixed geometry of the camera picture. All lengths are in pixels; with
// c = 1 pixel per time unit, times are in pixels of light travel too.
namespace relcam::geometry {

// FrameBitmap, the camera's recorded picture.
inline constexpr int kFrameWidth = 1500;
inline constexpr int kFrameHeight = 300;

// Object pictures. Column index i runs 1..kObjectWidth from the leading
// (right) edge backwards: picture column = kObjectWidth - i.
inline constexpr int kObjectWidth = 410;
inline constexpr int kObjectHeight = 300;

// The camera looks at the object plane level with this picture row;
// RowOffset y = row - kCameraRow.
inline constexpr int kCameraRow = 150;

// Frame column of the camera's foot point: lab position X lands on frame
// column kCameraColumn - round(X), so the object moves to the right.
inline constexpr int kCameraColumn = 1150;

// Rows transferred by the object pass: 1..kLastObjectRow. Row 0 of the
// frame keeps the background.
inline constexpr int kFirstObjectRow = 1;
inline constexpr int kLastObjectRow = kObjectHeight - 1;

// Camera marker: a circle in the box MarkerX - kMarkerRadius ..
// MarkerX + kMarkerRadius (right and bottom exclusive), outlined with a
// black pen kMarkerPenWidth wide that is centred on the circle.
inline constexpr int kMarkerRadius = 5;
inline constexpr int kMarkerPenWidth = 4;

}  // namespace relcam::geometry
