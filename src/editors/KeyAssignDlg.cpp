/*
 * Builds the Key Assignment dialog: the side-key field's radio buttons in a titled group, above
 * the shared OK and Cancel row. Loading and storing are left to CFieldTableDlg.
 */
#include "editors/KeyAssignDlg.h"

#include "app/CommandIds.h"
#include "editors/KeyAssignFields.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

CKeyAssignDlg::CKeyAssignDlg(QWidget* parent)
    : CFieldTableDlg(keyassign::table(), parent)
{
    const QString key = QStringLiteral("sideKey");
    auto* group = new QGroupBox(widgets().text(keyassign::table().field(key).label), this);
    // Every button carries Cmd::KeyAssignment as its help context instead of the field's own id.
    buttons_ = widgets().createRadioButtons(key, group, Cmd::KeyAssignment);
    auto* column = new QVBoxLayout(group);
    for (QRadioButton* button : buttons_)
        column->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addSpacing(4);
    layout->addWidget(createButtons());
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
