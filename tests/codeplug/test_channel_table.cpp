/*
 * Checks the conversion between the 129 channel records of a RadioImage, 24 bytes each, and rows
 * of grid texts in ChannelTexts. decodeChannelRow and encodeChannelRow handle one channel against
 * the band limits they are given. decodeChannelTable reads the limits from the image and returns
 * them with all rows, and encodeChannelTable writes rows and limits back. fullImage builds an
 * image with every field varied, so most tests decode it, perhaps edit it, encode it and compare
 * record bytes.
 */
#include "codeplug/ChannelTable.h"

#include "CodecTestHelpers.h"
#include "TestSupport.h"
#include "codeplug/ChannelFlags.h"
#include "codeplug/ChannelName.h"
#include "codeplug/FrequencyCodec.h"
#include "codeplug/ImageLayout.h"
#include "codeplug/NewImage.h"
#include "codeplug/ToneCodec.h"

#include <gtest/gtest.h>

namespace {

// Default-constructed limits. The round-trip test expects them to equal the 136–174 and 400–480
// MHz bytes that fullImage writes.
const BandLimits Defaults{};

void putFrequency(RadioImage& image, int offset, Frequency f)
{
    // Goes through the real encoder, so test bytes follow the codec rather than hand-typed hex.
    const auto bytes = encodeFrequency(f);
    for (std::uint8_t b : bytes)
        image[offset++] = b;
}

void putTone(RadioImage& image, int offset, const QString& text)
{
    const auto bytes = encodeTone(text);
    image[offset] = bytes[0];
    image[offset + 1] = bytes[1];
}

void putName(RadioImage& image, int offset, const QString& name)
{
    for (std::uint8_t b : encodeChannelName(name).bytes)
        image[offset++] = b;
}

// One channel's record as hex, so a failed comparison shows the differing bytes.
std::string recordBytes(const RadioImage& image, int channel)
{
    return hexBytes(image.span(layout::channelOffset(channel), layout::ChannelRecordSize));
}

// An image whose 129 channels are all in use, with every field varied:
// both bands, Tx above, below and equal to Rx, tones of all kinds, single-
// and double-byte names from empty to 8 bytes, every power, bandwidth, scan
// and busy-lock value, and the carried bytes +12, +14, +15 set.
RadioImage fullImage()
{
    namespace rec = layout::record;
    RadioImage image = makeDefaultImage();
    // Writes band limits of 136–174 and 400–480 MHz, the same values BandLimits{} holds.
    image[0x0FF0] = 0x13, image[0x0FF1] = 0x17, image[0x0FF2] = 0x64;
    image[0x0FF3] = 0x40, image[0x0FF4] = 0x48, image[0x0FF5] = 0x00;

    const QStringList tones = toneTable(false);
    const QString names[] = {QString(), QStringLiteral("ABCDEFGH"), QStringLiteral("中文台"), QStringLiteral("一二三四"),
                             QStringLiteral("CH-%1"), QStringLiteral("A中B")};
    const std::uint8_t powers[] = {0x00, layout::flag::PowerMiddle, layout::flag::PowerHigh};
    const std::uint8_t busy[] = {layout::flag::BusyOff, layout::flag::BusyCarrier, layout::flag::BusyTone};
    const Frequency offsets[] = {0, 60000, -60000, 500000};

    for (int n = 1; n <= layout::ChannelCount; ++n) {
        const int base = layout::channelOffset(n);
        // Odd channels sit in VHF from 145 MHz and even ones in UHF from 430 MHz. For example,
        // channel 3 gets 14500000 + 3·625 = 145.01875 MHz.
        const Frequency rx = (n % 2) ? 14500000 + n * 625 : 43000000 + n * 1250;
        // n % 4 puts Tx equal to Rx, 600 kHz above, 600 kHz below or 5 MHz above, which gives
        // shift 00, 10, 01 and 10.
        const Frequency tx = rx + offsets[n % 4];
        putFrequency(image, base + rec::RxFrequency, rx);
        putFrequency(image, base + rec::TxFrequency, tx);
        putTone(image, base + rec::DecodeTone, tones[(n * 2) % tones.size()]);
        putTone(image, base + rec::EncodeTone, tones[(n * 7 + 3) % tones.size()]);
        const QString& name = names[n % 6];
        // The name holding %1 gets the channel number; channel 4 is named CH-4.
        putName(image, base + rec::Name, name.contains(u'%') ? name.arg(n) : name);
        // The three carried bytes get values tied to n, so a shifted or swapped byte shows up in
        // the round trip.
        image[base + rec::OptionalSignal] = static_cast<std::uint8_t>(n % 8);
        image[base + rec::SignalNumber] = static_cast<std::uint8_t>(n);
        image[base + rec::TwoToneGroup] = static_cast<std::uint8_t>(0xFF - n);
        std::uint8_t flags = powers[n % 3] | busy[(n / 3) % 3];
        if (n % 5 < 2)
            flags |= layout::flag::Wide;
        if (n % 7 < 4)
            flags |= layout::flag::ScanAdd;
        // The shift bits are derived from Rx and Tx last, so the stored flags match what the
        // encoder would write.
        image[base + rec::Flags] = applyShift(flags, rx, tx);
    }
    return image;
}

} // namespace

