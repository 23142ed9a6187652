/*
 * Tests the 2-Tone encode and decode storage against fixed bytes. Values are written big-endian
 * from 0x0E00, and companion bytes are written from 0x0F00. A helper checks that a store changes
 * nothing outside those two areas and no calibration byte, and one test fills the calibration area
 * with a pattern to show it survives every page being stored. The last test shows stored bytes are
 * formatted as they are, with no range check.
 */
#include "../codeplug/CodecTestHelpers.h"
#include "codeplug/ImageLayout.h"
#include "codeplug/NewImage.h"
#include "editors/TwoToneBlock.h"
#include "editors/TwoToneRules.h"

#include <gtest/gtest.h>

using namespace twotone;

namespace {

// Renders count bytes as spaced upper-case hex, such as "0C 05 0A", so a whole run compares in one
// line.
std::string bytes(const RadioImage& image, int offset, int count)
{
    return hexBytes(image.span(offset, count));
}

// Every byte outside the 2-Tone blocks and their companions.
void expectOnlyTwoToneBytesChanged(const RadioImage& before, const RadioImage& after)
{
    // Bytes in 0x0E00..0x0EC7 or 0x0F00..0x0FC6 may change unless they are calibration bytes;
    // every other byte must match, and the ASSERT stops at the first difference.
    for (int o = 0; o < RadioImage::Size; ++o) {
        const bool twoTone = (o >= 0x0E00 && o < 0x0EC8) || (o >= 0x0F00 && o < 0x0FC7);
        if (!twoTone || layout::isCalibrationByte(o)) {
            ASSERT_EQ(before[o], after[o]) << "offset " << std::hex << o;
        }
    }
}

} // namespace

TEST(TwoToneBlock, NewDocumentShowsTheDefaults)
{
    const RadioImage image = makeDefaultImage();
    const EncodeValues e = loadEncode(image);
    EXPECT_EQ(formatUnits(DelayField, e.firstDelay), "0.5");
    EXPECT_EQ(formatUnits(DelayField, e.secondDelay), "0.5");
    EXPECT_EQ(formatUnits(DelayField, e.longToneDelay), "1.0");
    EXPECT_EQ(formatUnits(IntervalField, e.toneInterval), "1.0");
    EXPECT_EQ(formatUnits(TxRiseField, e.txRiseDelay), "0.10");
    EXPECT_FALSE(e.shortBeep);
    for (const TonePair& pair : e.toneList) {
        EXPECT_EQ(pair.tone1, Tone{20000});
        EXPECT_EQ(pair.tone2, Tone{10000});
    }
    for (int n = 1; n <= DecodeEntryCount; ++n)
        EXPECT_EQ(loadDecode(image, n), (DecodeEntry{20000, 10000, 5, 5, 10, 5})) << "entry " << n;
}

TEST(TwoToneBlock, EncodeStoresValuesAndCompanions)
{
    RadioImage image = makeDefaultImage();
    const RadioImage before = image;
    EncodeValues e = loadEncode(image);
    e.firstDelay = 12;
    e.toneInterval = 20;
    e.txRiseDelay = 35;
    e.shortBeep = true;
    e.toneList[0] = {Tone{2885}, Tone{}};
    storeEncode(image, e);

    // firstDelay 12 is stored as 0x0C at 0x0EC0, and the short beep flag as 01 at 0x0EC7.
    EXPECT_EQ(bytes(image, 0x0EC0, 8), "0C 05 0A 00 28 00 07 01");
    // Tone 2885 is stored big-endian as 0B 45, and the empty second tone as FF FF; its companions
    // at 0x0F00 are 01 84 and 00 00.
    EXPECT_EQ(bytes(image, 0x0E00, 4), "0B 45 FF FF");
    EXPECT_EQ(bytes(image, 0x0F00, 4), "01 84 00 00");
    // The next pair keeps its defaults: 20000 = 4E 20 and 10000 = 27 10, with companions 00 38 and
    // 00 70.
    EXPECT_EQ(bytes(image, 0x0E04, 4), "4E 20 27 10");
    EXPECT_EQ(bytes(image, 0x0F04, 4), "00 38 00 70");
    EXPECT_EQ(loadEncode(image), e);
    expectOnlyTwoToneBytesChanged(before, image);
}

TEST(TwoToneBlock, DecodeStoresValuesAndCompanions)
{
    RadioImage image = makeDefaultImage();
    const RadioImage before = image;
    const DecodeEntry entry{10000, 2885, 5, 100, 0, 20};
    storeDecode(image, 1, entry);
    // Each decode entry takes 8 bytes: 27 10 is 10000, 0B 45 is 2885, and then come 5, 100, 0 and
    // 20.
    EXPECT_EQ(bytes(image, 0x0E80, 8), "27 10 0B 45 05 64 00 14");
    EXPECT_EQ(bytes(image, 0x0F80, 8), "03 80 0C 21 0A C8 00 28");
    storeDecode(image, 4, entry);
    // Entry 4's companions start at 0x0F80 + 3 * 8 = 0x0F98.
    EXPECT_EQ(bytes(image, 0x0F98, 8), "03 80 0C 21 0A C8 00 28");
    EXPECT_EQ(loadDecode(image, 4), entry);
    expectOnlyTwoToneBytesChanged(before, image);
}

TEST(TwoToneBlock, StoringEveryPageLeavesTheCalibrationAreaAsItWas)
{
    RadioImage image = makeDefaultImage();
    // Calibration values of one particular radio.
    for (int o = layout::CalibrationArea.offset; o < layout::CalibrationArea.end(); ++o)
        image[o] = static_cast<std::uint8_t>(o * 7);
    const RadioImage before = image;

    EncodeValues e = loadEncode(image);
    e.firstDelay = e.secondDelay = e.longToneDelay = 100;
    e.toneInterval = 0;
    e.txRiseDelay = 100;
    storeEncode(image, e);
    for (int n = 1; n <= DecodeEntryCount; ++n)
        storeDecode(image, n, DecodeEntry{31060, 2885, 100, 100, 20, 100});

    // The 48 bytes from 0x0FA0 must equal the pre-store copy, calibration values included.
    EXPECT_EQ(bytes(image, 0x0FA0, 48), bytes(before, 0x0FA0, 48));
    // The values themselves and the companions outside the area are written.
    EXPECT_EQ(bytes(image, 0x0EB8, 8), "79 54 0B 45 64 64 14 64");
    EXPECT_EQ(bytes(image, 0x0F98, 2), "01 20");
    EXPECT_EQ(image[0x0EC0], 100);
}

TEST(TwoToneBlock, StoredValuesShowWithoutRangeChecks)
{
    RadioImage image = makeDefaultImage();
    // 0xFF in entry 1's first delay byte formats as 25.5, a value shown as stored, with no
    // clamping.
    image[0x0E84] = 0xFF;
    image[0x0EC5] = 0x00;
    image[0x0EC6] = 0x15;
    image[0x0EC3] = 0x00;
    image[0x0EC4] = 0x03;
    EXPECT_EQ(formatUnits(DelayField, loadDecode(image, 1).firstDelay), "25.5");
    EXPECT_EQ(formatUnits(TxRiseField, loadEncode(image).txRiseDelay), "1.05");
    EXPECT_EQ(formatUnits(IntervalField, loadEncode(image).toneInterval), "0.2");
}
