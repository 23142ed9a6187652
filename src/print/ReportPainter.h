#pragma once

#include "print/PrintPage.h"

#include <QFont>

class QPainter;
class QPrinter;
class ReportLayout;

// Draws report pages on a printer (or a PDF file, or the preview). The
// painter works in twips: one logical unit is 1/1440 inch.
class ReportPainter {
public:
    // Units and fonts for a printer's printable area.
    explicit ReportPainter(const QPrinter& printer);
    // The same for a given set of units (tests and tools).
    explicit ReportPainter(const PageMetrics& metrics);

    const PageMetrics& metrics() const { return metrics_; }
    const QFont& titleFont() const { return title_; }
    const QFont& bodyFont() const { return body_; }

    // Prints pages first .. last (1-based, inclusive) of the layout on the
    // printer, one sheet each. Returns false when the printer could not be
    // started (for example an output file that cannot be written).
    bool print(QPrinter& printer, const ReportLayout& layout, int first, int last);

    // Draws one page with `painter` already scaled to twips.
    void paintPage(QPainter& painter, const PrintPage& page) const;

private:
    void makeFonts();

    PageMetrics metrics_;
    QFont title_;
    QFont body_;
    qreal titleAscent_ = 0;
    qreal bodyAscent_ = 0;
};

// A font of the report: "Times New Roman" (or the system's serif face)
// with a character height and an average character width in twips.
QFont reportFont(int height, int averageWidth);
