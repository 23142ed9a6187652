/*
 * Implements the number rules of the 2-Tone fields in whole units. Text is parsed into units by
 * readUnits, then leaveValue clamps it and spinValue steps and wraps it, and formatUnits turns
 * units back into text. The encoding helpers derive stored companion values and tick counts from
 * those units with integer arithmetic only.
 */
#include "editors/TwoToneRules.h"

#include "codeplug/DecimalNumber.h"

#include <algorithm>
#include <cstdlib>

namespace twotone {

namespace {

// Bound applied to any parsed value before it is narrowed to int, so long digit strings cannot
// overflow.
constexpr std::int64_t Limit = 10000000;

int floorToStep(int value, int step)
{
    // C++ division truncates toward zero, so a negative remainder moves the quotient down one: -7
    // with step 5 gives q = -1, remainder -2, result -10.
    const int q = value / step;
    return (value % step < 0 ? q - 1 : q) * step;
}

std::uint16_t roundedQuotient(std::int64_t numeratorTenths, int toneTenths)
{
    // A tone of zero or below yields 0 instead of dividing by zero.
    if (toneTenths <= 0)
        return 0;
    // floor(N / t + 0.5) with N and t in the same unit, in whole numbers.
    const std::int64_t q = (2 * numeratorTenths + toneTenths) / (2 * static_cast<std::int64_t>(toneTenths));
    // Values past 0xFFFF are capped so the result fits a 16-bit word. With N = 10 and t = 4 this
    // gives (20 + 4) / 8 = 3, that is, 2.5 rounded half up.
    return static_cast<std::uint16_t>(std::min<std::int64_t>(q, 0xFFFF));
}

} // namespace

int readUnits(const NumberField& field, const QString& text)
{
    const DecimalNumber number = DecimalNumber::parseLeading(text);
    std::int64_t units;
    if (field.onGrid) {
        units = number.scaledTruncated(field.decimals);
    } else {
        // One extra digit is read so rounding can be done here. Adding 5 (or -5) before dividing
        // by ten rounds half away from zero: a finer value of 28855 gives 2886, and -28855 gives
        // -2886.
        const std::int64_t finer = number.scaledTruncated(field.decimals + 1);
        units = (finer + (finer < 0 ? -5 : 5)) / 10;
    }
    return static_cast<int>(std::clamp(units, -Limit, Limit));
}

QString formatUnits(int units, int decimals)
{
    int scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // The sign is kept apart from the magnitude so the fraction never carries it: -5 units with
    // one decimal gives "-0.5".
    const QString sign = units < 0 ? QStringLiteral("-") : QString();
    const int magnitude = std::abs(units);
    QString text = sign + QString::number(magnitude / scale);
    if (decimals > 0)
        text += u'.' + QString::number(magnitude % scale).rightJustified(decimals, u'0');
    return text;
}

QString formatUnits(const NumberField& field, int units)
{
    return formatUnits(units, field.decimals);
}

int leaveValue(const NumberField& field, const QString& text)
{
    int value = readUnits(field, text);
    // For the Tx rise field, "0.13" reads as 13, is floored to 10 and then clamped into 10..100.
    if (field.onGrid)
        value = floorToStep(value, field.step);
    return std::clamp(value, field.lo, field.hi);
}

int spinValue(const NumberField& field, const QString& text, int delta)
{
    const int value = readUnits(field, text);
    int next;
    // An off-grid value snaps to the grid. Going up from 13 gives 15, and going down gives 10
    // rather than 8.
    if (field.onGrid && value % field.step != 0)
        next = floorToStep(value, field.step) + (delta == 1 ? field.step : 0);
    else
        next = value + delta * field.step;
    // Wrapping around, not clamping: on the Tx rise field, 100 plus one step is 105, which gives
    // 10.
    if (next > field.hi)
        return field.lo;
    if (next < field.lo)
        return field.hi;
    return next;
}

std::uint16_t toneListCompanion(int toneTenths)
{
    return roundedQuotient(1119570, toneTenths);
}

std::uint16_t decodeToneCompanion(int toneTenths)
{
    return roundedQuotient(8956580, toneTenths);
}

int timeTicks(int tenths)
{
    return tenths * 2;
}

int txRiseStored(int hundredths)
{
    // Integer division truncates, so 23 hundredths stores as 4 and reads back as 20.
    return hundredths / 5;
}

int txRiseHundredths(int stored)
{
    return stored * 5;
}

} // namespace twotone
