#pragma once

#include <QList>
#include <QString>

// Words of a PDF file with their boxes in points, read with the poppler
// text extractor (`pdftotext -bbox`).
struct PdfWord {
    int page = 0; // 1-based
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    QString text;
};

// True when the extractor is installed.
bool havePdfToText();
// The words of `pdfPath`; an empty list when the extraction failed.
QList<PdfWord> pdfWords(const QString& pdfPath);
