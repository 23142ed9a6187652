/*
 * Supplies the fixed text and width data for the channel grid's columns and rows, and maps a grid
 * column to the matching field of a ChannelTexts.
 */
#include "view/ChannelColumns.h"

#include <array>

namespace channelgrid {
namespace {

struct ColumnInfo {
    const char* english;
    const char* chinese;
    double width;
};

// Indexed by the Column value, so the entries must stay in enum order.
const std::array<ColumnInfo, ColumnCount> columns{{
    {"CH", "信道", 0.5},
    {"Rx Frequency", "接收频率", 1.06},
    {"Tx Frequency", "发射频率", 1.06},
    {"QT/DQT Dec", "QT/DQT解码", 1.1},
    {"QT/DQT Enc", "QT/DQT编码", 1.1},
    {"Channel Name", "信道名字", 1.08},
    {"Power", "功率", 0.7},
    {" W/N ", "宽/窄", 0.86},
    {"Scan Add", "扫描添加", 0.8},
    {"Busy Lock", "繁忙锁定", 1.05},
}};

} // namespace

QString columnTitle(int column, bool chinese)
{
    // Out-of-range columns get an empty title.
    if (column < 0 || column >= ColumnCount)
        return {};
    const ColumnInfo& info = columns[static_cast<std::size_t>(column)];
    return QString::fromUtf8(chinese ? info.chinese : info.english);
}

QString rowTitle(int row)
{
    // Example: row 129 (LastChannelRow) gives "Fr", and row 5 gives "5".
    return row == LastChannelRow ? QStringLiteral("Fr") : QString::number(row);
}

double relativeWidth(int column)
{
    // Out-of-range columns get width 1.0.
    return column >= 0 && column < ColumnCount ? columns[static_cast<std::size_t>(column)].width : 1.0;
}

QString& textOf(ChannelTexts& texts, int column)
{
    switch (column) {
    case Rx: return texts.rx;
    case Tx: return texts.tx;
    case DecodeTone: return texts.decodeTone;
    case EncodeTone: return texts.encodeTone;
    case Name: return texts.name;
    case Power: return texts.power;
    case Bandwidth: return texts.bandwidth;
    case ScanAdd: return texts.scanAdd;
    // Every other column falls through to busyLock, including Number and out-of-range values.
    default: return texts.busyLock;
    }
}

const QString& textOf(const ChannelTexts& texts, int column)
{
    // The const overload reuses the mutable one and only returns the reference, so nothing is
    // written through the cast.
    return textOf(const_cast<ChannelTexts&>(texts), column);
}

} // namespace channelgrid
