/*
 * Shows a masked password entry whose OK button checks the text with servicepassword::matches,
 * then accepts or rejects the dialog. ask() builds the dialog and runs it through the process-wide
 * runner when one is set, otherwise with exec(), so a test can drive the dialog without showing
 * it.
 */
#include "app/PasswordDlg.h"

#include "app/HelpContext.h"
#include "app/ServicePassword.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The runner is a function-local static, so setRunner and ask share one value for the whole
// process; while it is empty, ask() uses exec().
CPasswordDlg::Runner& runner()
{
    static CPasswordDlg::Runner current;
    return current;
}

} // namespace

CPasswordDlg::CPasswordDlg(QWidget* parent)
    : QDialog(parent)
    , edit_(new QLineEdit(this))
{
    setWindowTitle(tr("Password"));
    edit_->setEchoMode(QLineEdit::Password);
    // The length limit on typing comes from the password module, so the entry can never be longer
    // than what the check expects.
    edit_->setMaxLength(servicepassword::MaxEntryLength);
    helpcontext::setId(edit_, PasswordEditId);
    edit_->setMinimumWidth(edit_->fontMetrics().averageCharWidth() * 20);

    auto* form = new QFormLayout;
    auto* label = new QLabel(tr("Password"), this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(edit_);
    form->addRow(label, edit_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    // OK is connected to onOk and not to the button box's accepted signal, so the dialog is
    // accepted only after the password check.
    connect(ok, &QPushButton::clicked, this, &CPasswordDlg::onOk);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    // The size is fixed to the layout's size hint, so the dialog cannot be resized.
    setFixedSize(sizeHint());
}

void CPasswordDlg::onOk()
{
    if (servicepassword::matches(edit_->text()))
        accept();
    else
        reject();
}

bool CPasswordDlg::ask(QWidget* parent)
{
    CPasswordDlg dialog(parent);
    // Any result other than Accepted, including a runner's own value, counts as Cancel or a wrong
    // password.
    const int result = runner() ? runner()(dialog) : dialog.exec();
    return result == QDialog::Accepted;
}

void CPasswordDlg::setRunner(Runner runner_)
{
    runner() = std::move(runner_);
}
