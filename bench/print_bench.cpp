// print-bench: times laying out and painting every page of a full report
// (all five sections, all 129 channels filled) into a PDF file at 1200 dpi.
//
//   print-bench [--chinese] [--keep FILE.pdf] [--runs N]

#include "codeplug/ChannelTable.h"
#include "codeplug/NewImage.h"
#include "print/ReportLayout.h"
#include "print/ReportPainter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The default image with every channel filled and named.
RadioImage fullImage()
{
    // Fills channels 1 to 129. The frequency text is 136.0 + channel * 0.25 with five decimals, so
    // channel 1 gives "136.25000" and channel 129 gives "168.25000". The table is encoded with
    // default-constructed BandLimits.
    RadioImage image = makeDefaultImage();
    std::vector<ChannelTexts> rows;
    for (int channel = 1; channel <= 129; ++channel) {
        ChannelTexts texts = newChannelTexts(QString::asprintf("%3.5f", 136.0 + channel * 0.25), false);
        texts.name = QStringLiteral("CH%1").arg(channel);
        rows.push_back(texts);
    }
    encodeChannelTable(image, rows, BandLimits{});
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    // Forces the offscreen platform only when none is set, so the bench runs without a display. A
    // QApplication is still needed for painting text and for QPrinter.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bool chinese = false;
    QString keep;
    int runs = 5;
    const QStringList args = app.arguments();
    // Unknown arguments are ignored, and so are --keep or --runs given as the last argument with
    // no value. A --runs value that is not a number converts to 0 and is raised to 1.
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--chinese")
            chinese = true;
        else if (args[i] == "--keep" && i + 1 < args.size())
            keep = args[++i];
        else if (args[i] == "--runs" && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
    }

    const RadioImage image = fullImage();
    QTemporaryDir dir;
    std::vector<double> times;
    int pages = 0;
    // Each round times the whole path: decoding the table, laying out the report and painting
    // every page into the PDF file.
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const DecodedChannelTable table = decodeChannelTable(image, chinese);
        const ReportLayout layout({image, table.rows, chinese, QStringLiteral("Copyrights Owner")}, PrintSelection::all());
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // Every round but the last writes into the temporary folder. Only the final round goes to
        // the --keep file, when one is given: with 5 runs, rounds 0 to 3 go to the temporary file.
        printer.setOutputFileName(keep.isEmpty() || run + 1 < runs ? dir.filePath("report.pdf") : keep);
        printer.setPageSize(QPageSize(QPageSize::A4));
        ReportPainter painter(printer);
        // Prints pages 1 through pageCount(), which is every page of the layout.
        if (!painter.print(printer, layout, 1, layout.pageCount())) {
            std::fprintf(stderr, "print-bench: the PDF file could not be written\n");
            return 1;
        }
        times.push_back(timer.nsecsElapsed() / 1e6);
        pages = layout.pageCount();
    }
    // runs is at least 1, so times is never empty. The median is taken at index size/2, the best
    // is front() and the worst is back().
    std::sort(times.begin(), times.end());
    std::printf("print-bench: %d pages (%s), %d runs: median %.1f ms, best %.1f ms, worst %.1f ms\n", pages,
                chinese ? "Chinese" : "English", runs, times[times.size() / 2], times.front(), times.back());
    return 0;
}
