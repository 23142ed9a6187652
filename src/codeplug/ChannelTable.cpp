/*
 * Converts between the fixed-size channel records of the radio image and the nine texts of a grid
 * row, using the frequency, tone, name and flag codecs for each field. Decoding depends on band
 * limits: an Rx outside both bands makes the whole row empty. Encoding decodes the record in both
 * languages before it writes anything, so a cell whose text still matches keeps its original
 * bytes. The table functions apply this to every channel, and encodeChannelTable stores the band
 * limits before it writes any row.
 */
#include "codeplug/ChannelTable.h"

#include "codeplug/ChannelFlags.h"
#include "codeplug/ChannelName.h"
#include "codeplug/FrequencyCodec.h"
#include "codeplug/ImageLayout.h"
#include "codeplug/BandLimitsCodec.h"
#include "codeplug/ToneCodec.h"

#include <algorithm>

namespace {

// A fixed-length view of N bytes at offset: first<N> turns the run-time length into a compile-time
// extent, so the view binds to codec parameters of fixed size such as decodeChannelName's 8 bytes.
template <std::size_t N>
std::span<const std::uint8_t, N> field(const RadioImage& image, int offset)
{
    return image.span(offset, static_cast<int>(N)).template first<N>();
}

template <std::size_t N>
std::span<std::uint8_t, N> field(RadioImage& image, int offset)
{
    return image.span(offset, static_cast<int>(N)).template first<N>();
}

} // namespace

ChannelTexts decodeChannelRow(const RadioImage& image, int channel, bool chinese, const BandLimits& limits)
{
    namespace rec = layout::record;
    if (!layout::isChannelNumber(channel))
        return {};
    const int base = layout::channelOffset(channel);
    const std::optional<Frequency> rx = decodeFrequency(field<4>(image, base + rec::RxFrequency));
    // An undecodable Rx, or an Rx in neither band, yields all texts empty, which the grid shows as
    // an empty row.
    if (!rx || bandOf(*rx, limits) == Band::None)
        return {};

    ChannelTexts texts;
    texts.rx = formatFrequency(*rx);
    const std::optional<Frequency> tx = decodeFrequency(field<4>(image, base + rec::TxFrequency));
    // Without a decodable Tx, only the Rx text is filled and every other cell stays empty.
    if (!tx)
        return texts;

    // One byte carries power, bandwidth, scan add, busy lock and the shift bits; each text helper
    // reads its own bits from it.
    const std::uint8_t flags = image[base + rec::Flags];
    texts.tx = formatFrequency(*tx);
    texts.decodeTone = decodeTone(field<2>(image, base + rec::DecodeTone), chinese);
    texts.encodeTone = decodeTone(field<2>(image, base + rec::EncodeTone), chinese);
    texts.name = decodeChannelName(field<8>(image, base + rec::Name));
    texts.power = powerText(flags, chinese);
    texts.bandwidth = bandwidthText(flags, chinese);
    texts.scanAdd = scanAddText(flags, chinese);
    texts.busyLock = busyLockText(flags, chinese);
    return texts;
}

namespace {

// The texts the record shows now, in both languages: a cell whose text is
// still one of these was not edited, and its bytes stay as they are. That
// keeps bytes the program cannot represent (BCD nibbles above 9, unknown
// tone codes, both power bits, names that are not GBK) through a mere
// open-and-save; for valid bytes it changes nothing, since they encode back
// to themselves.
struct CurrentTexts {
    ChannelTexts english;
    ChannelTexts chinese;

    template <typename Field>
    bool unchanged(const ChannelTexts& texts, Field field) const
    {
        return texts.*field == english.*field || texts.*field == chinese.*field;
    }
};

} // namespace

