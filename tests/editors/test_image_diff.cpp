/*
 * Tests imagediff::lines, which compares two images and describes each difference in English or
 * Chinese. Channel fields are named by channel number and column with old and new values, and
 * feature fields by table title and label. Bytes no editor names are reported by address, with
 * consecutive differing bytes merged into one range. A second test complements every byte to check
 * that every area of the image gets at least one line.
 */
#include "TestSupport.h"
#include "editors/ImageDiff.h"
#include "codeplug/ImageLayout.h"
#include "codeplug/NewImage.h"

#include <gtest/gtest.h>

namespace {

// Channel 12: 145.50000 MHz both ways, no tones, High, Wide, scanned,
// named "RELAY".
RadioImage withChannel12()
{
    RadioImage image = makeDefaultImage();
    // The frequencies are BCD, least significant byte first: 00 00 55 14 reads as 14550000, that
    // is 145.50000 MHz, so setting byte 1 to 0x25 gives 145.52500. The tone bytes are all 0xFF
    // (None), byte 13 holds the power, width and scan bits, and the name is padded with 0xFF.
    const std::uint8_t record[24] = {0x00, 0x00, 0x55, 0x14, 0x00, 0x00, 0x55, 0x14, 0xFF, 0xFF, 0xFF, 0xFF,
                                     0xFF, 0x38, 0xFF, 0xFF, 'R', 'E', 'L', 'A', 'Y', 0xFF, 0xFF, 0xFF};
    std::copy(std::begin(record), std::end(record), image.data() + layout::channelOffset(12));
    return image;
}

// edit changes a copy of the before image, and expected lists the lines in the order lines() gives
// them.
struct DiffCase {
    const char* name;
    std::function<void(RadioImage&)> edit;
    bool chinese;
    QStringList expected;
};

} // namespace

// For one channel the lines follow a fixed column order, not the order of the edits, so the name
// comes before the power. A channel filled with 0xFF shows "(empty)" in every column. Clearing bit
// 5 of byte 13 (0x38 to 0x18) turns High into Low. The squelch cases take the old value from the
// default image, so they hold whatever default it has.
TEST(ImageDiff, NamesEveryDifferenceWithBothValues)
{
    const int ch12 = layout::channelOffset(12);
    const DiffCase cases[] = {
        {"identical images", [](RadioImage&) {}, false, {}},
        {"one channel's Rx edited", [&](RadioImage& i) { i[ch12 + 1] = 0x25; }, false,
         {"CH 12 Rx Frequency: 145.50000 -> 145.52500"}},
        {"the same in Chinese", [&](RadioImage& i) { i[ch12 + 1] = 0x25; }, true,
         {QString::fromUtf8("信道 12 接收频率：145.50000 -> 145.52500")}},
        {"power and name", [&](RadioImage& i) { i[ch12 + 13] = 0x18; i[ch12 + 21] = '2'; }, false,
         {"CH 12 Channel Name: RELAY -> RELAY2", "CH 12 Power: High -> Low"}},
        {"a channel deleted", [&](RadioImage& i) { i.fill(ch12, 24, 0xFF); }, false,
         {"CH 12 Rx Frequency: 145.50000 -> (empty)", "CH 12 Tx Frequency: 145.50000 -> (empty)",
          "CH 12 QT/DQT Dec: None -> (empty)", "CH 12 QT/DQT Enc: None -> (empty)", "CH 12 Channel Name: RELAY -> (empty)",
          "CH 12 Power: High -> (empty)", "CH 12 W/N: Wide -> (empty)", "CH 12 Scan Add: Yes -> (empty)",
          "CH 12 Busy Lock: Off -> (empty)"}},
        {"a byte the grid carries unchanged", [&](RadioImage& i) { i[ch12 + 14] = 0x03; }, false,
         {"CH 12 Signal Number: FF -> 03"}},
        {"a feature field", [](RadioImage& i) { i[layout::features::SquelchLevel] = 5; }, false,
         {QStringLiteral("Optional Features / Squelch Level: %1 -> 5").arg(makeDefaultImage()[layout::features::SquelchLevel])}},
        {"a feature field in Chinese", [](RadioImage& i) { i[layout::features::SquelchLevel] = 5; }, true,
         {QString::fromUtf8("可选功能 / 静噪等级：%1 -> 5").arg(makeDefaultImage()[layout::features::SquelchLevel])}},
        {"an unnamed byte", [](RadioImage& i) { i[0x0D95] = 0x12; }, false, {"0x0D95: byte differs"}},
        {"an unnamed run", [](RadioImage& i) { i.fill(0x0D90, 16, 0x00); }, false, {"0x0D90..0x0D9F: bytes differ"}},
        {"unnamed run in Chinese", [](RadioImage& i) { i.fill(0x0D90, 16, 0x00); }, true,
         {QString::fromUtf8("0x0D90..0x0D9F：字节不同")}},
    };
    const RadioImage before = withChannel12();
    for (const DiffCase& c : cases) {
        SCOPED_TRACE(c.name);
        RadioImage after = before;
        c.edit(after);
        EXPECT_EQ(imagediff::lines(before, after, c.chinese), c.expected);
    }
}

// Complementing every byte makes each byte differ, so any byte no line explains would show up as a
// missing channel, range or feature line.
TEST(ImageDiff, EveryDifferingByteIsExplainedByALine)
{
    // Whatever changes, no differing byte goes unmentioned: an image
    // against its complement gives a line for every channel and the rest.
    const RadioImage before = withChannel12();
    RadioImage after = before;
    for (int i = 0; i < RadioImage::Size; ++i)
        after[i] = static_cast<std::uint8_t>(~after[i]);
    const QStringList lines = imagediff::lines(before, after, false);
    // The trailing space in "CH %1 " keeps channel 1 from matching lines of channels 10 to 19.
    for (int channel = 1; channel <= layout::ChannelCount; ++channel)
        EXPECT_TRUE(lines.filter(QStringLiteral("CH %1 ").arg(channel)).size() > 0) << channel;
    EXPECT_TRUE(lines.contains("0x0C18..0x0C3F: bytes differ")) << "the unused bytes after the channels";
    EXPECT_TRUE(lines.filter(QStringLiteral("Optional Features / ")).size() > 0);
    EXPECT_TRUE(lines.last().startsWith("0x")) << "the last bytes of the image are named by no editor";
}
