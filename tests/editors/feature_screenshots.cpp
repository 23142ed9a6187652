// Renders the feature dialogs offscreen, in English and Chinese, for a look
// by eye: feature_screenshots <output folder>.
#include "app/ProgramState.h"
#include "codeplug/NewImage.h"
#include "editors/DtmfPttIdDlg.h"
#include "editors/KeyAssignDlg.h"
#include "editors/OptionalFeaturesDlg.h"

#include <QApplication>
#include <QDir>
#include <QTranslator>

namespace {

void shoot(CFieldTableDlg& dialog, const QString& path)
{
    dialog.load(makeDefaultImage());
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
    {
        COptionalFeaturesDlg dialog;
        shoot(dialog, out.filePath("optional_features_" + tag + ".png"));
    }
    {
        CDtmfPttIdDlg dialog;
        shoot(dialog, out.filePath("dtmf_ptt_id_" + tag + ".png"));
    }
    {
        CKeyAssignDlg dialog;
        shoot(dialog, out.filePath("key_assign_" + tag + ".png"));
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
    const QString binDir = QStringLiteral(RADIO_BIN_DIR);
    renderLanguage(false, binDir, out);
    renderLanguage(true, binDir, out);
    return 0;
}
