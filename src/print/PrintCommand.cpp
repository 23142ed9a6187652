/*
 * Runs File > Print and Print Preview: the pending grid edit is committed, the grid's channel rows
 * are gathered, the PrintList dialog picks sections, and a ReportLayout built from the document
 * image, the rows, the language and the owner text is painted by ReportPainter. print asks for a
 * page range through the printer dialog before painting; preview paints each time the preview
 * window asks. A failed paint is reported in a message box.
 */
#include "print/PrintCommand.h"

#include "app/ProgramState.h"
#include "codeplug/ImageLayout.h"
#include "codeplug/ProgramDoc.h"
#include "print/PrintListDlg.h"
#include "print/ReportLayout.h"
#include "print/ReportPainter.h"
#include "view/ProgramView.h"

#include <QAbstractPrintDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <optional>
#include <vector>

namespace {

std::vector<ChannelTexts> gridRows(const CProgramView& view)
{
    std::vector<ChannelTexts> rows;
    rows.reserve(layout::ChannelCount);
    for (int row = layout::FirstChannel; row <= layout::LastChannel; ++row)
        rows.push_back(view.rowTexts(row));
    return rows;
}

// Asks for the sections. Nothing when the user cancels or the sections chosen have no pages.
std::optional<PrintSelection> chooseSections(QWidget* parent, const std::vector<ChannelTexts>& rows)
{
    // Only filled rows count toward the channel pages the dialog is given.
    CPrintListDlg dialog(channelPageCount(static_cast<int>(filledRows(rows).size())), parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // A selection with no pages stops here, before any printer dialog opens.
    if (dialog.plan().totalPages() == 0) {
        QMessageBox::information(parent, programState().applicationName,
                                 programState().text("The sections chosen have nothing to print.",
                                                     "所选的部分没有可打印的内容。"));
        return std::nullopt;
    }
    return dialog.selection();
}

void reportFailure(QWidget* parent, const QPrinter& printer)
{
    QString text = programState().text("The report could not be printed.", "无法打印报告。");
    // When the output goes to a file, its name is added so the user sees which file failed.
    if (!printer.outputFileName().isEmpty())
        text += '\n' + printer.outputFileName();
    QMessageBox::warning(parent, programState().applicationName, text);
}

} // namespace

namespace PrintCommand {

bool print(QWidget* parent, CProgramView& view, QPrinter& printer, const QString& owner)
{
    // Committing first makes an edit still open in the grid part of the rows that are printed.
    view.commitEdit();
    const std::vector<ChannelTexts> rows = gridRows(view);
    const std::optional<PrintSelection> selection = chooseSections(parent, rows);
    if (!selection)
        return false;
    const ReportLayout layout({view.document()->image(), rows, programState().chinese, owner}, *selection);

    // Resetting the range to 0, 0 drops any range from an earlier print; setMinMax then bounds a
    // new range to the report's pages.
    printer.setFromTo(0, 0);
    // Names the job, and the PDF file the printer dialog suggests.
    printer.setDocName(QFileInfo(view.document()->title()).completeBaseName());
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, layout.pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Without a page range every page, 1 to pageCount, is printed.
    const bool range = printer.printRange() == QPrinter::PageRange;
    const int first = range ? printer.fromPage() : 1;
    const int last = range ? printer.toPage() : layout.pageCount();
    ReportPainter painter(printer);
    if (!painter.print(printer, layout, first, last)) {
        reportFailure(parent, printer);
        return false;
    }
    return true;
}

void preview(QWidget* parent, CProgramView& view, QPrinter& printer, const QString& owner)
{
    view.commitEdit();
    const std::vector<ChannelTexts> rows = gridRows(view);
    const std::optional<PrintSelection> selection = chooseSections(parent, rows);
    if (!selection)
        return;
    const ReportLayout layout({view.document()->image(), rows, programState().chinese, owner}, *selection);

    // The preview starts from all pages, whatever range the last print used.
    printer.setPrintRange(QPrinter::AllPages);
    QPrintPreviewDialog dialog(&printer, parent);
    // The lambda holds layout by reference, which stays valid because exec() returns before layout
    // goes out of scope; each repaint builds a fresh painter.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&layout, parent](QPrinter* target) {
        const bool range = target->printRange() == QPrinter::PageRange;
        ReportPainter painter(*target);
        if (!painter.print(*target, layout, range ? target->fromPage() : 1, range ? target->toPage() : layout.pageCount()))
            reportFailure(parent, *target);
    });
    dialog.exec();
}

} // namespace PrintCommand
