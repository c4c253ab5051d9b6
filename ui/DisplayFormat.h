#pragma once

#include <QLocale>
#include <QString>

namespace relcam {

// The texts of the value displays next to the speed and distance bars.
class DisplayFormat {
  public:
    // Significant digits a speed is shown with. A double carries 15 to 17,
    // so 15 absorb its representation error: the ratio nearest to
    // position / 100 shows with two decimals at most.
    static constexpr int kSignificantDigits = 15;

    // General number format: at most kSignificantDigits significant digits,
    // no exponent, no trailing zeros, no group separators, the locale's
    // decimal separator. 0.8 is "0,8" in a comma locale.
    static QString SpeedText(double speedRatio, const QLocale& locale = QLocale());

    // A plain decimal integer, whatever the locale: "0" to "500".
    static QString DistanceText(int cameraDistance);
};

}  // namespace relcam
