// Renders the service dialogs offscreen, in English and Chinese, for a look
// by eye: service_screenshots <output folder>.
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
#include <QTranslator>

namespace {

void shoot(QWidget& dialog, const QString& path)
{
    dialog.show();
    QApplication::processEvents();
    dialog.grab().save(path);
    dialog.hide();
}

void renderLanguage(bool chinese, const QString& binDir, const QDir& out)
{
    programState().chinese = chinese;
    QTranslator translator;
    translator.load(binDir + "/" + (chinese ? "Chinese" : "English") + ".qm");
    QApplication::installTranslator(&translator);
    const QString tag = chinese ? "zh" : "en";
    CProgramDoc document;
    document.initNew(QStringLiteral("Shots"));
    {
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
        dialog.load(makeDefaultImage());
        shoot(dialog, out.filePath("stun_kill_" + tag + ".png"));
    }
    QApplication::removeTranslator(&translator);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    out.mkpath(".");
    // The language bundles are in the program's folder, not beside this tool.
    const QString binDir = QStringLiteral(RADIO_BIN_DIR);
    renderLanguage(false, binDir, out);
    renderLanguage(true, binDir, out);
    return 0;
}
