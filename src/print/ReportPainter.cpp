/*
 * Turns PrintPage data into QPainter calls. A ReportPainter either derives its PageMetrics from
 * the printer or is given them. From those metrics it builds the title and body fonts, fills in
 * any unset line heights and records both ascents. print() then scales the painter to twips and
 * paints each page that ReportLayout produces with the same metrics.
 */
#include "print/ReportPainter.h"

#include "print/ReportLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int TwipsPerInch = 1440;
constexpr int RulePenTwips = 15; // about a quarter of a millimetre

PageMetrics printerMetrics(const QPrinter& printer)
{
    return PageMetrics::fromPrintableArea(printer.width(), printer.height(), printer.logicalDpiX(), printer.logicalDpiY());
}

int lineHeight(const QFont& font)
{
    const QFontMetricsF fm(font);
    // Rounded to whole units, because PageMetrics line heights are ints.
    return static_cast<int>(std::lround(fm.height() + fm.leading()));
}

} // namespace

QFont reportFont(int height, int averageWidth)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setWeight(QFont::Normal);
    font.setPixelSize(std::max(1, height));
    // Fit the face's own average width to the one asked for.
    const qreal natural = QFontMetricsF(font).averageCharWidth();
    if (natural > 0 && averageWidth > 0)
        font.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * averageWidth / natural)), 50, 200));
    return font;
}

ReportPainter::ReportPainter(const QPrinter& printer)
    : metrics_(printerMetrics(printer))
{
    makeFonts();
}

ReportPainter::ReportPainter(const PageMetrics& metrics)
    : metrics_(metrics)
{
    makeFonts();
}

void ReportPainter::makeFonts()
{
    title_ = reportFont(metrics_.row, metrics_.column);
    body_ = reportFont(metrics_.bodyHeight(), metrics_.bodyWidth());
    // Line heights already set in the metrics are kept; only zero or negative ones are measured
    // from the fonts.
    if (metrics_.titleLine <= 0)
        metrics_.titleLine = lineHeight(title_);
    if (metrics_.bodyLine <= 0)
        metrics_.bodyLine = lineHeight(body_);
    titleAscent_ = QFontMetricsF(title_).ascent();
    bodyAscent_ = QFontMetricsF(body_).ascent();
}

void ReportPainter::paintPage(QPainter& painter, const PrintPage& page) const
{
    painter.setPen(QPen(Qt::black, RulePenTwips));
    for (const PrintLine& line : page.lines)
        painter.drawLine(line.x1, line.y1, line.x2, line.y2);
    for (const PrintText& text : page.texts) {
        if (text.text.isEmpty())
            continue;
        const bool title = text.font == PrintFont::Title;
        painter.setFont(title ? title_ : body_);
        // PrintText.y is the top of the line, but drawText takes a baseline, so the font's ascent
        // is added.
        painter.drawText(QPointF(text.x, text.y + (title ? titleAscent_ : bodyAscent_)), text.text);
    }
}

bool ReportPainter::print(QPrinter& printer, const ReportLayout& layout, int first, int last)
{
    first = std::max(first, 1);
    last = std::min(last, layout.pageCount());
    // An empty or inverted range prints nothing and counts as success without opening the printer.
    if (first > last)
        return true;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Logical dpi divided by 1440 makes one painter unit a twip, the unit of every PrintPage
    // position.
    painter.scale(qreal(printer.logicalDpiX()) / TwipsPerInch, qreal(printer.logicalDpiY()) / TwipsPerInch);
    for (int p = first; p <= last; ++p) {
        if (p > first && !printer.newPage())
            return false;
        paintPage(painter, layout.page(p, metrics_));
    }
    return painter.end();
}
