#include "editors/StunKillDlg.h"

#include "app/ProgramState.h"
#include "codeplug/ProgramDoc.h"
#include "editors/StunKillFields.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

bool isEnterOrEscape(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape;
}

} // namespace

CStunKillDlg::CStunKillDlg(CProgramDoc* document, QWidget* parent)
    : QDialog(parent)
    , document_(document)
    , type_(new QComboBox(this))
    , stunCode_(makeCodeEdit(StunCodeId))
    , reviveCode_(makeCodeEdit(ReviveCodeId))
{
    setWindowTitle(tr("DTMF"));
    const bool chinese = programState().chinese;
    type_->addItem(stunkill::typeText(stunkill::StunType::Kill, chinese));
    type_->addItem(stunkill::typeText(stunkill::StunType::Stun, chinese));
    type_->setProperty("controlId", int(TypeListId));
    type_->installEventFilter(this);

    auto* form = new QFormLayout;
    form->addRow(tr("Stun Type"), type_);
    form->addRow(tr("Stun/Kill Code"), stunCode_);
    form->addRow(tr("Remove Stun/Kill code"), reviveCode_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    for (QPushButton* button : {ok, cancel}) {
        button->setAutoDefault(false);
        button->installEventFilter(this);
    }
    connect(ok, &QPushButton::clicked, this, &CStunKillDlg::onOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    const stunkill::Fields fields = stunkill::load(document_->image());
    type_->setCurrentIndex(static_cast<int>(fields.type));
    stunCode_->setText(fields.stunCode);
    reviveCode_->setText(fields.reviveCode);
}

QLineEdit* CStunKillDlg::makeCodeEdit(int id)
{
    auto* edit = new QLineEdit(this);
    edit->setMaxLength(stunkill::CodeLength);
    edit->setProperty("controlId", id);
    edit->installEventFilter(this);
    // Pasted or typed text: upper case, DTMF characters only.
    connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const QString filtered = stunkill::filteredCode(text);
        if (filtered != text) {
            const int cursor = edit->cursorPosition();
            edit->setText(filtered);
            edit->setCursorPosition(std::min<int>(cursor, filtered.size()));
        }
    });
    return edit;
}

bool CStunKillDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isEnterOrEscape(key))
            return true;
        const bool codeEdit = watched == stunCode_ || watched == reviveCode_;
        const QString text = key->text();
        if (codeEdit && text.size() == 1 && text[0].isPrint() && !stunkill::isDtmfCharacter(text[0]))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CStunKillDlg::keyPressEvent(QKeyEvent* event)
{
    if (isEnterOrEscape(event))
        return;
    QDialog::keyPressEvent(event);
}

void CStunKillDlg::onOk()
{
    stunkill::Fields fields;
    fields.type = type_->currentIndex() == 0 ? stunkill::StunType::Kill : stunkill::StunType::Stun;
    fields.stunCode = stunCode_->text();
    fields.reviveCode = reviveCode_->text();
    RadioImage& image = document_->image();
    stunkill::store(fields, image);
    document_->setModified(true);
    accept();
}
