/*
 * Checks the pure two-tone field rules on tables of cases. leaveValue reads typed text and clamps
 * and rounds it, spinValue steps it and wraps at the ends, and formatUnits renders either result
 * so it can be compared with the expected text. The companion functions turn a tone in tenths of a
 * hertz into the integers checked alongside it.
 */
#include "editors/TwoToneRules.h"

#include <gtest/gtest.h>

using namespace twotone;

namespace {

// One case of leaving a field: name labels failures, text is what was typed and shown is what the
// field must then display.
struct Leave {
    const char* name;
    NumberField field;
    const char* text;
    const char* shown;
};

// Like Leave, with delta the number of spin steps, negative for down.
struct Spin {
    const char* name;
    NumberField field;
    const char* text;
    int delta;
    const char* shown;
};

} // namespace

TEST(TwoToneRules, LeavingAFieldReadsClampsAndFormats)
{
    // Tones stay within 288.5 to 3106.0, and unreadable or empty text becomes the minimum; tx rise
    // goes down to a 0.05 step, so 0.359 shows 0.35 and 0.99 shows 0.95.
    const Leave cases[] = {
        {"tone", ToneField, "4000", "3106.0"},  {"tone", ToneField, "100", "288.5"},
        {"tone", ToneField, "1000", "1000.0"},  {"tone", ToneField, "288.55", "288.6"},
        {"tone", ToneField, "abc", "288.5"},    {"tone", ToneField, "", "288.5"},
        {"delay", DelayField, "0.2", "0.5"},    {"delay", DelayField, "12", "10.0"},
        {"delay", DelayField, "1.25", "1.3"},   {"delay", DelayField, "3", "3.0"},
        {"interval", IntervalField, "5", "2.0"}, {"interval", IntervalField, "0", "0.0"},
        {"interval", IntervalField, ".", "0.0"},
        {"tx rise", TxRiseField, "0.33", "0.30"}, {"tx rise", TxRiseField, "0.35", "0.35"},
        {"tx rise", TxRiseField, "0.359", "0.35"}, {"tx rise", TxRiseField, "0.05", "0.10"},
        {"tx rise", TxRiseField, "2", "1.00"},   {"tx rise", TxRiseField, "0.99", "0.95"},
    };
    // Each text is read with leaveValue and formatted back, so rounding on input and on display
    // are checked together.
    for (const Leave& c : cases)
        EXPECT_EQ(formatUnits(c.field, leaveValue(c.field, c.text)), QString::fromLatin1(c.shown))
            << c.name << " \"" << c.text << "\"";
}

TEST(TwoToneRules, SpinsStepAndWrap)
{
    // Steps are a tenth, or 0.05 for tx rise; an off-grid 0.33 moves to the next grid value in the
    // step's direction, and 4000, above the top, lands on the minimum even when stepping down.
    const Spin cases[] = {
        {"tone", ToneField, "3106.0", 1, "288.5"}, {"tone", ToneField, "288.5", -1, "3106.0"},
        {"tone", ToneField, "1000.0", 1, "1000.1"}, {"tone", ToneField, "4000", -1, "288.5"},
        {"delay", DelayField, "10.0", 1, "0.5"},   {"delay", DelayField, "0.5", -1, "10.0"},
        {"delay", DelayField, "1.0", -1, "0.9"},
        {"interval", IntervalField, "2.0", 1, "0.0"}, {"interval", IntervalField, "0.0", -1, "2.0"},
        {"tx rise", TxRiseField, "0.30", 1, "0.35"}, {"tx rise", TxRiseField, "1.00", 1, "0.10"},
        {"tx rise", TxRiseField, "0.10", -1, "1.00"}, {"tx rise", TxRiseField, "0.33", 1, "0.35"},
        {"tx rise", TxRiseField, "0.33", -1, "0.30"},
    };
    for (const Spin& c : cases)
        EXPECT_EQ(formatUnits(c.field, spinValue(c.field, c.text, c.delta)), QString::fromLatin1(c.shown))
            << c.name << " \"" << c.text << "\" delta " << c.delta;
}

TEST(TwoToneRules, Companions)
{
    struct Case {
        int tenths;
        int list;
        int decode;
    };
    const Case cases[] = {
        {10000, 112, 896},  // 111.957 -> 112; 895.658 rounds up
        {2885, 388, 3105},  // 388.06 + 0.5 floors to 388; 3104.53 rounds up
        {31060, 36, 288},
        {20000, 56, 448},   // 55.98 -> 56; 447.829 -> 448
        {17910, 63, 500},   // 895658 / 1791.0 = 500.09
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toneListCompanion(c.tenths), c.list) << c.tenths;
        EXPECT_EQ(decodeToneCompanion(c.tenths), c.decode) << c.tenths;
    }
    // Exactly half way rounds up: 111957 / 1114.0 = 100.5.
    EXPECT_EQ(toneListCompanion(11140), 101);
    // A zero tone gives 0 rather than a division by zero.
    EXPECT_EQ(toneListCompanion(0), 0);
}
