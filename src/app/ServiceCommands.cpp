/*
 * Opens each service dialog modally on the given document. Param Adjust and Stun/Kill first ask
 * for the service password and return without a word when it is refused.
 */
#include "app/ServiceCommands.h"

#include "app/ProgramState.h"

#include "app/FeatureCommands.h"
#include "app/PasswordDlg.h"
#include "editors/StunKillDlg.h"
#include "service/ParamAdjustDlg.h"
#include "service/SoftwareInfoDlg.h"
#include "service/SqlTuningDlg.h"

namespace servicecommands {

void openParamAdjust(QWidget* frame, CProgramDoc& document)
{
    if (!CPasswordDlg::ask(frame))
        return;
    CParamAdjustDlg dialog(&document, frame);
    dialog.exec();
}

void openStunKill(QWidget* frame, CProgramDoc& document)
{
    if (!CPasswordDlg::ask(frame))
        return;
    CStunKillDlg dialog(frame);
    // The edit runs through featurecommands::editActiveImage with the dialog's runOn as the edit
    // and the localized name Stun; the dialog is a local, so it lives until that call returns.
    featurecommands::editActiveImage(&document, [&dialog](RadioImage& image) { return dialog.runOn(image); },
                                     programState().text("Stun", "遥毙"));
}

void openSqlTuning(QWidget* frame, CProgramDoc& document)
{
    CSqlTuningDlg dialog(&document, frame);
    dialog.exec();
}

void openSoftwareInfo(QWidget* frame, CProgramDoc& document)
{
    CSoftwareInfoDlg dialog(&document, frame);
    dialog.exec();
}

} // namespace servicecommands
