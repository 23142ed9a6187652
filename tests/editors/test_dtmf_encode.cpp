/*
 * Tests the DTMF encode settings. The normalize functions snap typed numbers to allowed values
 * when a field is left, and the spin functions step through those values with wrap. readNumber
 * reads field text. load and store move the Values struct in and out of the image. Store is
 * checked to change only its own bits in bytes shared with other features, and load to read the
 * times from their low five bits.
 */
#include "codeplug/NewImage.h"
#include "editors/DtmfEncode.h"

#include <gtest/gtest.h>

using namespace dtmfencode;

namespace {

struct Case {
    int value;
    int expected;
};

} // namespace

TEST(DtmfEncodeRules, LeavingAFieldNormalises)
{
    // Speed snaps down to one of 6, 8, 10 or 15 and is clamped to that range: 14 gives 10, -3
    // gives 6 and 99 gives 15.
    const Case speed[] = {{-3, 6}, {0, 6}, {7, 6}, {8, 8}, {9, 8}, {10, 10}, {14, 10}, {15, 15}, {99, 15}};
    for (const Case& c : speed)
        EXPECT_EQ(normalizeSpeed(c.value), c.expected) << "speed " << c.value;

    // The delay rounds down to a multiple of 50 and is clamped to 0-1000: 999 gives 950.
    const Case delay[] = {{-50, 0}, {0, 0}, {49, 0}, {75, 50}, {999, 950}, {1000, 1000}, {1001, 1000}, {5000, 1000}};
    for (const Case& c : delay)
        EXPECT_EQ(normalizeFirstDigitDelay(c.value), c.expected) << "delay " << c.value;

    // Digit time becomes the largest of 0, 100, 500 and 1000 not above it: 499 gives 100.
    const Case time[] = {{-1, 0}, {99, 0}, {100, 100}, {499, 100}, {500, 500}, {999, 500}, {1000, 1000}, {4000, 1000}};
    for (const Case& c : time)
        EXPECT_EQ(normalizeDigitTime(c.value), c.expected) << "time " << c.value;
}

TEST(DtmfEncodeRules, SpinsStepThroughTheValuesAndWrap)
{
    struct Spin {
        int (*fn)(int, int);
        const char* name;
        int value;
        int delta;
        int expected;
    };
    // Only deltas of +1 and -1 move a value; 2 or 3 leaves it as is. A value between allowed
    // values moves to its neighbour in that direction, so 7 up gives 8 and 11 down gives 10.
    // Passing an end wraps, so 15 up gives 6 and delay 0 down gives 1000. The delay moves to the
    // next multiple of 50, so 75 up gives 100.
    const Spin spins[] = {
        {spinSpeed, "speed", 5, 1, 6},     {spinSpeed, "speed", 6, 1, 8},     {spinSpeed, "speed", 7, 1, 8},
        {spinSpeed, "speed", 9, 1, 10},    {spinSpeed, "speed", 14, 1, 15},   {spinSpeed, "speed", 15, 1, 6},
        {spinSpeed, "speed", 16, -1, 15},  {spinSpeed, "speed", 15, -1, 10},  {spinSpeed, "speed", 11, -1, 10},
        {spinSpeed, "speed", 10, -1, 8},   {spinSpeed, "speed", 8, -1, 6},    {spinSpeed, "speed", 6, -1, 15},
        {spinSpeed, "speed", 10, 2, 10},
        {spinFirstDigitDelay, "delay", 1000, 1, 0},  {spinFirstDigitDelay, "delay", 0, -1, 1000},
        {spinFirstDigitDelay, "delay", 75, 1, 100},  {spinFirstDigitDelay, "delay", 75, -1, 50},
        {spinFirstDigitDelay, "delay", 200, 1, 250}, {spinFirstDigitDelay, "delay", 200, -1, 150},
        {spinFirstDigitDelay, "delay", 990, 1, 1000}, {spinFirstDigitDelay, "delay", 20, -1, 0},
        {spinDigitTime, "time", 0, 1, 100},     {spinDigitTime, "time", 99, 1, 100},   {spinDigitTime, "time", 100, 1, 500},
        {spinDigitTime, "time", 500, 1, 1000},  {spinDigitTime, "time", 1000, 1, 0},   {spinDigitTime, "time", 1500, -1, 1000},
        {spinDigitTime, "time", 1000, -1, 500}, {spinDigitTime, "time", 501, -1, 500}, {spinDigitTime, "time", 500, -1, 100},
        {spinDigitTime, "time", 100, -1, 0},    {spinDigitTime, "time", 0, -1, 1000},  {spinDigitTime, "time", 500, 3, 500},
    };
    for (const Spin& s : spins)
        EXPECT_EQ(s.fn(s.value, s.delta), s.expected) << s.name << " " << s.value << " delta " << s.delta;
}

TEST(DtmfEncodeRules, TextsReadAsLeadingIntegers)
{
    EXPECT_EQ(readNumber("9"), 9);
    EXPECT_EQ(readNumber(""), 0);
    EXPECT_EQ(readNumber("abc"), 0);
    EXPECT_EQ(readNumber("12x"), 12);
    // A number too long to read is capped at 1000000.
    EXPECT_EQ(readNumber("99999999999999999999"), 1000000);
}

TEST(DtmfEncodeBlock, NewDocumentLoadsTheDefaults)
{
    const Values v = load(makeDefaultImage());
    // A new image gives speed 6, delay 200, both digit times 0 and side tone on.
    EXPECT_EQ(v, (Values{6, 200, 0, 0, true}));
}

TEST(DtmfEncodeBlock, StoreKeepsTheBitsOfOtherFeatures)
{
    RadioImage image = makeDefaultImage();
    // The other bits are preset so that only what store changes shows up.
    image[0x0CB0] = 0xFC;
    image[0x0C70] = 0xBF; // every bit but SideTone
    store(image, Values{normalizeSpeed(9), 200, 0, 0, true});
    // Speed 9 normalises to 8, stored as code 1 in the low two bits, so 0xFC becomes 0xFD; speed
    // 15 later gives code 3 and 0xFF.
    EXPECT_EQ(image[0x0CB0], 0xFD);
    // Side tone is bit 0x40, set when it is on.
    EXPECT_EQ(image[0x0C70], 0xFF);
    store(image, Values{15, 200, 0, 0, false});
    EXPECT_EQ(image[0x0CB0], 0xFF);
    EXPECT_EQ(image[0x0C70], 0xBF);
}

TEST(DtmfEncodeBlock, TimesShowTheirLowFiveBitsAndStoreBackNormalised)
{
    RadioImage image = makeDefaultImage();
    image[0x0CB1] = 0x34;
    image[0x0CB2] = 0x02;
    image[0x0CB3] = 0xFF;
    const Values v = load(image);
    // Only the low five bits count, each step being 50: 0x34 gives 0x14 = 20, so 1000. 0x02 gives
    // 100, and 0xFF gives 31 x 50 = 1550, above the 1000 maximum for digit times.
    EXPECT_EQ(v.firstDigitDelay, 1000);
    EXPECT_EQ(v.firstDigitTime, 100);
    EXPECT_EQ(v.starHashDigitTime, 1550);
    store(image, v);
    // Store writes normalised step counts: 1550 becomes 1000, stored as 20. The upper bits of
    // these bytes are not kept, so 0x34 comes back as 20.
    EXPECT_EQ(image[0x0CB1], 20);
    EXPECT_EQ(image[0x0CB2], 2);
    EXPECT_EQ(image[0x0CB3], 20);
}
