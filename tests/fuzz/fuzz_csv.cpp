// The channel-list CSV reader against arbitrary files.
// Properties: a file is either imported whole or not at all (errors and an
// image never come together, and at most the asked number of errors is
// listed); an import touches nothing outside the channel records; and what
// was imported, exported again, imports to the same image.
#include "FuzzCheck.h"
#include "channels/ChannelCsv.h"
#include "codeplug/BandLimitsCodec.h"
#include "codeplug/ImageLayout.h"
#include "codeplug/NewImage.h"

#include <cstdint>

namespace {

// A new document with a VHF and a UHF band.
const RadioImage& baseImage()
{
    static const RadioImage image = [] {
        RadioImage made = makeDefaultImage();
        encodeBandLimits(made, BandLimits{13600000, 17400000, 40000000, 48000000});
        return made;
    }();
    return image;
}

constexpr int MaxErrors = 5;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray csv(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const channelcsv::Imported imported = channelcsv::importChannels(baseImage(), csv, MaxErrors);
    FUZZ_CHECK(imported.errors.size() <= static_cast<std::size_t>(MaxErrors));
    FUZZ_CHECK(imported.errors.empty() == imported.image.has_value());
    if (!imported.ok())
        return 0;

    const RadioImage& image = *imported.image;
    const int end = layout::channelOffset(layout::LastChannel) + layout::ChannelRecordSize;
    for (int offset = end; offset < RadioImage::Size; ++offset)
        FUZZ_CHECK(image[offset] == baseImage()[offset]);

    const channelcsv::Imported again = channelcsv::importChannels(baseImage(), channelcsv::exportChannels(image), MaxErrors);
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(*again.image == image);
    return 0;
}
