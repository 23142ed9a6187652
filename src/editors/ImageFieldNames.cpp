/*
 * Names the image's bytes for messages. Channel-table bytes are named by channel number and record
 * field from a fixed field list, and any other byte goes to featurereport. addressRange formats
 * the hex addresses used in those messages.
 */
#include "editors/ImageFieldNames.h"

#include "codeplug/ImageLayout.h"
#include "editors/FeatureReport.h"

#include <iterator>

namespace imagefields {
namespace {

namespace rec = layout::record;

// Entries are in record order. The Flags byte has one entry naming all four values it holds.
const ChannelField Fields[] = {
    {rec::RxFrequency, rec::FrequencySize, "Rx Frequency", "接收频率"},
    {rec::TxFrequency, rec::FrequencySize, "Tx Frequency", "发射频率"},
    {rec::DecodeTone, rec::ToneSize, "QT/DQT Dec", "QT/DQT解码"},
    {rec::EncodeTone, rec::ToneSize, "QT/DQT Enc", "QT/DQT编码"},
    {rec::OptionalSignal, 1, "Optional Signal", "可选信令"},
    {rec::Flags, 1, "Power, W/N, Scan Add, Busy Lock", "功率、宽/窄、扫描添加、繁忙锁定"},
    {rec::SignalNumber, 1, "Signal Number", "信令编号"},
    {rec::TwoToneGroup, 1, "2-Tone Group", "2-Tone组"},
    {rec::Name, rec::NameSize, "Channel Name", "信道名字"},
};

} // namespace

const ChannelField* channelFields(int* count)
{
    *count = static_cast<int>(std::size(Fields));
    return Fields;
}

const ChannelField& channelFieldAt(int recordOffset)
{
    // Linear search for the field whose range holds the offset. An offset inside no field gives
    // the last entry, Channel Name.
    for (const ChannelField& field : Fields) {
        if (recordOffset >= field.offset && recordOffset < field.offset + field.size)
            return field;
    }
    return Fields[std::size(Fields) - 1];
}

QString fieldName(const ChannelField& field, bool chinese)
{
    return QString::fromUtf8(chinese ? field.chinese : field.english);
}

QString channelByteName(int address, bool chinese)
{
    if (address < layout::ChannelTable.offset || address >= layout::ChannelTable.end())
        return {};
    // For example, an address of ChannelTableOffset + 2 * ChannelRecordSize + 3 gives channel 3
    // and in-record offset 3.
    const int channel = (address - layout::ChannelTableOffset) / layout::ChannelRecordSize + 1;
    const int inRecord = address - layout::channelOffset(channel);
    const QString field = fieldName(channelFieldAt(inRecord), chinese);
    return chinese ? QString::fromUtf8("信道 %1 %2").arg(channel).arg(field) : QStringLiteral("Channel %1 %2").arg(channel).arg(field);
}

QString nameAt(int address, bool chinese)
{
    const QString channel = channelByteName(address, chinese);
    return channel.isEmpty() ? featurereport::nameAt(address, chinese) : channel;
}

QString addressRange(int first, int last)
{
    // Pads to four hex digits, upper-cases the result, then restores a lower-case x; for example,
    // 3472 gives 0x0D90. Larger addresses get more digits.
    const auto hex = [](int address) { return QStringLiteral("0x%1").arg(address, 4, 16, QLatin1Char('0')).toUpper().replace("0X", "0x"); };
    return first == last ? hex(first) : hex(first) + QStringLiteral("..") + hex(last);
}

} // namespace imagefields
