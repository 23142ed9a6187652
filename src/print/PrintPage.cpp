/*
 * Finds a page's texts by content or position and sizes report columns and rows in twips from the
 * printable area.
 */
#include "print/PrintPage.h"

const PrintText* PrintPage::find(const QString& text) const
{
    for (const PrintText& t : texts) {
        if (t.text == text)
            return &t;
    }
    return nullptr;
}

QString PrintPage::textAt(int x, int y) const
{
    for (const PrintText& t : texts) {
        if (t.x == x && t.y == y)
            return t.text;
    }
    return {};
}

PageMetrics PageMetrics::fromPrintableArea(int widthDots, int heightDots, int dpiX, int dpiY)
{
    PageMetrics m;
    // 4800 dots at 600 dpi are 11520 twips, so 174 per column; a dpi of 0 keeps the default.
    if (dpiX > 0)
        m.column = static_cast<int>(static_cast<long long>(widthDots) * 1440 / dpiX / 66);
    if (dpiY > 0)
        m.row = static_cast<int>(static_cast<long long>(heightDots) * 1440 / dpiY / 45);
    return m;
}
