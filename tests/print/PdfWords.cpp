/*
 * Runs pdftotext with -bbox to write the words of a PDF as XHTML into a temporary folder. It then
 * reads that file with a stream reader, numbering pages by counting page elements and collecting
 * the box and text of each word element.
 */
#include "PdfWords.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

bool havePdfToText()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

QList<PdfWord> pdfWords(const QString& pdfPath)
{
    QTemporaryDir dir;
    const QString html = dir.filePath(QStringLiteral("words.html"));
    QProcess extractor;
    extractor.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, html});
    // A process that fails to start, runs past 60 seconds or exits non-zero gives an empty list.
    if (!extractor.waitForFinished(60000) || extractor.exitCode() != 0)
        return {};
    QFile file(html);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<PdfWord> words;
    QXmlStreamReader xml(&file);
    // Starts at 0 so that the first page element makes it 1.
    int page = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"page") {
            ++page;
        } else if (xml.name() == u"word") {
            const auto a = xml.attributes();
            PdfWord w;
            w.page = page;
            w.xMin = a.value(QStringLiteral("xMin")).toDouble();
            w.yMin = a.value(QStringLiteral("yMin")).toDouble();
            w.xMax = a.value(QStringLiteral("xMax")).toDouble();
            w.yMax = a.value(QStringLiteral("yMax")).toDouble();
            // Reads the text up to the word's end element.
            w.text = xml.readElementText();
            words << w;
        }
    }
    return words;
}
