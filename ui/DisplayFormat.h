#pragma once

#include <QLocale>
#include <QString>
#include <array>

#include "simulation/ComputedFrame.h"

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
    // The Tempo for a slowdown of 1, 2, 4 or 8: "1×", "½×", "¼×", "⅛×".
    static QString TempoText(int slowdown);

    // Decimals of the Lorentz factor in the readouts: 1.667 at v/c = 0.8.
    static constexpr int kLorentzFactorDecimals = 3;

    // The locale of the readouts: the default locale, which the window's
    // language sets (i18n/Translations), without group separators.
    static QLocale TextLocale();
    // Readout numbers in the text locale, without group separators:
    // the shortest text that reads back as the value ("0,8", "1,5", "757").
    static QString Number(double value);
    static QString Number(int value);
    // A readout number with a fixed count of decimals: "-312,4".
    static QString Decimal(double value, int decimals);
    // Gamma with kLorentzFactorDecimals decimals: "1,667".
    static QString LorentzFactorText(double lorentzFactor);
    // The readouts of a frame shown: v/c, gamma, the camera time and the
    // shift, for the window's readouts and presentation mode's alike.
    static constexpr std::size_t kFrameReadouts = 4;
    static std::array<QString, kFrameReadouts> FrameReadouts(const ComputedFrame& frame);
};

}  // namespace relcam
