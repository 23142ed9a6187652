/*
 * Wires File > Open Backup and File > Compare With to the main frame and runs them. The backup
 * list opens a backup as an untitled copy or compares it with the active document. Comparing loads
 * a .dat file into a RadioImage, stores the views into the active document and shows the differing
 * lines in a modeless dialog. Both dialogs delete themselves when closed.
 */
#include "app/SafetyCommands.h"

#include "app/BackupListDlg.h"
#include "app/CompareDlg.h"
#include "app/ProgramApp.h"
#include "app/ProgramState.h"
#include "codeplug/DatFile.h"
#include "editors/ImageDiff.h"
#include "codeplug/ProgramDoc.h"
#include "frame/MainFrame.h"

#include <QFileInfo>

namespace safetycommands {
namespace {

QString documentName(const CProgramDoc& document)
{
    // A document without a file, or whose path gives no file name, is named by its title.
    const QString name = document.hasFile() ? QFileInfo(document.filePath()).fileName() : QString();
    return name.isEmpty() ? document.title() : name;
}

void onCompareWith(CProgramApp& app)
{
    if (!app.activeDocument())
        return;
    // The chooser starts in the backup folder; an empty path means the user cancelled.
    const QString path = app.prompts().openFileName(app.mainFrame(), ImageBackups::ofProgram().folder());
    if (!path.isEmpty())
        compareWithFile(app, path);
}

} // namespace

void install(CProgramApp& app, CMainFrame& frame)
{
    // The handlers capture the application by reference, so it must outlive the frame's handlers.
    frame.setCommandHandler(Cmd::FileOpenBackup, [&app] { showBackupList(app); });
    frame.setCommandHandler(Cmd::FileCompare, [&app] { onCompareWith(app); });
}

void showBackupList(CProgramApp& app)
{
    const ImageBackups backups = ImageBackups::ofProgram();
    auto* dialog = new CBackupListDlg(backups.folder(), CBackupListDlg::rowsOf(backups), app.activeDocument() != nullptr, app.mainFrame());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog is the connection's context, so the connection ends when the dialog is deleted;
    // when the copy cannot be opened the list stays open.
    QObject::connect(dialog, &CBackupListDlg::openRequested, dialog, [&app, dialog](const QString& path) {
        if (app.openUntitledCopy(path))
            dialog->close();
    });
    QObject::connect(dialog, &CBackupListDlg::compareRequested, dialog, [&app](const QString& path) { compareWithFile(app, path); });
    dialog->show();
}

bool compareWithFile(CProgramApp& app, const QString& path)
{
    CProgramDoc* document = app.activeDocument();
    if (!document)
        return false;
    RadioImage other;
    const DatFile::Result loaded = DatFile::load(path, &other);
    if (!loaded.ok) {
        app.prompts().message(app.mainFrame(), QMessageBox::Warning, programState().applicationName, loaded.error, QMessageBox::Ok);
        return false;
    }
    // The grid is the working copy of the channels: compare what it shows.
    document->storeViews();
    // The loaded file is passed first and the document second, in the same order as the two names
    // given to the dialog.
    const QStringList lines = imagediff::lines(other, document->image(), programState().chinese);
    auto* dialog = new CCompareDlg(QFileInfo(path).fileName(), documentName(*document), lines, app.mainFrame());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return true;
}

} // namespace safetycommands
