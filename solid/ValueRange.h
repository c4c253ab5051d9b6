#pragma once

#include <algorithm>
#include <cmath>

// Bounds on the result of a floating-point computation over ranges of its
// inputs, made with the very same operations. Each correctly rounded +, -,
// *, / and sqrt is monotone in each argument (a larger exact value never
// rounds to a smaller double), so where an expression of ranges is taken
// operation by operation from the ends of its arguments' ranges, the
// double an input inside the ranges gives lies between the two ends it
// gives: exact bounds, not estimates, as long as the expression is
// evaluated in the same order without fused multiply-adds
// (relcam_exact_floating_point). A range may be wider than the values
// taken (a variable that occurs twice is bounded as two), never narrower.
namespace relcam {

struct ValueRange {
    double low = 0.0;
    double high = 0.0;

    static constexpr ValueRange Of(double value) { return {value, value}; }
    static ValueRange Of(double a, double b) { return {std::min(a, b), std::max(a, b)}; }

    bool Below(double value) const { return high < value; }
    bool AtOrAbove(double value) const { return low >= value; }

    friend ValueRange operator+(ValueRange a, ValueRange b) {
        return {a.low + b.low, a.high + b.high};
    }
    friend ValueRange operator+(ValueRange a, double b) { return {a.low + b, a.high + b}; }
    friend ValueRange operator-(ValueRange a, ValueRange b) {
        return {a.low - b.high, a.high - b.low};
    }
    friend ValueRange operator-(double a, ValueRange b) { return {a - b.high, a - b.low}; }
    friend ValueRange operator*(ValueRange a, ValueRange b) {
        const double p = a.low * b.low;
        const double q = a.low * b.high;
        const double r = a.high * b.low;
        const double s = a.high * b.high;
        return {std::min(std::min(p, q), std::min(r, s)), std::max(std::max(p, q), std::max(r, s))};
    }
    friend ValueRange operator*(double a, ValueRange b) {
        return a >= 0.0 ? ValueRange{a * b.low, a * b.high} : ValueRange{a * b.high, a * b.low};
    }
    friend ValueRange operator*(ValueRange a, double b) { return b * a; }
    // Only for a divisor range that holds no zero (else the quotients are
    // unbounded): the caller checks.
    friend ValueRange operator/(double a, ValueRange b) { return Of(a / b.low, a / b.high); }
};

// x * x over the range: 0 where it holds zero, and never negative.
inline ValueRange Square(ValueRange a) {
    const double p = a.low * a.low;
    const double q = a.high * a.high;
    if (a.low <= 0.0 && a.high >= 0.0) return {0.0, std::max(p, q)};
    return ValueRange::Of(p, q);
}

// For a range of non-negative values.
inline ValueRange SquareRoot(ValueRange a) {
    return {std::sqrt(a.low), std::sqrt(a.high)};
}

// std::min(a, b) of a value in each range.
inline ValueRange Smaller(ValueRange a, ValueRange b) {
    return {std::min(a.low, b.low), std::min(a.high, b.high)};
}

// The least range holding both.
inline ValueRange Hull(ValueRange a, ValueRange b) {
    return {std::min(a.low, b.low), std::max(a.high, b.high)};
}

}  // namespace relcam
