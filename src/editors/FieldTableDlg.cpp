/*
 * Base dialog over one field table. Its widget set builds the controls in the program's language,
 * load shows the values read from the image and store writes the widgets' values back. The values
 * from the last load are kept and passed to the widget set's read, so load must come before store.
 * runOn joins these around exec and stores only when the dialog is accepted. createButtons makes a
 * centred OK/Cancel row for subclasses.
 */
#include "editors/FieldTableDlg.h"

#include "app/HelpContext.h"
#include "app/ProgramState.h"

#include <QHBoxLayout>
#include <QPushButton>

CFieldTableDlg::CFieldTableDlg(const fieldtable::Table& table, QWidget* parent)
    : QDialog(parent)
    , widgets_(table, programState().chinese)
{
    // The language is read once here, so the title, like the widget set, does not follow a later
    // language change.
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
    // A rejected or closed dialog returns false and leaves the image as it was.
    if (exec() != QDialog::Accepted)
        return false;
    store(image);
    return true;
}

QWidget* CFieldTableDlg::createButtons(bool withDefault)
{
    auto* row = new QWidget(this);
    ok_ = new QPushButton(tr("OK"), row);
    cancel_ = new QPushButton(tr("Cancel"), row);
    for (QPushButton* button : {ok_, cancel_}) {
        // With false, neither button is default nor auto-default, so Enter presses neither of
        // them.
        button->setAutoDefault(withDefault);
        button->setMinimumWidth(80);
    }
    ok_->setDefault(withDefault);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(ok_);
    layout->addSpacing(12);
    layout->addWidget(cancel_);
    // Stretch on both sides centres the two buttons, with 12 px between them.
    layout->addStretch();
    return row;
}
