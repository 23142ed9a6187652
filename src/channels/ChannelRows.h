#pragma once

#include "codeplug/ChannelTable.h"

#include <vector>

// Row operations on the channel table as the grid holds it: rows[i] is
// channel i + 1 (129 rows). They act on channels 1 .. 128 only: the last
// channel ("Fr") is never moved, shifted, sorted or cleared by them.
// Selections are channel numbers; numbers outside 1 .. 128 are ignored.
namespace channelrows {

inline constexpr int LastListChannel = 128;

using Rows = std::vector<ChannelTexts>;

// The channel numbers of a selection that the operations act on, sorted,
// each once.
std::vector<int> listChannels(const std::vector<int>& selection);

// Empties the selected channels.
void clear(Rows& rows, const std::vector<int>& selection);

// Inserts `count` empty rows before channel `at`; the rows below move down.
// Refused (false, nothing changed) when that would push a filled channel
// past 128.
bool insertEmpty(Rows& rows, int at, int count);

// Removes the selected rows; the rows below move up and empty rows fill in
// at 128.
void remove(Rows& rows, const std::vector<int>& selection);

// Moves each selected row one place up (delta -1) or down (+1), swapping
// with its neighbour. Returns the selection after the move; refused (the
// same rows, nothing changed) when a selected row is already at the edge.
std::vector<int> move(Rows& rows, const std::vector<int>& selection, int delta);

// Sorts channels 1 .. 128: filled channels first, by receive frequency or
// by name (case ignored; unnamed channels after named ones), equal keys
// keeping their order; empty rows at the end.
enum class SortKey { RxFrequency, Name };
void sort(Rows& rows, SortKey key);

// Puts rows at channel `at` onwards. Returns false (nothing changed) when
// they would run past channel 128.
bool put(Rows& rows, int at, const std::vector<ChannelTexts>& pasted);

} // namespace channelrows
