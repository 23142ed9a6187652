/*
 * Maps the Encode page values to four consecutive bytes starting at DtmfEncodeSettings, plus the
 * side tone bit in FunctionBitsA. The bytes hold the speed code in the low two bits, then the
 * first digit delay, the first digit time and the star/hash digit time, each counted in steps of
 * 50. The normalize functions snap any field value to one the bytes can hold, and store always
 * applies them first. The spin functions give the next value for the up (+1) or down (-1) arrow
 * and wrap at both ends.
 */
#include "editors/DtmfEncode.h"

#include "codeplug/DecimalNumber.h"
#include "codeplug/ImageLayout.h"

#include <algorithm>

namespace dtmfencode {

namespace {

constexpr int SpeedOffset = layout::DtmfEncodeSettings.offset;
constexpr int FirstDelayOffset = SpeedOffset + 1;
constexpr int FirstTimeOffset = SpeedOffset + 2;
constexpr int StarHashTimeOffset = SpeedOffset + 3;
constexpr std::uint8_t SpeedMask = 0x03;
constexpr std::uint8_t SideToneBit = 0x40;
constexpr int DelayStep = 50;
constexpr int MaxDelay = 1000;

// Rounds toward minus infinity, not toward zero: 120 gives 100 and -30 gives -50.
int floorToStep(int value)
{
    const int q = value / DelayStep;
    return (value % DelayStep < 0 ? q - 1 : q) * DelayStep;
}

} // namespace

Values load(const RadioImage& image)
{
    Values v;
    v.speed = speedFromCode(image[SpeedOffset]);
    v.firstDigitDelay = timeFromByte(image[FirstDelayOffset]);
    v.firstDigitTime = timeFromByte(image[FirstTimeOffset]);
    v.starHashDigitTime = timeFromByte(image[StarHashTimeOffset]);
    v.sideTone = (image[layout::FunctionBitsA] & SideToneBit) != 0;
    return v;
}

void store(RadioImage& image, const Values& values)
{
    const std::uint8_t speed = speedCode(normalizeSpeed(values.speed));
    // Only the two speed bits change; the other six bits of that byte are kept.
    image[SpeedOffset] = static_cast<std::uint8_t>((image[SpeedOffset] & ~SpeedMask) | speed);
    // 230 is floored to 200 and stored as 4; 1200 is capped at 1000 and stored as 20.
    image[FirstDelayOffset] = static_cast<std::uint8_t>(normalizeFirstDigitDelay(values.firstDigitDelay) / DelayStep);
    image[FirstTimeOffset] = static_cast<std::uint8_t>(normalizeDigitTime(values.firstDigitTime) / DelayStep);
    image[StarHashTimeOffset] = static_cast<std::uint8_t>(normalizeDigitTime(values.starHashDigitTime) / DelayStep);
    std::uint8_t& bits = image[layout::FunctionBitsA];
    bits = static_cast<std::uint8_t>(values.sideTone ? bits | SideToneBit : bits & ~SideToneBit);
}

int readNumber(const QString& text)
{
    // The clamp keeps the 64-bit number within int range before the cast.
    const std::int64_t n = DecimalNumber::parseLeading(text).scaledTruncated(0);
    return static_cast<int>(std::clamp<std::int64_t>(n, -1000000, 1000000));
}

// Snaps down to the nearest allowed speed: 9 gives 8, 14 gives 10, anything below 8 gives 6, and
// 15 or more gives 15.
int normalizeSpeed(int value)
{
    if (value < 8)
        return 6;
    if (value < 10)
        return 8;
    if (value < 15)
        return 10;
    return 15;
}

int normalizeFirstDigitDelay(int value)
{
    if (value < 0)
        return 0;
    if (value > MaxDelay)
        return MaxDelay;
    return floorToStep(value);
}

// Only 0, 100, 500 and 1000 are kept; 250 snaps down to 100.
int normalizeDigitTime(int value)
{
    if (value < 100)
        return 0;
    if (value < 500)
        return 100;
    if (value < 1000)
        return 500;
    return 1000;
}

// Up from 15 or more wraps to 6, and down from 6 or less wraps to 15. Values between steps move to
// the neighbouring step: 9 goes up to 10 and down to 8. A delta other than ±1 leaves the value
// unchanged.
int spinSpeed(int value, int delta)
{
    if (delta == 1) {
        if (value < 6)
            return 6;
        if (value < 8)
            return 8;
        if (value < 10)
            return 10;
        if (value < 15)
            return 15;
        return 6;
    }
    if (delta == -1) {
        if (value >= 16)
            return 15;
        if (value >= 11)
            return 10;
        if (value >= 9)
            return 8;
        if (value >= 7)
            return 6;
        return 15;
    }
    return value;
}

// A value on a step moves one step; an off-step value moves to the step on that side: 120 goes up
// to 150 and down to 100. Going past 1000 wraps to 0, and going below 0 wraps to 1000.
int spinFirstDigitDelay(int value, int delta)
{
    int next;
    if (value % DelayStep == 0)
        next = value + delta * DelayStep;
    else
        next = floorToStep(value) + (delta == 1 ? DelayStep : 0);
    if (next > MaxDelay)
        return 0;
    if (next < 0)
        return MaxDelay;
    return next;
}

// Up from 1000 or more wraps to 0, and down from 0 or less wraps to 1000.
int spinDigitTime(int value, int delta)
{
    if (delta == 1) {
        if (value < 100)
            return 100;
        if (value < 500)
            return 500;
        if (value < 1000)
            return 1000;
        return 0;
    }
    if (delta == -1) {
        if (value > 1000)
            return 1000;
        if (value > 500)
            return 500;
        if (value > 100)
            return 100;
        if (value > 0)
            return 0;
        return 1000;
    }
    return value;
}

// Bits 2..7 are ignored, so every byte maps to one of the four speeds.
int speedFromCode(std::uint8_t byte)
{
    static constexpr int Speeds[] = {6, 8, 10, 15};
    return Speeds[byte & SpeedMask];
}

// Any speed other than 6, 8 or 10 gives code 3, which reads back as 15.
std::uint8_t speedCode(int speed)
{
    switch (speed) {
    case 6:
        return 0;
    case 8:
        return 1;
    case 10:
        return 2;
    default:
        return 3;
    }
}

// The low five bits allow up to 31 steps (1550), while store never writes more than 20 (1000).
int timeFromByte(std::uint8_t byte)
{
    return (byte & 0x1F) * DelayStep;
}

} // namespace dtmfencode
