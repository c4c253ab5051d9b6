#pragma once

#include <array>

// The ranges of the program's settings: one home for the window's controls,
// the run control, the command-line tools and their usage texts.
namespace relcam::controls {

// The speed is set in hundredths of the speed of light: v/c = position / 100.
inline constexpr int kSpeedPositionsPerLightSpeed = 100;
inline constexpr int kSpeedMinimum = 10;  // v/c = 0.10
inline constexpr int kSpeedMaximum = 99;  // v/c = 0.99, gamma ~ 7.09
inline constexpr int kSpeedInitial = 80;  // v/c = 0.80, gamma = 5/3
// Decimals a speed can carry: one per factor of ten in the positions.
inline constexpr int kSpeedDecimals = 2;

// v/c for a speed position: the double nearest to position / 100.
constexpr double SpeedRatioForPosition(int position) {
    return position / static_cast<double>(kSpeedPositionsPerLightSpeed);
}

// Perpendicular distance of the camera from the object plane, in pixels.
inline constexpr int kDistanceMinimum = 0;
inline constexpr int kDistanceMaximum = 500;
inline constexpr int kDistanceInitial = 40;
// A solid's camera may stand farther away, where a solid small against
// its distance shows its apparent turn as the far-camera limit has it
// (within 1 degree of arcsin(beta) at 0.6 c for the die of edge 160 at
// 5000); choosing a solid sets kSolidDistanceChosen. The image's size on
// the plane of motion stays the same at every distance.
inline constexpr int kSolidDistanceMaximum = 10000;
inline constexpr int kSolidDistanceChosen = 5000;

// The object shift set by hand, in the object's own pixels.
inline constexpr int kShiftMinimum = 0;
inline constexpr int kShiftMaximum = 1000;
inline constexpr int kShiftInitial = 0;

// Pixels the object moves per frame of a run.
inline constexpr std::array kStepWidths{1, 2, 5, 10, 20};
inline constexpr int kDefaultStepWidth = 10;

// Slow motion: how many frame periods each frame of a run stays on screen
// ("Tempo" 1×, ½×, ¼×, ⅛×: 60, 30, 15 and 7.5 frames a second).
inline constexpr std::array kSlowdowns{1, 2, 4, 8};
inline constexpr int kDefaultSlowdown = 1;

// A run ends after the first frame whose shift exceeds this (pixels), so
// its last frame lies at most one step beyond.
inline constexpr int kEndOfRunShift = 1000;
inline constexpr int kLargestRunShift = kEndOfRunShift + kStepWidths.back();

}  // namespace relcam::controls
