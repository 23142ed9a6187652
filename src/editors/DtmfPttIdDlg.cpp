/*
 * Builds the Edit > DTMF dialog from the PTT ID field table, with one form row per field in table
 * order and its control and label made by the base class's widget set. The OK and Cancel row has
 * no default button, and the key handler keeps Enter and Esc from ending the dialog.
 */
#include "editors/DtmfPttIdDlg.h"

#include "editors/DtmfPttIdFields.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

CDtmfPttIdDlg::CDtmfPttIdDlg(QWidget* parent)
    : CFieldTableDlg(dtmfpttid::table(), parent)
{
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft);
    for (const fieldtable::Field& field : dtmfpttid::table().fields) {
        QWidget* control = widgets().create(field.key, this);
        // A common minimum width lines the controls up. SetFixedSize below pins the dialog to its
        // layout's size hint, so it cannot be resized.
        control->setMinimumWidth(140);
        form->addRow(widgets().createLabel(field.key, this), control);
    }

    // No default button: Enter must not press OK.
    QWidget* buttons = createButtons(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CDtmfPttIdDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // Accepting without passing the event on keeps QDialog from rejecting on Esc and from pressing
    // a default button on Enter.
    case Qt::Key_Escape: event->accept(); return;
    default: CFieldTableDlg::keyPressEvent(event);
    }
}
