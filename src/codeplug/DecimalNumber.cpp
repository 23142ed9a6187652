/*
 * Parses a leading decimal into a sign, a string of significant digits and an exponent, so that
 * value = 0.digits × 10^exponent. Rounding and scaling then work on that digit string with no
 * floating point. Each digit string parseLeading returns has no leading or trailing zeros, and
 * zero is the empty string.
 */
#include "codeplug/DecimalNumber.h"

#include <limits>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Exponents far beyond any 64-bit value are cut here so sums cannot overflow.
constexpr int ExponentLimit = 100000;

} // namespace

DecimalNumber DecimalNumber::parseLeading(const QString& text)
{
    DecimalNumber number;
    int i = 0;
    const int n = static_cast<int>(text.size());
    // These six characters are the C locale's white space.
    while (i < n && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';

    QString mantissa;
    int integerDigits = 0;
    bool sawDigit = false;
    while (i < n && isDigit(text[i])) {
        mantissa += text[i++];
        ++integerDigits;
        sawDigit = true;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && isDigit(text[i])) {
            mantissa += text[i++];
            sawDigit = true;
        }
    }
    // A sign or point with no digit, such as "+." or "-", reads as zero, and no exponent is looked
    // for.
    if (!sawDigit)
        return number;

    int exponent = 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        int j = i + 1;
        bool negativeExponent = false;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            negativeExponent = text[j++] == u'-';
        // An "e" with no digit after it is not part of the number: "12e" and "12e+" read as 12.
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j])) {
                // Once the exponent reaches the limit, further digits are consumed but no longer
                // change it.
                if (exponent < ExponentLimit)
                    exponent = exponent * 10 + (text[j].unicode() - u'0');
                ++j;
            }
            if (negativeExponent)
                exponent = -exponent;
        }
    }

    // Example: "0012.500e1" gives mantissa "0012500" and integerDigits 4. That leaves leadingZeros
    // 2, digits "125" and exponent 4 − 2 + 1 = 3, i.e. 0.125 × 10^3 = 125.
    int leadingZeros = 0;
    while (leadingZeros < mantissa.size() && mantissa[leadingZeros] == u'0')
        ++leadingZeros;
    QString digits = mantissa.mid(leadingZeros);
    while (!digits.isEmpty() && digits.back() == u'0')
        digits.chop(1);
    if (digits.isEmpty())
        return number;

    number.negative_ = negative;
    number.digits_ = digits;
    number.exponent_ = integerDigits - leadingZeros + exponent;
    return number;
}

DecimalNumber DecimalNumber::roundedToSignificant(int significantDigits) const
{
    if (digits_.size() <= significantDigits)
        return *this;
    DecimalNumber rounded = *this;
    // Only the first dropped digit decides the rounding. Example: "9996" at 3 digits keeps "999"
    // and rounds up. Every 9 becomes 0, a 1 is prepended with exponent 4 → 5, and after trimming
    // "1" remains, i.e. 10000.
    const bool roundUp = digits_[significantDigits] >= u'5';
    rounded.digits_ = digits_.left(significantDigits);
    if (roundUp) {
        int k = significantDigits - 1;
        while (k >= 0 && rounded.digits_[k] == u'9') {
            rounded.digits_[k] = u'0';
            --k;
        }
        if (k >= 0) {
            rounded.digits_[k] = QChar(rounded.digits_[k].unicode() + 1);
        } else {
            rounded.digits_.prepend(u'1');
            ++rounded.exponent_;
        }
    }
    while (!rounded.digits_.isEmpty() && rounded.digits_.back() == u'0')
        rounded.digits_.chop(1);
    return rounded;
}

std::int64_t DecimalNumber::scaledTruncated(int power) const
{
    if (isZero())
        return 0;
    // This is the number of digits before the point after scaling. Example: digits "125", exponent
    // 3, power 2 → 5 digits, with missing ones read as 0, giving 12500.
    const int integerDigits = exponent_ + power;
    if (integerDigits <= 0)
        return 0;
    constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    for (int k = 0; k < integerDigits; ++k) {
        const int digit = k < digits_.size() ? digits_[k].unicode() - u'0' : 0;
        // The check runs before multiplying, so the value never overflows and saturates toward the
        // number's sign.
        if (value > (Max - digit) / 10)
            return negative_ ? std::numeric_limits<std::int64_t>::min() : Max;
        value = value * 10 + digit;
    }
    return negative_ ? -value : value;
}

std::int64_t DecimalNumber::scaledCeiling(int power) const
{
    const std::int64_t truncated = scaledTruncated(power);
    // Digits past the integer part mean a fraction remains. For negative values truncation toward
    // zero is already the ceiling. Example: 1.25 at power 1 truncates to 12 and gives 13.
    const bool hasFraction = digits_.size() > exponent_ + power;
    if (hasFraction && !negative_ && truncated < std::numeric_limits<std::int64_t>::max())
        return truncated + 1;
    return truncated;
}
