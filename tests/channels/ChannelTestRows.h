#pragma once

#include "codeplug/ChannelTable.h"
#include "codeplug/ImageLayout.h"

#include <QString>
#include <vector>

// A channel as an English grid row: Rx, Tx and a name; the rest defaults.
inline ChannelTexts channelRow(const QString& rx, const QString& name = {}, const QString& tx = {})
{
    ChannelTexts t = newChannelTexts(rx, false);
    if (!tx.isEmpty())
        t.tx = tx;
    t.name = name;
    return t;
}

// 129 rows with the given channels filled from channel 1 on.
inline std::vector<ChannelTexts> tableOf(const std::vector<ChannelTexts>& first)
{
    std::vector<ChannelTexts> rows(layout::ChannelCount);
    std::copy(first.begin(), first.end(), rows.begin());
    return rows;
}
