/*
 * Completes or mirrors the document's image, then decodes its channel rows and hands the decoded
 * band limits to the program state.
 */
#include "view/ChannelTableLoad.h"

#include "codeplug/BandLimitsCodec.h"
#include "view/RadioTypeStore.h"

std::vector<ChannelTexts> loadChannelTable(RadioImage& image, ProgramState& state, RadioTypeStore& types,
                                           bool* limitsFromSection)
{
    // Only a new document takes the radio type from the store; other documents pass none.
    const std::optional<std::uint32_t> stored = state.newDocument ? types.load() : std::nullopt;
    if (const std::optional<std::uint32_t> mirrored = prepareImageForDecode(image, state.newDocument, stored))
        types.save(*mirrored);
    DecodedChannelTable table = decodeChannelTable(image, state.chinese);
    state.bandLimits = table.limits;
    if (limitsFromSection)
        *limitsFromSection = table.limitsFromSection;
    return std::move(table.rows);
}
