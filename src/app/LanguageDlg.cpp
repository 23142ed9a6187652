/*
 * A modal dialog with two radio buttons, OK and Cancel. Any choice other than 1 opens with English
 * checked. The caller reads choice() after exec(), and the dialog itself stores nothing. Help ids
 * are set on the dialog and on both buttons, so F1 finds a topic from anywhere in it.
 */
#include "app/LanguageDlg.h"

#include "app/CommandIds.h"
#include "app/HelpContext.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CLanguageDlg::CLanguageDlg(int choice, QWidget* parent)
    : QDialog(parent)
    , english_(new QRadioButton(tr("English"), this))
    , chinese_(new QRadioButton(tr("Chinese"), this))
{
    setWindowTitle(tr("Language"));
    (choice == 1 ? chinese_ : english_)->setChecked(true);

    // Both radio buttons have this dialog as parent, so Qt keeps them mutually exclusive without a
    // button group.
    auto* choices = new QHBoxLayout;
    choices->addStretch();
    choices->addWidget(english_);
    choices->addSpacing(24);
    choices->addWidget(chinese_);
    choices->addStretch();

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addSpacing(12);
    layout->addLayout(choices);
    layout->addSpacing(12);
    layout->addWidget(buttons);

    // Both radio buttons lead to the Language topic; the rest of the dialog
    // to the dialog's own topic.
    helpcontext::setId(this, TemplateId);
    helpcontext::setId(english_, Cmd::Language);
    helpcontext::setId(chinese_, Cmd::Language);
}

int CLanguageDlg::choice() const
{
    // Uses the same encoding as the constructor: 1 when Chinese is checked, otherwise 0.
    return chinese_->isChecked() ? 1 : 0;
}
