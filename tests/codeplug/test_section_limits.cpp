/*
 * Tests channel-table decoding when the six band-limit bytes at 0x0FF0 do not hold valid digits:
 * the limits of the image's section, picked by the band code byte, are used instead and the table
 * flags this. The helpers build an image with given limit bytes and one channel per band. Each
 * case decodes, then encodes back and checks that neither the limit bytes nor the channel inside
 * the limits changed. It also covers limits the user stores and the note that tells of the
 * fallback.
 */
#include "codeplug/BandLimitsCodec.h"

#include "CodecTestHelpers.h"
#include "TestSupport.h"
#include "codeplug/ChannelTable.h"
#include "codeplug/FrequencyCodec.h"
#include "codeplug/ImageLayout.h"
#include "codeplug/NewImage.h"

#include <gtest/gtest.h>

namespace {

// One MHz in the codec's units of 10 Hz.
constexpr std::int32_t MHz = 100000;

void putBytes(RadioImage& image, int offset, const char* hex)
{
    // Copies exactly six bytes parsed from hex, moving the offset forward; the caller must leave
    // room for all six.
    for (std::uint8_t b : bytesFrom<6>(hex))
        image[offset++] = b;
}

// A radio image with one VHF and one UHF channel and the given limit bytes.
RadioImage imageWith(const char* limitBytes, std::uint8_t bandCode)
{
    RadioImage image = makeDefaultImage();
    putBytes(image, 0x0FF0, limitBytes);
    image[layout::BandCode] = bandCode;
    for (int channel : {1, 2}) {
        const int base = layout::channelOffset(channel);
        // Channel 1 gets 145.125 MHz, inside the V limits, and channel 2 gets 438.5 MHz, inside
        // the U limits. Each frequency is written into both of the record's first two four-byte
        // groups.
        const auto f = encodeFrequency(channel == 1 ? 14512500 : 43850000);
        for (int i = 0; i < 4; ++i)
            image[base + i] = image[base + 4 + i] = f[static_cast<std::size_t>(i)];
        image.fill(base + 8, 4, 0xFF);
        image[base + layout::record::Flags] = 0x38;
    }
    return image;
}

} // namespace

// Limit bytes that are not decimal digits (0xFF from a blank radio) would
// decode above 1000 MHz and hide every channel; the next save would then
// erase the channel table. The section's limits stand in for them.
TEST(SectionLimits, InvalidLimitBytesGiveTheLimitsOfTheImagesSection)
{
    struct Case {
        const char* name;
        const char* bytes;
        std::uint8_t bandCode;
        BandLimits expected;
        bool fromSection;
        int shownChannel; // the channel inside the limits
    };
    // A section sets the VHF and UHF pairs to the same range: 136-174 MHz for V and 400-480 MHz
    // for U.
    const BandLimits v{136 * MHz, 174 * MHz, 136 * MHz, 174 * MHz};
    const BandLimits u{400 * MHz, 480 * MHz, 400 * MHz, 480 * MHz};
    // One non-digit nibble, as in 0x6A, makes all six bytes fall back, not just its own field.
    // Band code 0 falls back like V.
    const Case cases[] = {
        {"blank radio, V Section", "FF FF FF FF FF FF", 1, v, true, 1},
        {"blank radio, U Section", "FF FF FF FF FF FF", 2, u, true, 2},
        {"blank radio, band code 0", "FF FF FF FF FF FF", 0, v, true, 1},
        {"one bad nibble", "13 17 6A 40 48 00", 2, u, true, 2},
        {"valid bytes are used", "14 14 48 43 44 00", 2, {144 * MHz, 148 * MHz, 430 * MHz, 440 * MHz}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RadioImage image = imageWith(c.bytes, c.bandCode);
        const RadioImage original = image;
        const DecodedChannelTable table = decodeChannelTable(image, false);
        EXPECT_EQ(table.limits, c.expected);
        EXPECT_EQ(table.limitsFromSection, c.fromSection);
        // The channel stays in the table only if the limits in use cover its frequency.
        EXPECT_FALSE(table.rows[static_cast<std::size_t>(c.shownChannel - 1)].isEmpty());

        // Encoding with the fallback limits must leave the six limit bytes as read. The section
        // values serve display and checks only; they are not written back.
        encodeChannelTable(image, table.rows, table.limits);
        EXPECT_EQ(hexBytes(image.span(0x0FF0, 6)), hexBytes(original.span(0x0FF0, 6)));
        const int shown = layout::channelOffset(c.shownChannel);
        EXPECT_EQ(hexBytes(image.span(shown, 24)), hexBytes(original.span(shown, 24))) << "the channel is kept";
    }
}

TEST(SectionLimits, LimitsTheUserStoresReplaceInvalidBytes)
{
    RadioImage image = imageWith("FF FF FF FF FF FF", 1);
    const BandLimits mine{140 * MHz, 150 * MHz, 140 * MHz, 150 * MHz};
    // Writes the limits as valid digit bytes, so decoding reads them instead of the section's.
    storeBandLimits(image, mine);
    EXPECT_TRUE(bandLimitBytesValid(image));
    EXPECT_EQ(decodeBandLimits(image), mine);
}

TEST(SectionLimits, NoteNamesTheSectionAndItsRange)
{
    // Band code 2 selects the U Section, and the note gives its range in whole MHz.
    EXPECT_EQ(sectionLimitsNote(sectionBandLimits(2), false),
              "The band limits stored in this image are not valid; channels are shown and checked with the U Section "
              "limits, 400-480 MHz.");
    EXPECT_TRUE(sectionLimitsNote(sectionBandLimits(1), true).contains(QStringLiteral("V段 136-174 MHz")));
}