TEST(ChannelTable, FullTableRoundTripsByteForByteInBothLanguages)
{
    const RadioImage original = fullImage();
    for (bool chinese : {false, true}) {
        // Decoding must return the image's limits. The limit bytes are then wiped to FF, so only
        // encodeChannelTable can restore them, and the whole-image comparison checks that it did.
        const DecodedChannelTable table = decodeChannelTable(original, chinese);
        ASSERT_EQ(table.rows.size(), 129u);
        EXPECT_EQ(table.limits, Defaults);
        RadioImage image = original;
        image.fill(0x0FF0, 6, 0xFF);
        encodeChannelTable(image, table.rows, table.limits);
        // The per-channel asserts come first so a failure names the first channel that differs.
        for (int n = 1; n <= layout::ChannelCount; ++n)
            ASSERT_EQ(recordBytes(image, n), recordBytes(original, n)) << "channel " << n << (chinese ? " (Chinese)" : "");
        EXPECT_EQ(image, original);
    }
}

TEST(ChannelTable, DecodesTheTextsOfTheGrid)
{
    RadioImage image = fullImage();
    const int base = layout::channelOffset(1);
    const char record[] = "00 25 51 14 00 85 51 14 70 06 54 C7 02 07 09 FF D6 D0 CE C4 CC A8 FF FF";
    const auto bytes = QByteArray::fromHex(QByteArray(record).replace(' ', ""));
    for (int i = 0; i < layout::ChannelRecordSize; ++i)
        image[base + i] = static_cast<std::uint8_t>(bytes[i]);
    // The flags are shift 10, High, Wide, scan add and Carrier; the expected texts show each of
    // them in both languages.
    image[base + layout::record::Flags] = 0x80 | 0x20 | 0x10 | 0x08 | 0x02;

    const ChannelTexts english = decodeChannelRow(image, 1, false, Defaults);
    EXPECT_EQ(english, (ChannelTexts{"145.12500", "145.18500", "67.0", "D754I", "中文台", "High", "Wide", "Yes", "Carrier"}));
    const ChannelTexts chinese = decodeChannelRow(image, 1, true, Defaults);
    EXPECT_EQ(chinese, (ChannelTexts{"145.12500", "145.18500", "67.0", "D754I", "中文台", "高", "宽", "是", "载波"}));
}

TEST(ChannelTable, EmptyAndOutOfBandRecordsShowEmptyAndAreWrittenAsFF)
{
    RadioImage image = fullImage();
    const RadioImage original = image;
    // Byte +3 is the empty marker. With 0x00 or 0xFF there, the rest of the record is ignored.
    image[layout::channelOffset(2) + 3] = 0x00;              // empty marker 0x00, rest filled
    image[layout::channelOffset(3) + 3] = 0xFF;              // empty marker 0xFF
    putFrequency(image, layout::channelOffset(4), 30000000); // 300 MHz: in neither band

    for (int n : {2, 3, 4}) {
        EXPECT_TRUE(decodeChannelRow(image, n, false, Defaults).isEmpty()) << n;
        EXPECT_EQ(decodeChannelRow(image, n, false, Defaults), ChannelTexts{}) << n;
    }
    const DecodedChannelTable table = decodeChannelTable(image, false);
    // Each empty row is written as 24 FF bytes, the content of a default RadioImage. The untouched
    // channel 5 keeps its bytes.
    encodeChannelTable(image, table.rows, table.limits);
    for (int n : {2, 3, 4})
        EXPECT_EQ(recordBytes(image, n), hexBytes(RadioImage().span(0, 24))) << n;
    EXPECT_EQ(recordBytes(image, 5), recordBytes(original, 5));
}

TEST(ChannelTable, ImageLimitsDecideWhichChannelsAreShown)
{
    RadioImage image = fullImage();
    image[0x0FF0] = 0x14, image[0x0FF1] = 0x14, image[0x0FF2] = 0x48; // VHF 144..148
    image[0x0FF3] = 0x43, image[0x0FF4] = 0x43, image[0x0FF5] = 0x02; // UHF 430..432
    // Channel 1 moves to 136 MHz, below the image's 144 MHz VHF start, so it decodes as empty even
    // though BandLimits{} would include it. Channel 2, at 430.025 MHz, stays inside 430–432.
    putFrequency(image, layout::channelOffset(1), 13600000);
    const DecodedChannelTable table = decodeChannelTable(image, false);
    EXPECT_EQ(table.limits, (BandLimits{14400000, 14800000, 43000000, 43200000}));
    EXPECT_TRUE(table.rows[0].isEmpty());
    EXPECT_FALSE(table.rows[1].isEmpty());
}

