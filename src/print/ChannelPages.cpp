/*
 * Lays out the channel section of the printed report. Each page takes the rows between two page
 * breaks and prints each non-empty row as a block of labelled values: grid texts on the left, and
 * on the right the PTT ID and optional signal decoded from the channel's record in the image.
 * Blocks are stacked in slots down the page.
 */
#include "print/PrintSections.h"
#include "print/SectionPages.h"

#include "codeplug/ImageLayout.h"

QString signalKindText(std::uint8_t kind, bool chinese)
{
    // Only the low three bits count, and only 1, 2 and 4 have a name: 0x0A masks to 0x02, DTMF,
    // while 0x03 or 0 gives None.
    switch (kind & 0x07) {
    case 0x01: return QStringLiteral("MSK");
    case 0x02: return QStringLiteral("DTMF");
    case 0x04: return QStringLiteral("2-Tone");
    default: return chinese ? QStringLiteral("无") : QStringLiteral("None");
    }
}

// Named kinds add the signal number, so kind 1 with number 5 gives "MSK 5"; None stays bare.
QString signalText(std::uint8_t kind, std::uint8_t number, bool chinese)
{
    const QString word = signalKindText(kind, chinese);
    switch (kind & 0x07) {
    case 0x01:
    case 0x02:
    case 0x04: return word + ' ' + QString::number(number);
    default: return word;
    }
}

namespace {

QString channelNumberText(int row)
{
    // The last channel row prints as FR instead of its number.
    return row == layout::LastChannel ? QStringLiteral("FR") : QString::number(row);
}

QString busyText(const QString& gridText)
{
    return gridText == QLatin1String("QT/DQT Tone") ? QStringLiteral("QT/DQT") : gridText;
}

void channelBlock(PageWriter& page, const RadioImage& image, int row, const ChannelTexts& texts, int s)
{
    const int top = 4 + 8 * s;
    const int record = layout::channelOffset(row);
    const std::uint8_t kind = image[record + layout::record::OptionalSignal];
    const std::uint8_t number = image[record + layout::record::SignalNumber];
    const auto left = [&](int line, const QString& label, const QString& value) {
        page.at(5, top + line, label);
        page.at(24, top + line, value);
    };
    const auto right = [&](int line, const QString& label, const QString& value) {
        page.at(40, top + line, label);
        page.at(55, top + line, value);
    };
    page.at(4, top, page.pick("Channel ", "信道 ") + channelNumberText(row) + ':');
    left(1, page.pick("Receive Frequency:", "接收频率:"), texts.rx);
    left(2, page.pick("Transceive Frequency:", "发射频率:"), texts.tx);
    left(3, page.pick("QT/DQT Decode:", "QT/DQT 解码:"), texts.decodeTone);
    left(4, page.pick("QT/DQT Encode:", "QT/DQT 编码:"), texts.encodeTone);
    left(5, page.pick("Channel Name:", "信道名字:"), texts.name);
    left(6, page.pick("Transmit Power:", "发射功率:"), texts.power);
    right(1, page.pick("Wide/Narrow:", "宽/窄:"), texts.bandwidth);
    right(2, page.pick("Scan Add:", "扫描添加:"), texts.scanAdd);
    right(3, QStringLiteral("PTT ID:"), signalKindText(kind, page.chinese()));
    right(4, page.pick("Busy Lock:", "繁忙锁定:"), busyText(texts.busyLock));
    right(5, page.pick("Optional Signal:", "可选信号:"), signalText(kind, number, page.chinese()));
}

} // namespace

void layoutChannelPage(PageWriter& page, const RadioImage& image, std::span<const ChannelTexts> rows, int pageNumber)
{
    page.title(page.pick("Channel Information", "信道信息"));
    const std::vector<int> breaks = channelPageBreaks(rows);
    // An out-of-range page number leaves only the title on the page.
    if (pageNumber < 1 || pageNumber >= static_cast<int>(breaks.size()))
        return;
    // Page n covers the rows after breaks[n-1] up to breaks[n], clamped to the row count; rows are
    // 1-based, so row r reads rows[r-1].
    const int first = breaks[static_cast<std::size_t>(pageNumber - 1)] + 1;
    const int last = std::min(breaks[static_cast<std::size_t>(pageNumber)], static_cast<int>(rows.size()));
    int s = 0;
    for (int row = first; row <= last && s < ChannelsPerPage; ++row) {
        const ChannelTexts& texts = rows[static_cast<std::size_t>(row - 1)];
        // Empty rows use no slot, so blocks stay packed, and at most ChannelsPerPage blocks are
        // laid out.
        if (texts.isEmpty())
            continue;
        channelBlock(page, image, row, texts, s++);
    }
}
