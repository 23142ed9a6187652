/*
 * Carries out the channel grid's row operations on a vector where index i holds channel i + 1,
 * touching only channels 1 .. 128. Each selection-based operation first passes the selection
 * through listChannels, which drops out-of-range numbers and counts duplicates once. The sorted
 * result lets remove use binary_search and lets move walk the rows in order. A refused operation
 * leaves the rows untouched, because insertEmpty and put check their bounds before writing
 * anything.
 */
#include "channels/ChannelRows.h"

#include "codeplug/FrequencyCodec.h"

#include <algorithm>

namespace channelrows {
namespace {

// Channel numbers start at 1. vector::at throws on an index past the end, so callers must pass a
// number inside the row vector.
ChannelTexts& at(Rows& rows, int channel)
{
    return rows.at(static_cast<std::size_t>(channel - 1));
}

bool isListChannel(int channel)
{
    return channel >= 1 && channel <= LastListChannel;
}

} // namespace

std::vector<int> listChannels(const std::vector<int>& selection)
{
    std::vector<int> channels;
    for (int channel : selection) {
        if (isListChannel(channel))
            channels.push_back(channel);
    }
    std::sort(channels.begin(), channels.end());
    channels.erase(std::unique(channels.begin(), channels.end()), channels.end());
    return channels;
}

void clear(Rows& rows, const std::vector<int>& selection)
{
    for (int channel : listChannels(selection))
        at(rows, channel) = ChannelTexts{};
}

bool insertEmpty(Rows& rows, int where, int count)
{
    // Refused when the inserted block would itself end past 128; for example, where 127 with count
    // 3 would end at 129.
    if (!isListChannel(where) || count < 1 || where + count - 1 > LastListChannel)
        return false;
    // The last count rows of the list (for count 2, rows 127 and 128) are pushed out. If any of
    // them at or below `where` is filled, the insert is refused.
    for (int channel = LastListChannel - count + 1; channel <= LastListChannel; ++channel) {
        if (channel >= where && !at(rows, channel).isEmpty())
            return false;
    }
    const auto first = rows.begin() + (where - 1);
    const auto end = rows.begin() + LastListChannel;
    // Rotating [where - 1, 128) right by count brings the last count rows up to `where`, where
    // they are then overwritten with empty rows. Row 129 never moves.
    std::rotate(first, end - count, end);
    for (int channel = where; channel < where + count; ++channel)
        at(rows, channel) = ChannelTexts{};
    return true;
}

void remove(Rows& rows, const std::vector<int>& selection)
{
    const std::vector<int> channels = listChannels(selection);
    if (channels.empty())
        return;
    Rows kept;
    for (int channel = 1; channel <= LastListChannel; ++channel) {
        // binary_search needs channels sorted, which listChannels guarantees.
        if (!std::binary_search(channels.begin(), channels.end(), channel))
            kept.push_back(at(rows, channel));
    }
    // Pads with empty rows back up to 128, so the copy overwrites exactly channels 1 .. 128 and
    // leaves row 129 alone.
    kept.resize(LastListChannel);
    std::copy(kept.begin(), kept.end(), rows.begin());
}

std::vector<int> move(Rows& rows, const std::vector<int>& selection, int delta)
{
    std::vector<int> channels = listChannels(selection);
    if (channels.empty() || (delta != -1 && delta != 1))
        return channels;
    // Since channels is sorted, only its ends are checked; if any selected row sits at the edge,
    // the whole move is refused.
    if ((delta < 0 && channels.front() == 1) || (delta > 0 && channels.back() == LastListChannel))
        return channels;
    // When moving down, swaps run from the bottom so that adjacent rows move as a block. For 3 and
    // 4 moving down, 4 swaps with 5 first, then 3 swaps with 4 (now holding old 5), which leaves
    // old 5 at row 3.
    if (delta > 0)
        std::reverse(channels.begin(), channels.end());
    for (int& channel : channels) {
        std::swap(at(rows, channel), at(rows, channel + delta));
        channel += delta;
    }
    std::sort(channels.begin(), channels.end());
    return channels;
}

void sort(Rows& rows, SortKey key)
{
    const auto first = rows.begin();
    const auto end = rows.begin() + LastListChannel;
    auto less = [key](const ChannelTexts& a, const ChannelTexts& b) {
        // Filled rows come before empty ones. Two empty rows compare equal, so stable_sort keeps
        // them in place.
        if (a.isEmpty() != b.isEmpty())
            return b.isEmpty();
        if (a.isEmpty())
            return false;
        if (key == SortKey::Name) {
            if (a.name.isEmpty() != b.name.isEmpty())
                return b.name.isEmpty();
            const int order = a.name.compare(b.name, Qt::CaseInsensitive);
            if (order != 0)
                return order < 0;
        }
        // Names equal apart from case, or the RxFrequency key, fall back to the parsed receive
        // frequency.
        return parseFrequency(a.rx) < parseFrequency(b.rx);
    };
    std::stable_sort(first, end, less);
}

bool put(Rows& rows, int where, const std::vector<ChannelTexts>& pasted)
{
    const int count = static_cast<int>(pasted.size());
    // An empty paste at a valid `where` returns true and changes nothing.
    if (!isListChannel(where) || where + count - 1 > LastListChannel)
        return false;
    std::copy(pasted.begin(), pasted.end(), rows.begin() + (where - 1));
    return true;
}

} // namespace channelrows
