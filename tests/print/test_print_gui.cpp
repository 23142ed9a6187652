/*
 * Exercises the print GUI end to end. The CPrintListDlg test compares the dialog's check boxes
 * with the selection it keeps. The PrintedPdf fixture prints a full report to an A4 PDF and reads
 * the words back through pdftotext, comparing their positions with the layout's columns and lines.
 * The PrintCommand tests answer each modal dialog through ModalScript handlers, queued in the
 * order the dialogs are expected. The last test starts the whole application from a temporary
 * program folder and routes File Print to the active view. PDF read-back is skipped where
 * pdftotext is missing.
 */
#include "../app/FakePrompts.h"
#include "../frame/ModalScript.h"
#include "../view/ViewFixture.h"
#include "PdfWords.h"
#include "PrintFixture.h"
#include "TestSupport.h"

#include "app/ProgramApp.h"
#include "frame/MainFrame.h"
#include "print/PrintCommand.h"
#include "print/PrintListDlg.h"
#include "print/ReportLayout.h"
#include "print/ReportPainter.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// Builds a selection from the boxes as shown, section by section. This can differ from
// dialog.selection() until the dialog is accepted.
PrintSelection boxesOf(const CPrintListDlg& dialog)
{
    PrintSelection shown;
    for (int i = 0; i < PrintSectionCount; ++i)
        shown.set(static_cast<PrintSection>(i), dialog.checkBox(static_cast<PrintSection>(i))->isChecked());
    return shown;
}

// Compares only the selected flags.
bool same(const PrintSelection& a, const PrintSelection& b)
{
    return a.selected == b.selected;
}

} // namespace

TEST(PrintListDlg, OpensWithDefaultsAndKeepsClicksAtOnce)
{
    CPrintListDlg dialog(3);
    EXPECT_TRUE(same(boxesOf(dialog), PrintSelection::defaults()));
    EXPECT_TRUE(same(dialog.selection(), PrintSelection{})); // flags cleared on opening
    // The dialog was given 3 channel pages; the 2-Tone section counts two, decode and encode.
    EXPECT_EQ(dialog.plan().sectionPages(PrintSection::Channels), 3);
    EXPECT_EQ(dialog.plan().sectionPages(PrintSection::TwoTone), 2);

    // A click counts at once; Select All only changes the boxes.
    dialog.checkBox(PrintSection::Msk)->click();
    EXPECT_TRUE(dialog.selection().has(PrintSection::Msk));
    dialog.selectAllButton()->click();
    EXPECT_TRUE(same(boxesOf(dialog), PrintSelection::all()));
    EXPECT_FALSE(dialog.selection().has(PrintSection::Dtmf));
    // Accepting copies the boxes into the selection.
    dialog.accept();
    EXPECT_TRUE(same(dialog.selection(), PrintSelection::all()));
    // All sections: DTMF, MSK and Optional take one page each, 2-Tone takes two, and the channels
    // take 3, for 8 pages in all.
    EXPECT_EQ(dialog.plan().totalPages(), 1 + 1 + 1 + 2 + 3);

    // A dialog with no channel pages; clearing every box and accepting leaves an empty selection
    // and a plan of 0 pages.
    CPrintListDlg again(0);
    EXPECT_TRUE(same(boxesOf(again), PrintSelection::defaults()));
    again.clearAllButton()->click();
    again.accept();
    EXPECT_TRUE(same(again.selection(), PrintSelection{}));
    EXPECT_EQ(again.plan().totalPages(), 0);
}

// A report printed to a PDF file holds its texts where the layout put them.
class PrintedPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skips the fixture's tests when pdftotext is absent, before anything is printed.
        if (!havePdfToText())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed; the PDF read-back is skipped";
    }

    // Prints every section of a default image, with grid rows 1, 2 and 129 filled, to an A4 PDF in
    // the fixture's folder. It hands the painter's metrics back so that callers can convert
    // columns and lines to points, and returns the words read back; an empty list means the
    // read-back failed.
    QList<PdfWord> printReport(bool chinese, PageMetrics* metrics)
    {
        const QString path = dir.filePath(chinese ? "zh.pdf" : "en.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        const RadioImage image = makeDefaultImage();
        const std::vector<ChannelTexts> rows = gridWithRows({1, 2, 129});
        const ReportLayout layout({image, rows, chinese, QStringLiteral("Owner")}, PrintSelection::all());
        ReportPainter painter(printer);
        *metrics = painter.metrics();
        EXPECT_TRUE(painter.print(printer, layout, 1, layout.pageCount()));
        return pdfWords(path);
    }

    // Returns the match numbered skip, counting from 0, among the words on that page with exactly
    // that text. The post-decrement runs only for matches, so skip = 1 gives the second match.
    static std::optional<PdfWord> word(const QList<PdfWord>& words, int page, const QString& text, int skip = 0)
    {
        for (const PdfWord& w : words) {
            if (w.page == page && w.text == text && skip-- == 0)
                return w;
        }
        return std::nullopt;
    }

    QTemporaryDir dir;
};

