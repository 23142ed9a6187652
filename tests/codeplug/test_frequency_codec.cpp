/*
 * Tests the frequency codec. It covers parsing decimal MHz text into integers of 10 Hz units and
 * printing them back with five decimals. It also covers the four-byte BCD form kept in the image,
 * the band lookup against BandLimits, and receive-frequency validation with its messages and
 * icons. Parsing and formatting are checked as inverses over the whole 6.25 kHz grid of the VHF
 * band. The BCD tests run both ways and include the empty marker and values with no eight-digit
 * form. Validation is fed parsed text, so it also shows how unreadable input reaches the checks.
 */
#include "codeplug/FrequencyCodec.h"

#include "CodecTestHelpers.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QList>
#include <limits>

namespace {

// A default-constructed BandLimits; the band tests below show it spans 136-174 MHz for VHF and
// 400-480 MHz for UHF.
const BandLimits Defaults{};

struct ParseCase {
    const char* text;
    Frequency expected;
};

TEST(ParseFrequency, ReadsLeadingNumberExactly)
{
    // Units are 10 Hz, so 136.0125 MHz is 136.0125 x 100000 = 13601250. Parsing the decimal text
    // keeps that last digit exact. In the rounding pair, 136.01249999999999 has 17 significant
    // digits and at 15 becomes 136.012500000000, so cutting gives 13601250; 136.0124999999 keeps
    // its 13 digits and cuts to 13601249.
    const ParseCase cases[] = {
        // Binary floating point gives 13601249 for the first one.
        {"136.0125", 13601250}, {"136.0130", 13601300}, {"145.125", 14512500},
        {"438.00625", 43800625}, {"174", 17400000}, {".5", 50000},
        // Digits beyond 10 Hz are cut off toward zero, not rounded...
        {"136.012599", 13601259}, {"-136.012599", -13601259},
        // ...but the number is first rounded to 15 significant digits.
        {"136.01249999999999", 13601250}, {"136.0124999999", 13601249},
        // Leading blanks, trailing text and an exponent, as a C number reads.
        {"  145.125MHz", 14512500}, {"1.36e2", 13600000}, {"145.125e", 14512500},
        // No leading number.
        {"", 0}, {"abc", 0}, {".", 0}, {"-", 0}, {"MHz 145", 0},
        // Out of the 32-bit range: saturated, never wrapped into a valid band.
        {"99999999999", std::numeric_limits<Frequency>::max()},
        {"-99999999999", std::numeric_limits<Frequency>::min()},
        {"42949.67296", std::numeric_limits<Frequency>::max()},
    };
    // In the last case, 42949.67296 MHz is 4294967296 units, above the largest 32-bit value, so it
    // is expected at the maximum.
    for (const ParseCase& c : cases)
        EXPECT_EQ(parseFrequency(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(FormatFrequency, PrintsFiveDecimalsFromTheInteger)
{
    // The integer splits at 100000: 14512500 gives 145 and a remainder of 12500, which is printed
    // as five digits.
    EXPECT_EQ(formatFrequency(14512500), QStringLiteral("145.12500"));
    EXPECT_EQ(formatFrequency(13601250), QStringLiteral("136.01250"));
    EXPECT_EQ(formatFrequency(43800625), QStringLiteral("438.00625"));
    EXPECT_EQ(formatFrequency(0), QStringLiteral("0.00000"));
    // Below 100000 the integer part is 0 and the remainder is zero-padded: 7 becomes 0.00007.
    EXPECT_EQ(formatFrequency(7), QStringLiteral("0.00007"));
    // The minus sign is kept even when the integer part prints as 0.
    EXPECT_EQ(formatFrequency(-5), QStringLiteral("-0.00005"));
    // The most negative 32-bit value prints its full magnitude, 21474.83648, with the sign.
    EXPECT_EQ(formatFrequency(std::numeric_limits<Frequency>::min()), QStringLiteral("-21474.83648"));
}

TEST(FormatFrequency, ParseOfFormattedTextGivesTheSameValue)
{
    // A step of 625 units is 6.25 kHz; 136 to 174 MHz gives 6081 values. ASSERT stops at the first
    // one that does not parse back exactly.
    for (Frequency f = 13600000; f <= 17400000; f += 625)
        ASSERT_EQ(parseFrequency(formatFrequency(f)), f);
}

struct BcdCase {
    Frequency value;
    const char* bytes;
};

TEST(BcdFrequency, EncodesAndDecodesLeastSignificantPairFirst)
{
    // Each byte holds two decimal digits, lowest pair first: 14512500 splits into 14 51 25 00 and
    // is stored as 00 25 51 14.
    const BcdCase cases[] = {
        {14512500, "00 25 51 14"}, {13601250, "50 12 60 13"}, {99999999, "99 99 99 99"}, {1000000, "00 00 00 01"},
    };
    for (const BcdCase& c : cases) {
        EXPECT_EQ(hexBytes(encodeFrequency(c.value)), c.bytes);
        EXPECT_EQ(decodeFrequency(bytesFrom<4>(c.bytes)), std::optional<Frequency>(c.value)) << c.bytes;
    }
}

TEST(BcdFrequency, NoFrequencyAndValuesWithoutAnEightDigitForm)
{
    // Zero is stored as all FF, the same form that decoding reads as no frequency.
    EXPECT_EQ(hexBytes(encodeFrequency(0)), "FF FF FF FF");
    // These would wrap the top byte into a different, valid-looking value.
    EXPECT_EQ(hexBytes(encodeFrequency(100000000)), "FF FF FF FF");
    // 100000000 needs nine digits and a negative value has no digit form, so both also give all
    // FF.
    EXPECT_EQ(hexBytes(encodeFrequency(-14512500)), "FF FF FF FF");
}

TEST(BcdFrequency, TopByteFFOrZeroMeansEmpty)
{
    // Only the top byte decides emptiness: FF or 00 there gives nullopt whatever the lower bytes
    // hold.
    EXPECT_EQ(decodeFrequency(bytesFrom<4>("00 25 51 FF")), std::nullopt);
    EXPECT_EQ(decodeFrequency(bytesFrom<4>("00 25 51 00")), std::nullopt);
    EXPECT_EQ(decodeFrequency(bytesFrom<4>("FF FF FF FF")), std::nullopt);
}

TEST(BcdFrequency, NibblesAboveNineAreUsedAsTheyAre)
{
    // 0x1A is 1 x 10 + 10 = 20; 0xFE is 15 x 10 + 14 = 164.
    EXPECT_EQ(decodeFrequency(bytesFrom<4>("00 00 00 1A")), std::optional<Frequency>(20000000));
    // Each byte counts as high nibble x 10 + low nibble, weighted by 100 per position: 0x0F = 15
    // in the lowest byte plus 0x14 = 14 in the top byte gives 14000000 + 15.
    EXPECT_EQ(decodeFrequency(bytesFrom<4>("0F 00 00 14")), std::optional<Frequency>(14000015));
    // 164 x 1000000 + 165 x 10000 + 165 x 100 + 165 = 165666665, above any eight-digit value.
    EXPECT_EQ(decodeFrequency(bytesFrom<4>("FF FF FF FE")), std::optional<Frequency>(165666665));
}

TEST(BandOf, LimitsAreInclusive)
{
    // Both ends belong to the band, and one unit outside gives None; zero is in no band.
    EXPECT_EQ(bandOf(13600000, Defaults), Band::Vhf);
    EXPECT_EQ(bandOf(17400000, Defaults), Band::Vhf);
    EXPECT_EQ(bandOf(13599999, Defaults), Band::None);
    EXPECT_EQ(bandOf(17400001, Defaults), Band::None);
    EXPECT_EQ(bandOf(40000000, Defaults), Band::Uhf);
    EXPECT_EQ(bandOf(48000000, Defaults), Band::Uhf);
    EXPECT_EQ(bandOf(48000001, Defaults), Band::None);
    EXPECT_EQ(bandOf(0, Defaults), Band::None);
}

TEST(BandOf, VhfWinsWhenBandsOverlap)
{
    // BandLimits holds VHF low, VHF high, UHF low and UHF high here. Both pairs are 136-174 MHz,
    // so 145 MHz lies in both bands and Vhf is returned.
    const BandLimits overlapping{13600000, 17400000, 13600000, 17400000};
    EXPECT_EQ(bandOf(14500000, overlapping), Band::Vhf);
}

struct RxCase {
    const char* text;
    RxCheck expected;
};

TEST(ValidateRx, ChecksRangeThenStepThenBand)
{
    // Values outside 67-600 MHz are BadFormat before the step is looked at: 66.99999 is off-grid
    // but reports BadFormat. Values within it must sit on a 6.25 kHz or 5 kHz step (440.005 MHz is
    // 44000500, a multiple of 500 only), then lie in a band. So 300 and 174.00625 are on-grid but
    // OutOfRange.
    const RxCase cases[] = {
        {"136.0125", RxCheck::Accepted},   {"136.0130", RxCheck::BadStep},    {"145.125", RxCheck::Accepted},
        {"440.005", RxCheck::Accepted},    {"67", RxCheck::OutOfRange},       {"600", RxCheck::OutOfRange},
        {"66.99999", RxCheck::BadFormat},  {"600.00001", RxCheck::BadFormat}, {"", RxCheck::BadFormat},
        {"abc", RxCheck::BadFormat},       {"300.0001", RxCheck::BadStep},    {"300", RxCheck::OutOfRange},
        {"174.00625", RxCheck::OutOfRange}, {"99999999999", RxCheck::BadFormat},
    };
    for (const RxCase& c : cases)
        EXPECT_EQ(validateRxFrequency(parseFrequency(QString::fromLatin1(c.text)), Defaults).check, c.expected) << c.text;
}

TEST(ValidateRx, MessagesTitleAndIcons)
{
    const RxValidation format{RxCheck::BadFormat};
    const RxValidation step{RxCheck::BadStep};
    const RxValidation range{RxCheck::OutOfRange};
    // The bool selects the language; false gives the English texts.
    EXPECT_EQ(format.message(false), QStringLiteral("Error Data Format, please input again."));
    EXPECT_EQ(step.message(false), QStringLiteral("Error data Value, please input according the step value(6.25K/5k)."));
    EXPECT_TRUE(range.message(false).startsWith(QStringLiteral("Out of range, please input again.\n")));
    EXPECT_EQ(format.icon(), MessageIcon::Stop);
    EXPECT_EQ(step.icon(), MessageIcon::Exclamation);
    EXPECT_EQ(range.icon(), MessageIcon::Exclamation);
    EXPECT_EQ(RxValidation::title(false), QStringLiteral("Caution"));

    // A default RxValidation is Accepted, with no icon and an empty message.
    const RxValidation accepted{};
    EXPECT_TRUE(accepted.accepted());
    EXPECT_EQ(accepted.icon(), MessageIcon::None);
    EXPECT_TRUE(accepted.message(false).isEmpty());

    // Each Chinese text exists and differs from the others and from English.
    EXPECT_FALSE(RxValidation::title(true).isEmpty());
    const QString chinese[] = {format.message(true), step.message(true), range.message(true)};
    for (const QString& text : chinese) {
        EXPECT_FALSE(text.isEmpty());
        // 0x2E80 is where Unicode's CJK ranges begin, so each Chinese text must open with a CJK
        // character rather than ASCII.
        EXPECT_GT(text.toUcs4().front(), 0x2E80u) << text.toStdString();
    }
    EXPECT_NE(chinese[0], chinese[1]);
    EXPECT_NE(chinese[1], chinese[2]);
    EXPECT_NE(chinese[0], chinese[2]);
}

} // namespace
