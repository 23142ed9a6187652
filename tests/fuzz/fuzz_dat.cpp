// A .dat file of arbitrary bytes: load, decode the channel table in both
// languages, encode it back. Properties: decoding the encoded image gives
// the same texts; a second encode changes nothing; and the encode of an
// unedited record that shows a whole channel changes none of its bytes
// except the shift bits, which are always derived from the frequencies.
#include "FuzzCheck.h"
#include "codeplug/BandLimitsCodec.h"
#include "codeplug/ChannelTable.h"
#include "codeplug/DatFile.h"
#include "codeplug/ImageLayout.h"

#include <QString>
#include <cstdint>
#include <cstdio>

namespace {

constexpr std::uint8_t ShiftBits = 0xC0;

bool sameRecordButShift(const RadioImage& a, const RadioImage& b, int channel)
{
    const int base = layout::channelOffset(channel);
    for (int i = 0; i < layout::ChannelRecordSize; ++i) {
        const std::uint8_t mask = i == layout::record::Flags ? static_cast<std::uint8_t>(~ShiftBits) : 0xFF;
        if ((a[base + i] & mask) != (b[base + i] & mask))
            return false;
    }
    return true;
}

void checkRoundTrip(const RadioImage& original, bool chinese)
{
    const DecodedChannelTable first = decodeChannelTable(original, chinese);
    RadioImage image = original;
    encodeChannelTable(image, first.rows, first.limits);

    const DecodedChannelTable second = decodeChannelTable(image, chinese);
    FUZZ_CHECK(second.limits == first.limits);
    for (std::size_t i = 0; i < first.rows.size(); ++i) {
        const ChannelTexts& row = first.rows[i];
        if (!row.tx.isEmpty()) {
            FUZZ_CHECK(second.rows[i] == row);
            FUZZ_CHECK(sameRecordButShift(image, original, static_cast<int>(i) + 1));
        } else {
            FUZZ_CHECK(second.rows[i].rx == row.rx);
        }
    }
    // Outside the channel table only the band limits may change, and only
    // when they were valid digits (they are rewritten as stored).
    for (int offset = layout::ChannelTable.end(); offset < RadioImage::Size; ++offset) {
        if (offset < layout::BandLimitBytes.offset || offset >= layout::BandLimitBytes.end())
            FUZZ_CHECK(image[offset] == original[offset]);
    }
    if (first.limitsFromSection) {
        for (int offset = layout::BandLimitBytes.offset; offset < layout::BandLimitBytes.end(); ++offset)
            FUZZ_CHECK(image[offset] == original[offset]);
    }

    RadioImage again = image;
    encodeChannelTable(again, second.rows, second.limits);
    FUZZ_CHECK(again == image);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* path = fuzzScratchPath(".dat");
    std::FILE* file = std::fopen(path, "wb");
    FUZZ_CHECK(file != nullptr);
    if (size > 0)
        std::fwrite(data, 1, size, file);
    std::fclose(file);

    RadioImage image;
    const DatFile::Result loaded = DatFile::load(QString::fromLocal8Bit(path), &image);
    std::remove(path);
    FUZZ_CHECK(loaded.ok == (size >= static_cast<std::size_t>(RadioImage::Size)));
    if (!loaded.ok)
        return 0;
    checkRoundTrip(image, false);
    checkRoundTrip(image, true);
    return 0;
}
