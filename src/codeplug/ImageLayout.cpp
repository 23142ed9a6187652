/*
 * Reads channel n's empty-marker byte, where 0xFF or 0x00 means empty.
 */
#include "codeplug/ImageLayout.h"

bool isChannelEmpty(const RadioImage& image, int channel)
{
    const std::uint8_t marker = image[layout::channelOffset(channel) + layout::record::EmptyMarker];
    return marker == 0xFF || marker == 0x00;
}
