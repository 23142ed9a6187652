#include "editors/FieldTableDlg.h"

#include "app/HelpContext.h"
#include "app/ProgramState.h"

#include <QDialogButtonBox>
#include <QPushButton>

CFieldTableDlg::CFieldTableDlg(const fieldtable::Table& table, QWidget* parent)
    : QDialog(parent)
    , widgets_(table, programState().chinese)
{
    setWindowTitle(table.title.in(programState().chinese));
    helpcontext::setId(this, table.templateId);
}

void CFieldTableDlg::load(const RadioImage& image)
{
    loaded_ = fieldtable::load(widgets_.table(), image);
    widgets_.show(loaded_);
}

void CFieldTableDlg::store(RadioImage& image) const
{
    fieldtable::store(widgets_.table(), widgets_.read(loaded_), image);
}

bool CFieldTableDlg::runOn(RadioImage& image)
{
    load(image);
    if (exec() != QDialog::Accepted)
        return false;
    store(image);
    return true;
}

QDialogButtonBox* CFieldTableDlg::createButtons()
{
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return buttons;
}