void encodeChannelRow(RadioImage& image, int channel, const ChannelTexts& texts, const BandLimits& limits)
{
    namespace rec = layout::record;
    if (!layout::isChannelNumber(channel))
        return;
    const int base = layout::channelOffset(channel);
    const Frequency rx = parseFrequency(texts.rx);
    if (bandOf(rx, limits) == Band::None) {
        image.fill(base, layout::ChannelRecordSize, 0xFF);
        return;
    }
    // Both decodes must run before any write below, because they read the record's current bytes.
    // The limits are the ones being stored, not the image's old ones.
    const CurrentTexts current{decodeChannelRow(image, channel, false, limits), decodeChannelRow(image, channel, true, limits)};
    // A record without Tx shows only its Rx; its other cells follow the texts.
    const bool fullRecord = !current.english.tx.isEmpty();
    auto keep = [&](QString ChannelTexts::*field) {
        return (fullRecord || field == &ChannelTexts::rx) && current.unchanged(texts, field);
    };

    // Tx is parsed even when its bytes are kept, because applyShift at the end needs both
    // frequencies.
    const Frequency tx = parseFrequency(texts.tx);
    if (!keep(&ChannelTexts::rx))
        encodeFrequency(rx, field<4>(image, base + rec::RxFrequency));
    if (!keep(&ChannelTexts::tx))
        encodeFrequency(tx, field<4>(image, base + rec::TxFrequency));
    if (!keep(&ChannelTexts::decodeTone))
        encodeTone(texts.decodeTone, field<2>(image, base + rec::DecodeTone));
    if (!keep(&ChannelTexts::encodeTone))
        encodeTone(texts.encodeTone, field<2>(image, base + rec::EncodeTone));
    if (!keep(&ChannelTexts::name)) {
        // Characters GBK lacks are dropped and an overlong name is cut. All 8 bytes are copied, so
        // the 0xFF padding overwrites any longer old name.
        const ChannelNameBytes name = encodeChannelName(texts.name).bytes;
        std::copy(name.begin(), name.end(), field<8>(image, base + rec::Name).begin());
    }

    // The stored flag byte is the starting point, so bits that no helper touches survive.
    std::uint8_t flags = image[base + rec::Flags];
    if (!keep(&ChannelTexts::power))
        flags = applyPowerText(flags, texts.power);
    if (!keep(&ChannelTexts::bandwidth))
        flags = applyBandwidthText(flags, texts.bandwidth);
    if (!keep(&ChannelTexts::scanAdd))
        flags = applyScanAddText(flags, texts.scanAdd);
    if (!keep(&ChannelTexts::busyLock))
        flags = applyBusyLockText(flags, texts.busyLock);
    // The shift bits are always recomputed, even when every flag cell was kept.
    image[base + rec::Flags] = applyShift(flags, rx, tx);
}

ChannelTexts newChannelTexts(const QString& rxText, bool chinese)
{
    ChannelTexts texts;
    texts.rx = rxText;
    // Tx copies Rx, so applyShift sees equal frequencies for a new channel.
    texts.tx = rxText;
    texts.decodeTone = toneTable(chinese).first();
    texts.encodeTone = texts.decodeTone;
    texts.power = powerChoices(chinese).at(2);
    texts.bandwidth = bandwidthChoices(chinese).at(0);
    texts.scanAdd = scanAddChoices(chinese).at(0);
    texts.busyLock = busyLockChoices(chinese).at(0);
    return texts;
}

DecodedChannelTable decodeChannelTable(const RadioImage& image, bool chinese)
{
    DecodedChannelTable table;
    const ImageBandLimits limits = imageBandLimits(image);
    table.limits = limits.limits;
    table.limitsFromSection = limits.fromSection;
    // Row index i holds channel FirstChannel + i.
    table.rows.reserve(layout::ChannelCount);
    for (int channel = layout::FirstChannel; channel <= layout::LastChannel; ++channel)
        table.rows.push_back(decodeChannelRow(image, channel, chinese, table.limits));
    return table;
}

void encodeChannelTable(RadioImage& image, std::span<const ChannelTexts> rows, const BandLimits& limits)
{
    // Limits go first. Rows are then checked against the same limits, so an Rx outside the new
    // bands blanks its record.
    storeBandLimits(image, limits);
    const int count = std::min(static_cast<int>(rows.size()), layout::ChannelCount);
    for (int i = 0; i < count; ++i)
        encodeChannelRow(image, i + 1, rows[static_cast<std::size_t>(i)], limits);
}
