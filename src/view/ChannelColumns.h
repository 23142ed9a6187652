#pragma once

#include "codeplug/ChannelTable.h"

#include <QString>

// The columns of the channel grid. Column 0 holds the channel numbers,
// columns 1 .. 9 the texts of a ChannelTexts; row 0 holds the titles and
// row n shows channel n (1 .. 129, the last one titled "Fr").
namespace channelgrid {

enum Column : int {
    Number = 0,
    Rx = 1,
    Tx,
    DecodeTone,
    EncodeTone,
    Name,
    Power,
    Bandwidth,
    ScanAdd,
    BusyLock,
    ColumnCount
};

inline constexpr int RowCount = 130;
inline constexpr int FirstChannelRow = 1;
inline constexpr int LastChannelRow = RowCount - 1;

// Title of a column in the current language.
QString columnTitle(int column, bool chinese);
// Title of row n's number cell: "1" .. "128", and "Fr" for the last row.
QString rowTitle(int row);
// Width of a column relative to the others.
double relativeWidth(int column);

// The text of a ChannelTexts shown in a column (1 .. 9).
QString& textOf(ChannelTexts& texts, int column);
const QString& textOf(const ChannelTexts& texts, int column);

} // namespace channelgrid
