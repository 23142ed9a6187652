#pragma once

#include "codeplug/RadioImage.h"
#include "print/PrintPage.h"

#include <cstdint>

// Puts texts and lines on a page in the report's units: columns of C twips
// from the left and body lines of L twips from the top.
class PageWriter {
public:
    PageWriter(PrintPage& page, const PageMetrics& metrics, bool chinese)
        : page_(page), m_(metrics), chinese_(chinese) {}

    bool chinese() const { return chinese_; }
    const PageMetrics& metrics() const { return m_; }

    int col(int c) const { return c * m_.column; }
    // x of a position given in half columns (13.5 columns = 27 halves).
    int halfCols(int halves) const { return halves * m_.column / 2; }
    int line(int n) const { return n * m_.bodyLine; }
    int titleLine(int n) const { return n * m_.titleLine; }

    // The English or the Chinese text by the page's language.
    QString pick(const char* english, const char* chineseUtf8) const
    {
        return chinese_ ? QString::fromUtf8(chineseUtf8) : QString::fromUtf8(english);
    }

    void text(int x, int y, const QString& text, PrintFont font = PrintFont::Body)
    {
        page_.texts.push_back({x, y, font, text});
    }
    // A text at column c on body line n.
    void at(int c, int n, const QString& s) { text(col(c), line(n), s); }
    void rule(int x1, int y1, int x2, int y2) { page_.lines.push_back({x1, y1, x2, y2}); }
    // The section title at column 6 on title line 1.
    void title(const QString& s) { text(col(6), titleLine(1), s, PrintFont::Title); }

private:
    PrintPage& page_;
    PageMetrics m_;
    bool chinese_;
};

// Image text: up to `maxLength` bytes from `offset`, ending at the first
// 0xFF. Other bytes are taken as Latin-1 characters.
QString imageText(const RadioImage& image, int offset, int maxLength);

// Bit `bit` of an image byte.
inline bool imageBit(const RadioImage& image, int offset, int bit)
{
    return (image[offset] >> bit) & 1;
}

// A 16-bit number stored high byte first.
inline int imageWord(const RadioImage& image, int offset)
{
    return (image[offset] << 8) | image[offset + 1];
}
