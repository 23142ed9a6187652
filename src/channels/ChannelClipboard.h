#pragma once

#include "codeplug/ChannelTable.h"

#include <QString>
#include <vector>

// The clipboard form of channel rows: tab-separated text, one line per
// row, with a header line of the grid's column titles ("CH", "Rx
// Frequency", ...), so that it pastes into a spreadsheet and back.
namespace channelclipboard {

struct CopiedRow {
    int channel = 0;
    ChannelTexts texts;
};

QString write(const std::vector<CopiedRow>& rows, bool chinese);

// Reads rows back. The header line is recognised by the column titles of
// either language and decides which field is which column; without one,
// ten fields are read as CH plus the nine channel columns, fewer as the
// channel columns from Rx Frequency on. Blank lines are skipped. Returns
// nothing when the text holds no rows at all.
std::vector<ChannelTexts> read(const QString& text);

} // namespace channelclipboard
