#pragma once

#include <QString>
#include <vector>

// One printed page as plain data: texts and lines at positions in twips
// (1/1440 inch) from the top-left corner of the printable area, x to the
// right and y downward. A painter turns a page into drawing calls; tests
// read the positions directly.

enum class PrintFont { Title, Body };

struct PrintText {
    int x = 0;
    int y = 0; // top of the text's line
    PrintFont font = PrintFont::Body;
    QString text;
};

struct PrintLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct PrintPage {
    std::vector<PrintText> texts;
    std::vector<PrintLine> lines;

    // The first text equal to `text`, or nullptr.
    const PrintText* find(const QString& text) const;
    // The text drawn at (x, y), or an empty string.
    QString textAt(int x, int y) const;
};

// The units of the page, from the printable area and the two fonts.
struct PageMetrics {
    int column = 0;     // C: printable width / 66
    int row = 0;        // R: printable height / 45, the title font's height
    int titleLine = 0;  // T: title font line height (height + leading)
    int bodyLine = 0;   // L: body font line height

    // C and R from a printable area of width x height dots at the given
    // resolution (integer arithmetic, as the positions are defined on).
    static PageMetrics fromPrintableArea(int widthDots, int heightDots, int dpiX, int dpiY);

    // The body font's height and average width: 0.8 of the title font's,
    // truncated.
    int bodyHeight() const { return row * 8 / 10; }
    int bodyWidth() const { return column * 8 / 10; }
};
