#pragma once

#include "codeplug/ChannelTable.h"
#include "codeplug/NewImage.h"
#include "print/PrintPage.h"

#include <QString>
#include <initializer_list>
#include <vector>

// A grid of 129 rows with the given rows (1-based) filled.
inline std::vector<ChannelTexts> gridWithRows(std::initializer_list<int> filled)
{
    std::vector<ChannelTexts> rows(129);
    for (int row : filled) {
        ChannelTexts& t = rows[static_cast<std::size_t>(row - 1)];
        t.rx = QStringLiteral("145.%1").arg(row, 5, 10, QLatin1Char('0'));
        t.tx = t.rx;
        t.decodeTone = QStringLiteral("None");
        t.encodeTone = QStringLiteral("67.0");
        t.name = QStringLiteral("CH%1").arg(row);
        t.power = QStringLiteral("High");
        t.bandwidth = QStringLiteral("Wide");
        t.scanAdd = QStringLiteral("Yes");
        t.busyLock = QStringLiteral("Off");
    }
    return rows;
}

// Round units so positions are easy to state: C = 100, R = 200, T = 240,
// L = 190 twips.
inline PageMetrics testMetrics()
{
    PageMetrics m;
    m.column = 100;
    m.row = 200;
    m.titleLine = 240;
    m.bodyLine = 190;
    return m;
}
