/*
 * Builds the Stun/Kill dialog from the stunkill field table as a three-row form, and makes Enter,
 * Return and Escape do nothing anywhere in it. The dialog installs itself as event filter on each
 * control and each button, so these keys are swallowed before those widgets act on them. Its own
 * keyPressEvent drops the same keys when they reach the dialog.
 */
#include "editors/StunKillDlg.h"

#include "editors/StunKillFields.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

bool isEnterOrEscape(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape;
}

} // namespace

CStunKillDlg::CStunKillDlg(QWidget* parent)
    : CFieldTableDlg(stunkill::table(), parent)
{
    setWindowTitle(tr("DTMF"));
    auto* form = new QFormLayout;
    for (const char* key : {"stunType", "stunCode", "reviveCode"}) {
        const QString name = QString::fromLatin1(key);
        QWidget* control = widgets().create(name, this);
        control->setMinimumWidth(140);
        // The filter sees key presses before the control does.
        control->installEventFilter(this);
        form->addRow(widgets().createLabel(name, this), control);
    }
    // No default button: Enter must not press OK.
    QWidget* buttons = createButtons(false);
    // The buttons are filtered too, so a focused button ignores Enter and Escape as well.
    for (QPushButton* button : buttons->findChildren<QPushButton*>())
        button->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool CStunKillDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes the key press, so the watched widget never receives it; every other
    // event goes to the base class filter.
    if (event->type() == QEvent::KeyPress && isEnterOrEscape(static_cast<QKeyEvent*>(event)))
        return true;
    return CFieldTableDlg::eventFilter(watched, event);
}

void CStunKillDlg::keyPressEvent(QKeyEvent* event)
{
    // Returning without calling the base class keeps these keys from any handling CFieldTableDlg
    // or its bases give them.
    if (isEnterOrEscape(event))
        return;
    CFieldTableDlg::keyPressEvent(event);
}
