// Renders the document windows offscreen, in English and Chinese, for a look
// by eye: document_screenshots <output folder>. Shows the Window menu and
// titles, a maximized document with the current cell, the name column's
// font, the out-of-range message, a load failure and Qt's own file dialog.
// Uses the bundles beside the program in the build's bin folder.
#include "ScreenshotMain.h"
#include "app/ProgramState.h"
#include "codeplug/DatFile.h"
#include "codeplug/FrequencyCodec.h"
#include "codeplug/ProgramDoc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "view/CellEditorHost.h"
#include "view/ChannelColumns.h"
#include "view/MSFlexGrid.h"
#include "view/ProgramView.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Shows the widget and processes pending events so it is laid out and painted before the grab is
// saved as a picture.
void shoot(QWidget* widget, const QString& path)
{
    widget->show();
    QApplication::processEvents();
    widget->grab().save(path);
}

// Builds a document, view and child frame for the path, adds the child, and then closes whichever
// child was active before, so the new document is the one in view.
CChildFrame* openDocument(CMainFrame& frame, const QString& path)
{
    auto* doc = new CProgramDoc(&frame);
    doc->initNew(path);
    auto* view = new CProgramView(doc);
    auto* child = new CChildFrame(view);
    CChildFrame* previous = frame.activeChildFrame();
    frame.addChildFrame(child);
    if (previous)
        previous->close();
    return child;
}

void renderLanguage(bool chinese, const QString& binDir, const QDir& out)
{
    // State is reset before each language so a setting left by the previous pass does not carry
    // into this one.
    programState().resetToDefaults();
    programState().chinese = chinese;
    const QString language = chinese ? "Chinese" : "English";
    const QString tag = chinese ? "zh" : "en";

    FrameSettings settings;
    settings.title = programState().text("Dual-Band Radio Programming Software", "双段对讲机编程软件");
    settings.company = programState().text("Dual-Band Radio", "双段对讲机");
    // The frame finds its bundles under this folder and expects a trailing slash.
    settings.programDir = binDir + "/";
    {
        CMainFrame frame(settings);
        frame.resize(1200, 760);
        frame.show();
        // Opening the second document below closes the child of this first one.
        openDocument(frame, "/data/repeaters.dat");
        CChildFrame* child = openDocument(frame, "/data/hiking.dat");
        CProgramView* view = child->view();
        shoot(&frame, out.filePath("doc_new_" + tag + ".png"));
        // Names mix Latin and Chinese text so the name column's font can be judged on both
        // scripts.
        view->grid()->setTextMatrix(1, channelgrid::Rx, "145.12500");
        view->grid()->setTextMatrix(1, channelgrid::Name, "REPEATER");
        view->grid()->setTextMatrix(2, channelgrid::Rx, "438.50000");
        view->grid()->setTextMatrix(2, channelgrid::Name, QString::fromUtf8("中文信道"));
        view->grid()->setTextMatrix(3, channelgrid::Rx, "146.00000");
        view->grid()->setTextMatrix(3, channelgrid::Name, QString::fromUtf8("Rpt中文"));
        // Marking the document modified lets the shot and the printed titles show the modified
        // state.
        view->document()->setModified(true);
        view->cellEditors()->close();
        // The current cell is put on the name column of an empty row here, then on the Rx column
        // for the empty-cell shot.
        view->grid()->setCurrentCell(5, channelgrid::Name);
        view->grid()->setFocus();
        shoot(&frame, out.filePath("doc_modified_" + tag + ".png"));
        // Offscreen windows have no title bar: the titles are printed.
        std::printf("%s: main \"%s\" (modified %d), document \"%s\"\n", qPrintable(tag), qPrintable(frame.windowTitle()),
                    frame.isWindowModified(), qPrintable(child->windowTitle()));
        view->grid()->setCurrentCell(6, channelgrid::Rx);
        shoot(&frame, out.filePath("doc_empty_cell_" + tag + ".png"));

        // A popup menu is a window of its own, so it is grabbed directly instead of inside the
        // frame.
        QMenu* windows = frame.windowMenu();
        windows->popup(frame.mapToGlobal(QPoint(300, 20)));
        QApplication::processEvents();
        windows->grab().save(out.filePath("menu_window_" + tag + ".png"));
        windows->hide();

        frame.windowMenu()->actions().at(1)->trigger(); // Tile
        shoot(&frame, out.filePath("doc_tiled_" + tag + ".png"));

        // A frequency that the default band limits reject supplies the out-of-range message and
        // its title.
        RxValidation range = validateRxFrequency(30000000, BandLimits{});
        QMessageBox box(QMessageBox::Warning, RxValidation::title(chinese), range.message(chinese), QMessageBox::Ok, &frame);
        shoot(&box, out.filePath("msg_range_" + tag + ".png"));
        box.hide();

        // A five-byte file fails to load, so DatFile::load returns an error whose text fills the
        // message box.
        QTemporaryDir dir;
        QFile shortFile(dir.filePath("short.dat"));
        shortFile.open(QIODevice::WriteOnly);
        shortFile.write("12345");
        shortFile.close();
        RadioImage image;
        QMessageBox failure(QMessageBox::Warning, settings.company, DatFile::load(shortFile.fileName(), &image).error,
                            QMessageBox::Ok | QMessageBox::Cancel, &frame);
        shoot(&failure, out.filePath("msg_short_" + tag + ".png"));
        failure.hide();

        QFileDialog files(&frame, QString(), dir.path(), programState().text("Program Document (*.dat)", "程序文档 (*.dat)"));
        files.setOption(QFileDialog::DontUseNativeDialog);
        files.resize(640, 420);
        shoot(&files, out.filePath("file_dialog_" + tag + ".png"));
        files.hide();
    }
}

} // namespace

// screenshotMain receives the command line and renderLanguage, and its result is the exit code.
int main(int argc, char** argv)
{
    return screenshotMain(argc, argv, &renderLanguage);
}