TEST_F(PrintedPdf, EnglishTextsSitAtTheirColumnsAndLines)
{
    PageMetrics m;
    const QList<PdfWord> words = printReport(false, &m);
    ASSERT_FALSE(words.isEmpty());
    int pages = 0;
    for (const PdfWord& w : words)
        pages = std::max(pages, w.page);
    // The pages are DTMF, MSK, Optional, 2-Tone decode and encode, then one channel page for the
    // three filled rows.
    EXPECT_EQ(pages, 6);

    // One point is 20 twips, so the painter's metrics are divided by 20 to match pdftotext's
    // boxes.
    const double c = m.column / 20.0; // twips -> points
    const double l = m.bodyLine / 20.0;
    // The tolerance is less than one column, so a text placed one column off fails.
    const double tolerance = 0.6 * c;

    // DTMF page: "First Digit Delay Time(ms):" at column 9 on line 6, its
    // value (4 x 50) at column 40 on the same line; line 7 one body line lower.
    const auto first = word(words, 1, "First");
    const auto delay = word(words, 1, "200");
    const auto next = word(words, 1, "First", 1);
    ASSERT_TRUE(first && delay && next);
    // The value sits at column 40 and the label at column 9, which is 31 columns apart.
    EXPECT_NEAR(delay->xMin - first->xMin, 31 * c, tolerance);
    EXPECT_NEAR(delay->yMin, first->yMin, 1.0);
    EXPECT_NEAR(next->yMin - first->yMin, l, 1.0);

    // The footer on every page, below the body, at columns 10 and 45.
    for (int p = 1; p <= 6; ++p) {
        const auto owner = word(words, p, "Owner");
        const auto page = word(words, p, "Page");
        const auto total = word(words, p, QString::number(p), 0);
        ASSERT_TRUE(owner && page && total) << "page " << p;
        // Columns 45 and 10 are 35 columns apart.
        EXPECT_NEAR(page->xMin - owner->xMin, 35 * c, tolerance);
        EXPECT_NEAR(page->yMin, owner->yMin, 1.0);
        // No word on the page may lie lower than the footer, allowing one point.
        for (const PdfWord& w : words) {
            if (w.page == p) {
                EXPECT_LE(w.yMin, owner->yMin + 1.0) << w.text.toStdString();
            }
        }
    }

    // Channel page: "Channel FR:" for grid row 129, its Rx value at column 24.
    const auto fr = word(words, 6, "FR:");
    ASSERT_TRUE(fr);
    // The third "Receive" on the page belongs to the third block, row 129, since rows 1, 2 and 129
    // each print one.
    const auto receive = word(words, 6, "Receive", 2);
    const auto rx = word(words, 6, "145.00129");
    ASSERT_TRUE(receive && rx);
    // The Rx value is at column 24 and its label at column 5, which is 19 columns apart.
    EXPECT_NEAR(rx->xMin - receive->xMin, 19 * c, tolerance);
    // The Receive line is one body line under the heading, allowing 1.5 points.
    EXPECT_NEAR(receive->yMin - fr->yMin, l, 1.5);
}

TEST_F(PrintedPdf, ChineseTextsPrint)
{
    PageMetrics m;
    const QList<PdfWord> words = printReport(true, &m);
    ASSERT_FALSE(words.isEmpty());
    // As in the English run, page 6 is the channel page; its title and labels must read back as
    // Chinese words.
    const auto channel = word(words, 6, QString::fromUtf8("信道信息"));
    const auto receive = word(words, 6, QString::fromUtf8("接收频率:"));
    // Row 1's value, from the first block on the page.
    const auto rx = word(words, 6, "145.00001");
    ASSERT_TRUE(channel && receive && rx);
    EXPECT_NEAR(rx->xMin - receive->xMin, 19 * m.column / 20.0, 0.6 * m.column / 20.0);
    // In section order, page 3 is the Optional page.
    EXPECT_TRUE(word(words, 3, QString::fromUtf8("背光灯:")));
}

class PrintCommandTest : public ViewTest {
protected:
    QTemporaryDir dir;
};

