#include "ui/DisplayFormat.h"

#include <array>
#include <charconv>

namespace relcam {

namespace {

// "-d.dddddddddddddde-ddd": sign, kSignificantDigits digits, point,
// exponent with its sign and up to three digits.
constexpr std::size_t kScientificBufferSize = 32;

// The double nearest to `value` rounded to kSignificantDigits significant
// digits. Its shortest round-trip text has at most that many digits and is
// exactly that rounding with trailing zeros dropped, because no two
// decimals of 15 significant digits map to the same double.
double RoundToSignificantDigits(double value) {
    std::array<char, kScientificBufferSize> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific,
                      DisplayFormat::kSignificantDigits - 1);
    double rounded = value;
    std::from_chars(text.data(), written.ptr, rounded);
    return rounded;
}

}  // namespace

QString DisplayFormat::SpeedText(double speedRatio, const QLocale& locale) {
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(RoundToSignificantDigits(speedRatio), 'f',
                          QLocale::FloatingPointShortest);
}

QString DisplayFormat::DistanceText(int cameraDistance) {
    return QString::number(cameraDistance);
}

QLocale DisplayFormat::TextLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString DisplayFormat::Number(double value) {
    return TextLocale().toString(value, 'f', QLocale::FloatingPointShortest);
}

QString DisplayFormat::TempoText(int slowdown) {
    switch (slowdown) {
        case 2:
            return QStringLiteral("½×");
        case 4:
            return QStringLiteral("¼×");
        case 8:
            return QStringLiteral("⅛×");
        default:
            break;
    }
    return QStringLiteral("%1×").arg(Number(1.0 / slowdown));
}

QString DisplayFormat::Number(int value) {
    return TextLocale().toString(value);
}

QString DisplayFormat::Decimal(double value, int decimals) {
    return TextLocale().toString(value, 'f', decimals);
}

QString DisplayFormat::LorentzFactorText(double lorentzFactor) {
    return TextLocale().toString(lorentzFactor, 'f', kLorentzFactorDecimals);
}

std::array<QString, DisplayFormat::kFrameReadouts> DisplayFormat::FrameReadouts(
    const ComputedFrame& frame) {
    return {Number(frame.renderState.speedRatio),
            LorentzFactorText(frame.renderState.lorentzFactor),
            Number(frame.renderState.cameraTime), Number(frame.objectShift)};
}

}  // namespace relcam
