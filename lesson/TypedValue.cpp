/*
 * Turns typed text into a control's integer: the text is trimmed, a speed is split at its decimal
 * separator, each half is read as digits, and the combined number is compared with the field's
 * range. Syntax is judged before size, so a text with a stray letter is refused as not a number
 * even when it is also too long. The limits come from one table indexed by the field, which the
 * reading and the public range functions share.
 */
#include "lesson/TypedValue.h"

#include <array>

#include "simulation/Controls.h"

namespace relcam {

namespace {

constexpr int kDecimalBase = 10;
// A whole number longer than this is out of every range, and reading it
// digit by digit cannot overflow an int.
constexpr std::size_t kLongestWhole = 6;

bool IsSpace(char character) {
    return character == ' ' || character == '\t';
}

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Digits only, at most kLongestWhole of them (more read as out of range).
std::optional<int> Whole(std::string_view digits, bool& tooLong) {
    tooLong = digits.size() > kLongestWhole;
    // Empty digits leave this at 0, which gives ",9" a whole part of 0 and "1" a fraction of 0.
    int value = 0;
    for (const char digit : digits) {
        if (!IsDigit(digit)) return std::nullopt;
        // Past the length limit the sum stops but the scan goes on, so that a later non-digit is
        // still found.
        if (!tooLong) value = value * kDecimalBase + (digit - '0');
    }
    return value;
}

// Each field's range in the control's units, in the order of TypedField.
struct Range {
    int minimum;
    int maximum;
};
constexpr std::array<Range, 3> kRanges{{
    {controls::kSpeedMinimum, controls::kSpeedMaximum},
    {controls::kDistanceMinimum, controls::kDistanceMaximum},
    {controls::kShiftMinimum, controls::kShiftMaximum},
}};

}  // namespace

int TypedValue::Minimum(TypedField field) {
    return kRanges[static_cast<std::size_t>(field)].minimum;
}

int TypedValue::Maximum(TypedField field) {
    return kRanges[static_cast<std::size_t>(field)].maximum;
}

TypedValue TypedValue::Read(TypedField field, std::string_view text, std::optional<int> maximum) {
    text = Trimmed(text);
    std::string_view whole = text;
    std::string_view fraction;
    if (field == TypedField::kSpeed) {
        // Only the first separator splits. A second one stays in the fraction and fails the digit
        // check, so "1.2.3" is not a number.
        if (const std::size_t separator = text.find_first_of(",.");
            separator != std::string_view::npos) {
            whole = text.substr(0, separator);
            fraction = text.substr(separator + 1);
        }
        if (whole.empty() && fraction.empty()) return {std::nullopt, Refusal::kNotANumber};
    } else if (whole.empty()) {
        return {std::nullopt, Refusal::kNotANumber};
    }
    bool tooLong = false;
    const std::optional<int> wholePart = Whole(whole, tooLong);
    // Not consulted afterwards: an overlong fraction is refused by the count of its decimals.
    bool fractionTooLong = false;
    const std::optional<int> fractionPart = Whole(fraction, fractionTooLong);
    if (!wholePart || !fractionPart) return {std::nullopt, Refusal::kNotANumber};
    if (tooLong) return {std::nullopt, Refusal::kOutOfRange};
    int value = *wholePart;
    if (field == TypedField::kSpeed) {
        // v/c in hundredths: "0,5" is 50, "0,57" 57.
        if (fraction.size() > static_cast<std::size_t>(controls::kSpeedDecimals)) {
            return {std::nullopt, Refusal::kTooManyDecimals};
        }
        int hundredths = *fractionPart;
        // Omitted trailing digits count as zeros: ",9" runs this once and makes 90 of 9.
        for (std::size_t digit = fraction.size();
             digit < static_cast<std::size_t>(controls::kSpeedDecimals); ++digit) {
            hundredths *= kDecimalBase;
        }
        value = value * controls::kSpeedPositionsPerLightSpeed + hundredths;
    }
    // A given maximum replaces only the upper end; the lower end stays the field's own.
    if (value < Minimum(field) || value > maximum.value_or(Maximum(field))) {
        return {std::nullopt, Refusal::kOutOfRange};
    }
    return {value, Refusal::kNone};
}

}  // namespace relcam
