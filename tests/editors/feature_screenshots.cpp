// Renders the feature dialogs offscreen, in English and Chinese, for a look
// by eye: feature_screenshots <output folder>.
#include "ScreenshotMain.h"
#include "app/ProgramState.h"
#include "codeplug/NewImage.h"
#include "editors/DtmfPttIdDlg.h"
#include "editors/KeyAssignDlg.h"
#include "editors/OptionalFeaturesDlg.h"

#include <QApplication>
#include <QDir>

namespace {

void shoot(CFieldTableDlg& dialog, const QString& path)
{
    // A default image gives every field a value. processEvents lets the dialog lay out and paint
    // before it is grabbed, and hiding clears the way for the next dialog.
    dialog.load(makeDefaultImage());
    dialog.show();
    QApplication::processEvents();
    dialog.grab().save(path);
    dialog.hide();
}

void renderLanguage(bool chinese, const QString& binDir, const QDir& out)
{
    // The language flag is set before the dialogs are built, so their texts come out in that
    // language.
    programState().chinese = chinese;
    const QString tag = chinese ? "zh" : "en";
    {
        // Each dialog lives in its own block, so it is destroyed before the next one is built.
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
}

} // namespace

int main(int argc, char** argv)
{
    return screenshotMain(argc, argv, &renderLanguage);
}
