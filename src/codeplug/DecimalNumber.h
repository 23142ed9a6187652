#pragma once

#include <QString>
#include <cstdint>

// An exact decimal number read from the start of a text, the way the C
// library reads a leading number (optional blanks, sign, digits, a point,
// more digits, an optional exponent), but kept as decimal digits so that no
// binary floating point is involved. Text that does not start with a
// number reads as zero.
class DecimalNumber {
public:
    static DecimalNumber parseLeading(const QString& text);

    bool isZero() const { return digits_.isEmpty(); }
    bool isNegative() const { return negative_; }

    // Rounds to the given number of significant digits (half away from zero).
    DecimalNumber roundedToSignificant(int significantDigits) const;

    // value × 10^power, truncated toward zero / rounded up (toward +inf),
    // saturated to the 64-bit range.
    std::int64_t scaledTruncated(int power) const;
    std::int64_t scaledCeiling(int power) const;

private:
    bool negative_ = false;
    QString digits_;   // significant digits, no leading or trailing zeros
    int exponent_ = 0; // value = 0.d1d2d3... × 10^exponent_
};