TEST(ChannelTable, ChannelWithoutTxShowsOnlyRxAndIsNormalisedOnEncode)
{
    RadioImage image = fullImage();
    const int base = layout::channelOffset(7);
    image.fill(base + layout::record::TxFrequency, 4, 0xFF);
    image[base + layout::record::Flags] = 0xFF;
    const ChannelTexts texts = decodeChannelRow(image, 7, false, Defaults);
    ChannelTexts onlyRx;
    // Only the Rx text is set; every other cell, power included, is empty.
    onlyRx.rx = formatFrequency(*decodeFrequency(image.span(base, 4).first<4>()));
    EXPECT_EQ(texts, onlyRx);

    // Flags 0x44 at +13 combine QT/DQT 0x04 with shift 01, because a missing Tx counts as 0, which
    // is below Rx. Bytes +12, +14 and +15 keep 07, 07 and F8 from fullImage.
    encodeChannelRow(image, 7, texts, Defaults);
    // Tx none, tones none, name empty; Low, Narrow, No, QT/DQT; shift 01.
    EXPECT_EQ(hexBytes(image.span(base + 4, 20)), "FF FF FF FF FF FF FF FF 07 44 07 F8 FF FF FF FF FF FF FF FF");
}

TEST(ChannelTable, EncodeDerivesShiftAndKeepsUneditedFlagValues)
{
    RadioImage image = fullImage();
    const int flags = layout::channelOffset(1) + layout::record::Flags;
    ChannelTexts texts = decodeChannelRow(image, 1, false, Defaults);

    image[flags] = (image[flags] & 0x3F) | 0xC0; // shift 11 is never written
    // Equal Tx and Rx must clear both shift bits, whatever was stored before.
    texts.tx = texts.rx;
    encodeChannelRow(image, 1, texts, Defaults);
    EXPECT_EQ(image[flags] & 0xC0, 0x00);

    texts.tx = formatFrequency(parseFrequency(texts.rx) - 60000);
    encodeChannelRow(image, 1, texts, Defaults);
    EXPECT_EQ(image[flags] & 0xC0, 0x40);

    // Byte 0x67 holds shift 01, both power bits and busy 11, none of which has a text of its own.
    image[flags] = 0x40 | 0x21 | 0x06; // both power bits, busy 11
    texts = decodeChannelRow(image, 1, false, Defaults);
    EXPECT_EQ(texts.power, QString());
    EXPECT_EQ(texts.busyLock, QStringLiteral("QT/DQT"));
    encodeChannelRow(image, 1, texts, Defaults);
    EXPECT_EQ(image[flags], 0x40 | 0x21 | 0x06) << "unedited cells keep their bits";

    texts.power = QStringLiteral("Middle");
    texts.busyLock = QStringLiteral("QT/DQT"); // chosen again: the same text
    encodeChannelRow(image, 1, texts, Defaults);
    // Middle replaces bits 5 and 0 with 0x01. QT/DQT is the same text the busy bits already decode
    // to, so busy 11 is kept.
    EXPECT_EQ(image[flags] & 0x3F, 0x01 | 0x06);
    texts.busyLock = QStringLiteral("Off");
    // Only a different busy text rewrites bits 1–2, here to 00.
    encodeChannelRow(image, 1, texts, Defaults);
    EXPECT_EQ(image[flags] & 0x3F, 0x01);
}

