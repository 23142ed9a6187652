/*
 * Tests the tone table and the two-byte tone code. The table lists None, CTCSS tones and DCS codes
 * in both polarities, and encodeTone and decodeTone map every entry to a distinct code and back.
 * Known codes pin down the byte layout, invalid text encodes as FF FF, and decoding is checked for
 * each high-byte range, including codes outside the table.
 */
#include "codeplug/ToneCodec.h"

#include "CodecTestHelpers.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <set>

TEST(ToneTable, HoldsNoneCtcssAndBothDcsPolaritiesInOrder)
{
    const QStringList english = toneTable(false);
    // 1 None + 50 CTCSS tones + 105 normal DCS codes + 105 inverted DCS codes = 261 entries.
    ASSERT_EQ(english.size(), 261);
    EXPECT_EQ(english[0], QStringLiteral("None"));
    EXPECT_EQ(english[1], QStringLiteral("67.0"));
    EXPECT_EQ(english[13], QStringLiteral("100.0"));
    EXPECT_EQ(english[50], QStringLiteral("254.1"));
    EXPECT_EQ(english[51], QStringLiteral("D023N"));
    EXPECT_EQ(english[155], QStringLiteral("D754N"));
    EXPECT_EQ(english[156], QStringLiteral("D023I"));
    EXPECT_EQ(english[260], QStringLiteral("D754I"));

    const QStringList chinese = toneTable(true);
    EXPECT_EQ(chinese[0], QStringLiteral("无"));
    // Only the first item differs between the languages.
    EXPECT_EQ(chinese.mid(1), english.mid(1));
}

TEST(ToneCodec, EveryTableEntryRoundTripsToDistinctCodes)
{
    for (bool chinese : {false, true}) {
        // Codes are checked for uniqueness within one language only; the two None texts both
        // encode to FF FF but never share a set.
        std::set<std::array<std::uint8_t, 2>> codes;
        for (const QString& text : toneTable(chinese)) {
            const auto bytes = encodeTone(text);
            EXPECT_EQ(decodeTone(bytes, chinese), text) << hexBytes(bytes);
            EXPECT_TRUE(codes.insert(bytes).second) << "two tones share " << hexBytes(bytes);
        }
    }
}

TEST(ToneCodec, KnownCodes)
{
    struct Case {
        const char* text;
        const char* bytes;
    };
    // CTCSS is tenths of a hertz in BCD, lowest pair first: 67.0 is 670, so 70 06. For DCS the low
    // byte holds the last two digits and the high byte is 0x80 plus the first digit, plus 0x40
    // when inverted: D754I gives 54 C7.
    const Case cases[] = {
        {"None", "FF FF"},  {"无", "FF FF"},     {"67.0", "70 06"},  {"254.1", "41 25"},
        {"69.3", "93 06"},  {"D023N", "23 80"},  {"D754I", "54 C7"}, {"D754N", "54 87"},
        {"D023I", "23 C0"}, {"", "FF FF"},       {"abc", "FF FF"},   {"67.01", "71 06"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hexBytes(encodeTone(QString::fromUtf8(c.text))), c.bytes) << c.text;
}

TEST(ToneCodec, CodesThatDoNotFitTwoBytesBecomeNone)
{
    // D99999N has too many digits, 1000.0 is 10000 tenths and needs five digits, and -67.0 is
    // negative.
    EXPECT_EQ(hexBytes(encodeTone(QStringLiteral("D99999N"))), "FF FF");
    EXPECT_EQ(hexBytes(encodeTone(QStringLiteral("1000.0"))), "FF FF");
    EXPECT_EQ(hexBytes(encodeTone(QStringLiteral("-67.0"))), "FF FF");
}

TEST(ToneCodec, DecodesEveryRangeOfTheHighByte)
{
    struct Case {
        const char* bytes;
        const char* english;
    };
    // A high byte of FF or 00 gives None whatever the low byte holds. High bytes 01, 06 and 25
    // read as CTCSS, so 05 01 is 105 tenths, or 10.5. 80 to BF read as normal DCS and C0 or C7 as
    // inverted. In 99 BF the low six bits 0x3F count as 3 x 10 + 15 = 63, giving D6399N.
    const Case cases[] = {
        {"12 FF", "None"}, {"12 00", "None"},   {"70 06", "67.0"},   {"05 00", "None"},
        {"05 01", "10.5"}, {"23 80", "D023N"},  {"05 81", "D105N"},  {"54 87", "D754N"},
        {"23 C0", "D023I"}, {"99 BF", "D6399N"}, {"54 C7", "D754I"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeTone(bytesFrom<2>(c.bytes), false), QString::fromUtf8(c.english)) << c.bytes;
    EXPECT_EQ(decodeTone(bytesFrom<2>("FF FF"), true), QStringLiteral("无"));
}
