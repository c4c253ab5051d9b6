/*
 * Maps a column index of the moving object to the position where the camera sees it, and back.
 * LabPosition places the column at a camera time and ApparentPosition adds the light delay to that
 * result; ColumnIndexAt undoes both steps with its own formula, so a change to either direction
 * must be matched in the other. No state is kept: callers pass the speed and its Lorentz factor
 * together, and nothing checks that they agree.
 */
#include "imaging/ApparentPositionModel.h"

#include <cmath>

namespace relcam {

namespace {
using Wide = long double;
}  // namespace

double LorentzFactor(double speedRatio) {
    const Wide beta = speedRatio;
    return static_cast<double>(1.0L / std::sqrt(1.0L - beta * beta));
}

int CameraTimeForShift(int objectShift, double speedRatio, double lorentzFactor,
                       int cameraDistance) {
    // The divisor beta*gamma is kept in extended precision: at beta = 0.8 it
    // lies just above 4/3, so shift 10 gives 7.4999... and time 7, not 8.
    const Wide divisor = static_cast<Wide>(speedRatio) * static_cast<Wide>(lorentzFactor);
    // The lead is whole, so adding it after rounding cannot alter a tie. For beta 0.6, gamma 1.25
    // and shift 10, 10 / 0.75 = 13.33 gives 13; distance 600 adds 100, making 113.
    return static_cast<int>(std::nearbyint(static_cast<Wide>(objectShift) / divisor)) +
           CameraTimeLead(cameraDistance);
}

long double LabPosition(int columnIndex, int cameraTime, double speedRatio, double lorentzFactor,
                        ViewKind view) {
    const Wide beta = speedRatio;
    const Wide restPosition = view == ViewKind::kLightTravel ? static_cast<Wide>(columnIndex)
                                                             : static_cast<Wide>(columnIndex) /
                                                                   static_cast<Wide>(lorentzFactor);
    return restPosition - static_cast<Wide>(cameraTime) * beta;
}

long double ColumnIndexAt(long double apparentX, double rowOffset, int cameraTime,
                          double speedRatio, double lorentzFactor, int cameraDistance,
                          ViewKind view) {
    const Wide beta = speedRatio;
    const Wide gamma = lorentzFactor;
    const Wide travelled = static_cast<Wide>(cameraTime) * beta;
    if (view == ViewKind::kContraction) return gamma * (apparentX + travelled);
    const Wide y = rowOffset;
    const Wide d = cameraDistance;
    // Not clamped to the object: with beta 0.6, d = 500 and X = y = t = 0, w is -300 and the
    // camera view returns -375.
    const Wide w = apparentX - beta * std::sqrt(apparentX * apparentX + y * y + d * d);
    return view == ViewKind::kLightTravel ? w + travelled : gamma * (w + travelled);
}

double ApparentPosition(int columnIndex, double rowOffset, int cameraTime, double speedRatio,
                        double lorentzFactor, int cameraDistance, ViewKind view) {
    const Wide w = LabPosition(columnIndex, cameraTime, speedRatio, lorentzFactor, view);
    if (view == ViewKind::kContraction) return static_cast<double>(w);
    const Wide beta = speedRatio;
    const Wide gamma = lorentzFactor;
    // Widened before multiplying, since an int square overflows beyond 46340.
    const long long distanceSquared = static_cast<long long>(cameraDistance) * cameraDistance;
    const Wide y = rowOffset;
    const Wide gammaSquared = gamma * gamma;
    const Wide root =
        std::sqrt(gammaSquared * (w * w) + y * y + static_cast<Wide>(distanceSquared));
    // For negative w the two terms have opposite signs and partly cancel, so narrowing waits until
    // the sum. With w = -300, beta 0.6, d = 500 and y = 0, the root is 625 and 468.75 - 468.75 =
    // 0, the X that ColumnIndexAt started from.
    return static_cast<double>(root * (gamma * beta) + gammaSquared * w);
}

double CameraMarkerPosition(double speedRatio, double lorentzFactor, int cameraDistance,
                            ViewKind view) {
    constexpr int kLeadingColumn = 1;
    constexpr double kCameraRowOffset = 0.0;
    constexpr int kStartTime = 0;
    return ApparentPosition(kLeadingColumn, kCameraRowOffset, kStartTime, speedRatio, lorentzFactor,
                            cameraDistance, view);
}

// 2.5 gives 2 and 3.5 gives 4; the rounded value must fit in a long.
long RoundHalfEven(double value) {
    // The default floating-point environment rounds to nearest, ties to even.
    return std::lrint(value);
}

}  // namespace relcam