TEST_F(PrintCommandTest, CancelOrAnEmptySelectionPrintsNothing)
{
    showView();
    QPrinter printer(QPrinter::HighResolution);
    // Only the output file name is set, not the PDF format; the test checks that no file appears
    // under that name.
    printer.setOutputFileName(dir.filePath("none.pdf"));

    ModalScript script;
    // The first handler rejects the list dialog, so print returns false and no printer dialog
    // follows.
    script.then([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    EXPECT_FALSE(PrintCommand::print(nullptr, *view, printer, "Owner"));

    // No filled channel and only Channel Info: a message, no print dialog.
    script.then([](QWidget* modal) {
        auto* dialog = static_cast<CPrintListDlg*>(modal);
        dialog->checkBox(PrintSection::Optional)->setChecked(false);
        dialog->accept();
    });
    // The one message box is accepted; no printer dialog follows.
    script.then([](QWidget* modal) { static_cast<QMessageBox*>(modal)->accept(); });
    EXPECT_FALSE(PrintCommand::print(nullptr, *view, printer, "Owner"));
    EXPECT_TRUE(script.finished());
    // Exactly one message text was seen.
    ASSERT_EQ(script.seenTexts.size(), 1);
    EXPECT_FALSE(QFile::exists(dir.filePath("none.pdf")));
}

TEST_F(PrintCommandTest, PrintsTheChosenSectionsToAPdfFile)
{
    // Fills grid row 4's record before the view is shown, so the default channel section has a
    // filled row to print.
    putRecord(doc->image(), 4, bytes({0x00, 0x25, 0x51, 0x14, 0x00, 0x25, 0x51, 0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x38,
                                      0x02, 0xFF, 'A', 'B', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    showView();
    const QString path = dir.filePath("report.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);

    ModalScript script;
    // With the default selection, page 1 is Optional and page 2 is the channel page, where row 4's
    // texts are looked for.
    script.then([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); }); // defaults
    script.then([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); }); // printer dialog
    EXPECT_TRUE(PrintCommand::print(nullptr, *view, printer, "Owner"));
    EXPECT_TRUE(script.finished());
    // Checked before the skip, so the file's presence is tested even without pdftotext.
    ASSERT_TRUE(QFile::exists(path));
    if (!havePdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed; the PDF read-back is skipped";
    QStringList page2;
    for (const PdfWord& w : pdfWords(path)) {
        if (w.page == 2)
            page2 << w.text;
    }
    EXPECT_TRUE(page2.contains("145.12500")) << page2.join(' ').toStdString();
    EXPECT_TRUE(page2.contains("AB"));
    EXPECT_TRUE(page2.contains("MSK"));
    EXPECT_TRUE(page2.contains("2"));
}

TEST_F(PrintCommandTest, PreviewShowsEveryChosenPage)
{
    showView();
    QPrinter printer(QPrinter::HighResolution);
    int previewPages = -1;
    ModalScript script;
    // Clicking TwoTone and Dtmf adds them to the default Optional and Channels.
    script.then([](QWidget* modal) {
        auto* dialog = static_cast<CPrintListDlg*>(modal);
        dialog->checkBox(PrintSection::TwoTone)->click();
        dialog->checkBox(PrintSection::Dtmf)->click();
        dialog->accept();
    });
    script.then([&previewPages](QWidget* modal) {
        // previewPages stays -1 when no preview widget is found, so the count check fails.
        auto* preview = modal->findChild<QPrintPreviewWidget*>();
        if (preview) {
            // Lays out the pages before pageCount is read.
            preview->updatePreview();
            previewPages = preview->pageCount();
        }
        // Rejecting closes the preview without printing.
        static_cast<QDialog*>(modal)->reject();
    });
    PrintCommand::preview(nullptr, *view, printer, "Owner");
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(previewPages, 4); // DTMF, Optional, 2-Tone decode and encode; no channel
}

// File > Print and Print Preview reach the active document's view through
// the application, and are enabled only while a document is open.
TEST(PrintCommandRoute, ApplicationRunsPrintForTheActiveView)
{
    // Global program state is reset before and after, since application startup can change it and
    // other tests start from the defaults.
    programState().resetToDefaults();
    QTemporaryDir dir;
    // The program folder gets both language bundles next to the Program.ini written below.
    for (const char* bundle : {"English.qm", "Chinese.qm"})
        QFile::copy(testsupport::binDir() + "/" + bundle, dir.filePath(bundle));
    QFile ini(dir.filePath("Program.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Setup]\nLanguage=English\nAppName=PrintRadio\n[English]\nCompany=Test Company\nCopyrights Owner=Test Owner\n");
    ini.close();
    {
        // The app lives in an inner scope so that it is destroyed before the final reset.
        CProgramApp app(std::make_unique<FakePrompts>());
        CProgramApp::Startup startup;
        startup.programDir = dir.path();
        startup.showMainWindow = false;
        ASSERT_TRUE(app.initInstance(startup));

        bool enabled = false;
        // commandState returns whether the command was answered, and reports enabled through the
        // pointer.
        ASSERT_TRUE(app.commandState(Cmd::FilePrint, &enabled));
        EXPECT_TRUE(enabled);
        ASSERT_TRUE(app.commandState(Cmd::FilePrintPreview, &enabled));
        EXPECT_TRUE(enabled);

        bool listShown = false;
        ModalScript script;
        // Records whether the first modal is the print list dialog, then rejects it so that
        // nothing prints.
        script.then([&listShown](QWidget* modal) {
            listShown = qobject_cast<CPrintListDlg*>(modal) != nullptr;
            static_cast<QDialog*>(modal)->reject();
        });
        // Routed through the main frame to the active view's print command.
        EXPECT_TRUE(app.mainFrame()->routeCommand(Cmd::FilePrint));
        EXPECT_TRUE(listShown);
    }
    programState().resetToDefaults();
}
