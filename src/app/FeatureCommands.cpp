/*
 * Maps feature command ids to the functions that open their dialogs. run() looks the id up and
 * reports whether it is registered, even when there is no document to open a dialog on.
 * editActiveImage is the shared edit path: commit the views, let the dialog change a copy, and
 * record a named step only when the dialog accepts and the copy differs.
 */
#include "app/FeatureCommands.h"

#include "app/CommandIds.h"
#include "app/ProgramState.h"
#include "app/ServiceCommands.h"
#include "codeplug/ProgramDoc.h"
#include "editors/DtmfSheetDlg.h"
#include "editors/MskDlg.h"
#include "editors/DtmfPttIdDlg.h"
#include "editors/KeyAssignDlg.h"
#include "editors/OptionalFeaturesDlg.h"
#include "editors/TwoToneSheetDlg.h"

#include <QHash>

namespace featurecommands {
namespace {

// Builds the dialog afresh for every run (dialogs with runOn(RadioImage&)).
template <class Dialog>
void runFresh(QWidget* frame, CProgramDoc& document)
{
    // A fresh dialog per run, so no state carries over between runs; its title becomes the step
    // name.
    Dialog dialog(frame);
    editActiveImage(&document, [&dialog](RadioImage& image) { return dialog.runOn(image); }, dialog.windowTitle());
}

// The table is built once, on the first call, and shared by isRegistered and run.
const QHash<int, Opener>& openers()
{
    // One line per dialog: command id -> opener.
    static const QHash<int, Opener> table{
        {Cmd::OptionalFeatures, &COptionalFeaturesDlg::openOn},
        {Cmd::Msk, &CMskDlg::openOn},
        {Cmd::TwoTone, &CTwoToneSheetDlg::openOn},
        {Cmd::Dtmf, &runFresh<CDtmfPttIdDlg>},
        {Cmd::KeyAssignment, &runFresh<CKeyAssignDlg>},
        {Cmd::Stun, &servicecommands::openStunKill},
        {Cmd::ParamAdjust, &servicecommands::openParamAdjust},
        {Cmd::SqlTuning, &servicecommands::openSqlTuning},
        {Cmd::SoftwareInfo, &servicecommands::openSoftwareInfo},
    };
    return table;
}

} // namespace

bool isRegistered(int commandId)
{
    return openers().contains(commandId);
}

bool run(int commandId, QWidget* frame, CProgramDoc* document)
{
    // value() returns a null Opener for an unknown id, so the id is reported as not handled.
    const Opener opener = openers().value(commandId);
    if (!opener)
        return false;
    if (document)
        opener(frame, *document);
    return true;
}

void openDtmfSheet(QWidget* frame, CProgramDoc* document)
{
    if (document)
        CDtmfSheetDlg::openOn(frame, *document);
}

bool editActiveImage(CProgramDoc* document, const std::function<bool(RadioImage&)>& edit, const QString& stepName)
{
    if (!document)
        return false;
    // Views are committed before the copy is taken, so the copy starts from the image as it stands
    // after that step.
    document->commitViews();
    RadioImage copy = document->image();
    // A cancelled dialog or an unchanged copy returns false and records no step.
    if (!edit(copy) || copy == document->image())
        return false;
    // With no step name given, a default text is chosen through programState from an English and a
    // Chinese wording.
    const QString name = stepName.isEmpty() ? programState().text("Edit settings", "编辑设置") : stepName;
    return document->editImage(name, copy);
}

} // namespace featurecommands
