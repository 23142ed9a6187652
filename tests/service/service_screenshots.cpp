// Renders the service dialogs offscreen, in English and Chinese, for a look
// by eye: service_screenshots <output folder>.
#include "ScreenshotMain.h"
#include "app/PasswordDlg.h"
#include "app/ProgramState.h"
#include "codeplug/NewImage.h"
#include "codeplug/ProgramDoc.h"
#include "editors/StunKillDlg.h"
#include "service/ParamAdjustDlg.h"
#include "service/SoftwareInfoDlg.h"
#include "service/SqlTuningDlg.h"

#include <QApplication>
#include <QDir>

namespace {

// Processing events lets the dialog lay out and paint before it is grabbed.
void shoot(QWidget& dialog, const QString& path)
{
    dialog.show();
    QApplication::processEvents();
    dialog.grab().save(path);
    dialog.hide();
}

void renderLanguage(bool chinese, const QString& binDir, const QDir& out)
{
    // The language flag is set before any dialog is built, so each dialog takes its texts from it.
    programState().chinese = chinese;
    const QString tag = chinese ? "zh" : "en";
    CProgramDoc document;
    document.initNew(QStringLiteral("Shots"));
    {
        // Each dialog lives in its own scope and is destroyed before the next one is shot.
        CPasswordDlg dialog;
        shoot(dialog, out.filePath("password_" + tag + ".png"));
    }
    {
        CParamAdjustDlg dialog(&document);
        shoot(dialog, out.filePath("param_adjust_" + tag + ".png"));
    }
    {
        CSqlTuningDlg dialog(&document);
        shoot(dialog, out.filePath("sql_tuning_" + tag + ".png"));
    }
    {
        CSoftwareInfoDlg dialog(&document);
        shoot(dialog, out.filePath("software_info_" + tag + ".png"));
    }
    {
        CStunKillDlg dialog;
        // This dialog is filled from a default image instead of the document.
        dialog.load(makeDefaultImage());
        shoot(dialog, out.filePath("stun_kill_" + tag + ".png"));
    }
}

} // namespace

int main(int argc, char** argv)
{
    return screenshotMain(argc, argv, &renderLanguage);
}
