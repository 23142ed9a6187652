/*
 * Checks the text codecs for the channel flag byte: power in bits 5 and 0, Wide at 0x10, scan add
 * at 0x08, busy lock in bits 1–2 and shift in bits 6–7. Each decoder takes the byte and a Chinese
 * switch. Each apply function takes the old byte and a cell text in either language, and changes
 * only its own bits.
 */
#include "codeplug/ChannelFlags.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

TEST(ChannelFlags, PowerBitsFiveAndZero)
{
    EXPECT_EQ(powerText(0x20, false), QStringLiteral("High"));
    EXPECT_EQ(powerText(0x01, false), QStringLiteral("Middle"));
    EXPECT_EQ(powerText(0x00, false), QStringLiteral("Low"));
    EXPECT_EQ(powerText(0xDE, true), QStringLiteral("低"));
    // Both set is no valid power: an empty cell, in either language.
    EXPECT_EQ(powerText(0x21, false), QString());
    EXPECT_EQ(powerText(0xFF, true), QString());
    // Whatever the cell then holds is written back; an empty cell is Low.
    EXPECT_EQ(applyPowerText(0x21, QString()), 0x00);
    EXPECT_EQ(applyPowerText(0x21, QStringLiteral("High")), 0x20);
}

TEST(ChannelFlags, EncodersAcceptBothLanguagesAndKeepOtherBits)
{
    struct Case {
        std::uint8_t (*apply)(std::uint8_t, const QString&);
        const char* english;
        const char* chinese;
        std::uint8_t fromAllSet;
        std::uint8_t fromClear;
    };
    // fromAllSet is the byte the function gives from 0xFF, and fromClear the byte it gives from
    // 0x00. For example, Middle on 0xFF clears bit 5 to give 0xDF, and on 0x00 sets bit 0 to give
    // 0x01.
    const Case cases[] = {
        {applyPowerText, "High", "高", 0xFE, 0x20},
        {applyPowerText, "Middle", "中", 0xDF, 0x01},
        {applyPowerText, "Low", "低", 0xDE, 0x00},
        {applyBandwidthText, "Wide", "宽", 0xFF, 0x10},
        {applyBandwidthText, "Narrow", "窄", 0xEF, 0x00},
        {applyScanAddText, "Yes", "是", 0xFF, 0x08},
        {applyScanAddText, "No", "否", 0xF7, 0x00},
        {applyBusyLockText, "Off", "关", 0xF9, 0x00},
        {applyBusyLockText, "Carrier", "载波", 0xFB, 0x02},
        {applyBusyLockText, "QT/DQT", "QT/DQT", 0xFD, 0x04},
    };
    for (const Case& c : cases) {
        for (const char* text : {c.english, c.chinese}) {
            const QString t = QString::fromUtf8(text);
            EXPECT_EQ(c.apply(0xFF, t), c.fromAllSet) << text;
            EXPECT_EQ(c.apply(0x00, t), c.fromClear) << text;
        }
    }
}

TEST(ChannelFlags, UnknownTextsTakeTheFallbackValue)
{
    // Matching is exact. Lowercase "wide" is unknown and falls back to Narrow, an empty scan text
    // falls back to No, and an empty busy text falls back to QT/DQT (0x04).
    EXPECT_EQ(applyBandwidthText(0x10, QStringLiteral("wide")), 0x00);
    EXPECT_EQ(applyScanAddText(0x08, QString()), 0x00);
    EXPECT_EQ(applyBusyLockText(0x00, QString()), 0x04);
}

TEST(ChannelFlags, DecodersInBothLanguages)
{
    EXPECT_EQ(bandwidthText(0x10, false), QStringLiteral("Wide"));
    EXPECT_EQ(bandwidthText(0x00, true), QStringLiteral("窄"));
    EXPECT_EQ(scanAddText(0x08, true), QStringLiteral("是"));
    EXPECT_EQ(scanAddText(0x00, false), QStringLiteral("No"));
    EXPECT_EQ(busyLockText(0x00, true), QStringLiteral("关"));
    EXPECT_EQ(busyLockText(0x02, true), QStringLiteral("载波"));
    EXPECT_EQ(busyLockText(0x04, false), QStringLiteral("QT/DQT"));
    // Busy bits 11 have no text of their own and read as QT/DQT.
    EXPECT_EQ(busyLockText(0x06, false), QStringLiteral("QT/DQT"));
}

TEST(ChannelFlags, EveryChoiceRoundTrips)
{
    // Every entry of each choices list must decode back to itself, so the offered choices and the
    // decoders cannot drift apart.
    for (bool chinese : {false, true}) {
        for (const QString& t : powerChoices(chinese))
            EXPECT_EQ(powerText(applyPowerText(0x00, t), chinese), t);
        for (const QString& t : bandwidthChoices(chinese))
            EXPECT_EQ(bandwidthText(applyBandwidthText(0x00, t), chinese), t);
        for (const QString& t : scanAddChoices(chinese))
            EXPECT_EQ(scanAddText(applyScanAddText(0x00, t), chinese), t);
        for (const QString& t : busyLockChoices(chinese))
            EXPECT_EQ(busyLockText(applyBusyLockText(0x00, t), chinese), t);
    }
}

TEST(ChannelFlags, ShiftFromTheTwoFrequencies)
{
    // Tx above Rx sets 0x80, Tx below sets 0x40, and equal values clear both. Bits 0–5 are kept,
    // so 0xFF becomes 0x3F.
    EXPECT_EQ(applyShift(0x00, 14500000, 14560000), 0x80);
    EXPECT_EQ(applyShift(0x00, 14500000, 14440000), 0x40);
    EXPECT_EQ(applyShift(0xFF, 14500000, 14500000), 0x3F);
    EXPECT_EQ(applyShift(0x3F, 14500000, 0), 0x7F); // no Tx counts as 0
}
