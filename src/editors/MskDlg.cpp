/*
 * Implements the MSK dialog on a live image. The ID code sits in a line edit and the nine
 * call-list codes in an entry grid, both limited to four hex characters. The constructor fills
 * both from mskcodes::load, and accept writes them back through mskcodes::store before closing;
 * cancelling leaves the image untouched. openOn runs a fresh dialog inside the document's edit
 * step.
 */
#include "editors/MskDlg.h"

#include "app/FeatureCommands.h"
#include "app/HelpContext.h"
#include "app/ProgramState.h"
#include "editors/CodeValidator.h"
#include "editors/EntryGrid.h"
#include "editors/FieldKeyFilter.h"
#include "editors/MskCodes.h"
#include "editors/MskFields.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

CEntryGrid::Setup gridSetup()
{
    const ProgramState& state = programState();
    CEntryGrid::Setup s;
    s.entries = mskcodes::CallListCount;
    s.titles = {state.text("Num", "编号"), state.text("Call List", "呼叫列表")};
    s.widths = {0.8, 1.43};
    s.maxLength = mskcodes::CodeLength;
    // The grid gets its own hex-only validator, matching the one on the ID code edit.
    s.validator = new CodeValidator(fieldkeys::isHexCharacter);
    s.fixedPitch = true;
    return s;
}

} // namespace

CMskDlg::CMskDlg(RadioImage& image, QWidget* parent)
    : QDialog(parent)
    , image_(image)
    , idCode_(new QLineEdit(this))
    , grid_(new CEntryGrid(gridSetup(), this))
{
    setWindowTitle(tr("MSK"));
    helpcontext::setId(this, TemplateId);
    helpcontext::setId(idCode_, IdCodeId);
    helpcontext::setId(grid_, CallListId);
    idCode_->setMaxLength(mskcodes::CodeLength);
    idCode_->setValidator(new CodeValidator(fieldkeys::isHexCharacter, idCode_));
    idCode_->setObjectName(QStringLiteral("idCode"));
    // The dialog filters the edit's events to see it gain focus; see eventFilter.
    idCode_->installEventFilter(this);

    auto* form = new QFormLayout;
    form->addRow(mskfields::table().field(QStringLiteral("idCode")).label.in(programState().chinese), idCode_);
    auto* group = new QGroupBox(tr("Call List"), this);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(grid_);

    auto* buttons = new QDialogButtonBox(this);
    // Neither button is auto-default, so Enter in the edit or the grid does not press OK.
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setAutoDefault(false);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &CMskDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CMskDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(group, 1);
    layout->addWidget(buttons);
    resize(300, 400);

    const mskcodes::Values v = mskcodes::load(image_);
    idCode_->setText(v.idCode);
    // Grid rows 1..9 in column 1, the Call List column, hold callList[0..8].
    for (int n = 1; n <= mskcodes::CallListCount; ++n)
        grid_->setText(n, 1, v.callList[static_cast<std::size_t>(n - 1)]);

    (new FieldKeyFilter(fieldkeys::Rule::Msk, this))->watch(this);
}

bool CMskDlg::eventFilter(QObject* watched, QEvent* event)
{
    // When the ID code edit gains focus, any cell editor open in the grid is closed.
    if (watched == idCode_ && event->type() == QEvent::FocusIn)
        grid_->closeEditor();
    return QDialog::eventFilter(watched, event);
}

void CMskDlg::accept()
{
    // Any open cell editor is closed before the grid's texts are read.
    grid_->closeEditor();
    mskcodes::Values v;
    v.idCode = idCode_->text();
    for (int n = 1; n <= mskcodes::CallListCount; ++n)
        v.callList[static_cast<std::size_t>(n - 1)] = grid_->text(n, 1);
    mskcodes::store(image_, v);
    // The base accept runs after store, so exec returns Accepted only once the image holds the new
    // codes.
    QDialog::accept();
}

void CMskDlg::openOn(QWidget* frame, CProgramDoc& document)
{
    // The lambda reports whether OK was pressed, and editActiveImage receives that together with
    // the undo step's name.
    featurecommands::editActiveImage(&document, [frame](RadioImage& image) {
        CMskDlg dialog(image, frame);
        return dialog.exec() == QDialog::Accepted;
    }, QStringLiteral("MSK")); // the undo step's name, as in the menu
}