// Bytes that hold no valid value decode to some text; saving without an
// edit writes the same bytes back, an edit of the cell writes the new value.
TEST(ChannelTable, BytesWithoutAValidValueSurviveUntilTheirCellIsEdited)
{
    // Each case puts raw bytes at offset within channel 5. Decoding then encoding, in either
    // language, must write those bytes back unchanged. The case then sets field to edited and
    // expects editedBytes.
    struct Case {
        const char* name;
        int offset; // within the record
        const char* bytes;
        QString ChannelTexts::*field;
        QString edited;
        const char* editedBytes;
    };
    const Case cases[] = {
        {"Rx nibble above 9", 0, "0A 25 51 14", &ChannelTexts::rx, "145.12500", "00 25 51 14"},
        {"Tx nibble above 9", 4, "00 2B 51 14", &ChannelTexts::tx, "145.12500", "00 25 51 14"},
        {"tone nibble above 9", 8, "7A 06", &ChannelTexts::decodeTone, "67.0", "70 06"},
        {"DCS code 6300 inverted", 10, "00 FE", &ChannelTexts::encodeTone, "D023N", "23 80"},
        {"tone 00 00", 8, "00 00", &ChannelTexts::decodeTone, "67.0", "70 06"},
        {"name not GBK", 16, "41 81 20 42 FF FF FF FF", &ChannelTexts::name, "AB", "41 42 FF FF FF FF FF FF"},
        {"name with lone lead byte", 16, "41 42 43 44 45 46 47 81", &ChannelTexts::name, "ABC", "41 42 43 FF FF FF FF FF"},
        {"name with a NUL inside", 16, "41 00 42 FF FF FF FF FF", &ChannelTexts::name, "AC", "41 43 FF FF FF FF FF FF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RadioImage image = fullImage();
        const int at = layout::channelOffset(5) + c.offset;
        const QByteArray bytes = QByteArray::fromHex(QByteArray(c.bytes).replace(' ', ""));
        for (int i = 0; i < bytes.size(); ++i)
            image[at + i] = static_cast<std::uint8_t>(bytes[i]);
        const RadioImage original = image;

        // The same image goes through the English pass and then the Chinese pass, so each pass
        // must leave bytes the next one can still keep.
        for (bool chinese : {false, true}) {
            const DecodedChannelTable table = decodeChannelTable(image, chinese);
            encodeChannelTable(image, table.rows, table.limits);
            EXPECT_EQ(recordBytes(image, 5), recordBytes(original, 5)) << (chinese ? "Chinese" : "English");
        }

        ChannelTexts texts = decodeChannelRow(image, 5, false, Defaults);
        // The pointer to member picks the one cell this case edits.
        texts.*c.field = c.edited;
        encodeChannelRow(image, 5, texts, Defaults);
        // Only the span the case wrote is compared. For example, editing the name to AB gives 41
        // 42 followed by FF padding.
        EXPECT_EQ(hexBytes(image.span(at, static_cast<int>(bytes.size()))), c.editedBytes);
    }
}

TEST(ChannelTable, NewChannelInBothLanguagesEncodesTheSame)
{
    RadioImage english;
    RadioImage chinese;
    // Channel 129 of a default RadioImage is empty, and both languages must give identical bytes
    // for it.
    encodeChannelRow(english, 129, newChannelTexts(QStringLiteral("438.50000"), false), Defaults);
    encodeChannelRow(chinese, 129, newChannelTexts(QStringLiteral("438.50000"), true), Defaults);
    EXPECT_EQ(english, chinese);
    // High, Wide, Yes, Off, no shift; +12, +14, +15 of the empty record kept.
    EXPECT_EQ(recordBytes(english, 129), "00 00 85 43 00 00 85 43 FF FF FF FF FF 38 FF FF FF FF FF FF FF FF FF FF");
    EXPECT_EQ(newChannelTexts(QStringLiteral("145.00000"), false),
              (ChannelTexts{"145.00000", "145.00000", "None", "None", "", "High", "Wide", "Yes", "Off"}));
}

TEST(ChannelTable, TableStaysInsideItsRegion)
{
    RadioImage image = fullImage();
    image[0x0C18] = 0x5A;
    image[0x0FFF] = 0x5A;
    const RadioImage before = image;
    // Writing all 129 rows must leave every byte from ChannelTableSize to the end as it was. The
    // 0x5A bytes at 0x0C18 and 0x0FFF mark both edges.
    std::vector<ChannelTexts> rows(layout::ChannelCount, newChannelTexts(QStringLiteral("145.00000"), false));
    encodeChannelTable(image, rows, Defaults);
    for (int offset = layout::ChannelTableSize; offset < RadioImage::Size; ++offset)
        ASSERT_EQ(image[offset], before[offset]) << "offset " << offset;
    // 129 records of 24 bytes end at 0x0C17, right before the first byte checked.
    EXPECT_EQ(layout::channelOffset(129) + 23, 0x0C17);

    // Channel numbers outside 1..129 touch nothing.
    encodeChannelRow(image, 0, ChannelTexts{}, Defaults);
    encodeChannelRow(image, 130, ChannelTexts{}, Defaults);
    // Decoding an out-of-range channel gives an empty row.
    EXPECT_EQ(decodeChannelRow(image, 130, false, Defaults), ChannelTexts{});
}

TEST(ChannelTable, ShortRowListLeavesTheOtherChannelsAlone)
{
    RadioImage image = fullImage();
    const RadioImage before = image;
    // Two default rows: channels 1 and 2 are written empty, and channels 3 to 129 have no row and
    // are not touched.
    std::vector<ChannelTexts> rows(2);
    encodeChannelTable(image, rows, Defaults);
    EXPECT_EQ(recordBytes(image, 1), hexBytes(RadioImage().span(0, 24)));
    EXPECT_EQ(recordBytes(image, 3), recordBytes(before, 3));
}
