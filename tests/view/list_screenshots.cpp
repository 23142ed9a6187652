// Renders the channel list tools offscreen, in English and Chinese, for a
// look by eye: list_screenshots <output folder>. Shows the grid's context
// menu over a selection, the Edit menu and the message of a refused paste.
#include "ScreenshotMain.h"
#include "app/CommandIds.h"
#include "app/ProgramState.h"
#include "codeplug/ChannelTable.h"
#include "codeplug/FrequencyCodec.h"
#include "codeplug/ImageLayout.h"
#include "codeplug/NewImage.h"
#include "codeplug/ProgramDoc.h"
#include "frame/ChildFrame.h"
#include "frame/FrameSettings.h"
#include "frame/MainFrame.h"
#include "view/ChannelListTools.h"
#include "view/MSFlexGrid.h"
#include "view/ProgramView.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

namespace {

// Builds a main frame with one child view over six named channels, then grabs the frame, the
// list's context menu, the Edit menu and a refused-paste message box for the given language.
void renderLanguage(bool chinese, const QString& binDir, const QDir& out)
{
    programState().chinese = chinese;
    // appName is set before the frame is built, because the settings copy it as the company.
    programState().appName = programState().text("Dual-Band Radio", "双段对讲机");
    const QString tag = chinese ? "zh" : "en";

    FrameSettings settings;
    settings.title = programState().text("Dual-Band Radio Programming Software", "双段对讲机编程软件");
    settings.company = programState().appName;
    settings.programDir = binDir + "/";
    CMainFrame frame(settings);
    frame.resize(1100, 700);
    // The frame is the document's parent, so it owns the document.
    auto* doc = new CProgramDoc(&frame);
    doc->image() = makeDefaultImage();
    std::vector<ChannelTexts> rows(layout::ChannelCount);
    for (int i = 0; i < 6; ++i) {
        // Frequencies step by 2500 in formatFrequency's units from 14500000, and the channels are
        // named CH1 to CH6.
        rows[std::size_t(i)] = newChannelTexts(formatFrequency(14500000 + i * 2500), chinese);
        rows[std::size_t(i)].name = QStringLiteral("CH%1").arg(i + 1);
    }
    encodeChannelTable(doc->image(), rows, BandLimits{});
    auto* view = new CProgramView(doc);
    auto* child = new CChildFrame(view);
    frame.addChildFrame(child);
    child->resize(900, 500);
    frame.show();
    QApplication::processEvents();

    // A step to undo, so that the menus name it.
    view->grid()->setCurrentCell(2, 5);
    // The current cell is set before rows 1 to 3 are selected, so that MoveRowDown acts on that
    // selection and leaves an undoable step.
    view->grid()->selectionModel()->select(
        QItemSelection(view->grid()->model()->index(1, 0), view->grid()->model()->index(3, 8)), QItemSelectionModel::ClearAndSelect);
    view->onCommand(Cmd::MoveRowDown);
    QApplication::processEvents();

    QMenu* context = view->listTools()->makeContextMenu(view);
    context->popup(view->grid()->viewport()->mapToGlobal(QPoint(200, 90)));
    QApplication::processEvents();
    frame.grab().save(out.filePath("list_frame_" + tag + ".png"));
    context->grab().save(out.filePath("list_context_menu_" + tag + ".png"));
    context->hide();
    // The menu from makeContextMenu is deleted here once it has been grabbed.
    delete context;

    QMenu* edit = frame.menu(1);
    edit->popup(frame.mapToGlobal(QPoint(60, 20)));
    QApplication::processEvents();
    edit->grab().save(out.filePath("list_menu_edit_" + tag + ".png"));
    edit->hide();

    // The message of a refused paste, grabbed while it is open.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("145.00000\t145.00000\t67.3\tNone\tTOOLONGNAME\tHigh\tWide\tYes\tOff\n"
                                                            "500.00000\t500.00000\tNone\tNone\tX\tHigh\tWide\tYes\tOff\n"));
    // The refusal is a modal box, so onCommand waits in its event loop. The timer fires inside
    // that loop, grabs the box and accepts it, which lets the paste command return.
    QTimer::singleShot(200, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->grab().save(out.filePath("list_paste_refused_" + tag + ".png"));
            box->accept();
        }
    });
    // The clipboard holds two tab-separated rows of nine fields each, pasted from row 10.
    view->grid()->setCurrentCell(10, 1);
    view->onCommand(Cmd::EditPaste);
}

} // namespace

int main(int argc, char** argv)
{
    return screenshotMain(argc, argv, &renderLanguage);
}
