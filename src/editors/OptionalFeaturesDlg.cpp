/*
 * Builds the Optional Features dialog from the shared field table. The widgets() factory inherited
 * from CFieldTableDlg makes each visible control and its label, and they are placed in three
 * label/control column pairs, then the button row, then a hidden line holding three more fields.
 * openOn reuses the dialog that is a direct child of the frame, creating it only on first use. It
 * then hands that dialog's runOn and window title to featurecommands::editActiveImage, so one
 * instance serves every edit of the active image.
 */
#include "editors/OptionalFeaturesDlg.h"

#include "app/FeatureCommands.h"
#include "editors/OptionalFeaturesFields.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The visible fields in three columns, in tab order.
const char* const Columns[3][7] = {
    {"backLight", "backLightColor", "powerOnStyle", "keyLock", "priorityChannel", "voxGainLevel", "displayMode"},
    {"batterySaver", "beep", "tail", "scanMode", "squelchLevel", "step", "tot"},
    {"totPreAlert", "password", "stopwatch", "shortPressOrangeKey", "strSet", "allowReset", nullptr},
};

} // namespace

COptionalFeaturesDlg::COptionalFeaturesDlg(QWidget* parent)
    : CFieldTableDlg(optionalfeatures::table(), parent)
    , hiddenLine_(new QWidget(this))
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    // Each column takes three grid columns: labels at column*3, controls at column*3+1, and a
    // 16-pixel gap at column*3+2 after the first two only. For example, column 2 puts its labels
    // in grid column 6 and its controls in 7.
    for (int column = 0; column < 3; ++column) {
        // The third column has six names and ends with nullptr, so the null check ends that column
        // after row 5.
        for (int row = 0; row < 7 && Columns[column][row]; ++row) {
            const QString key = QString::fromLatin1(Columns[column][row]);
            QWidget* control = widgets().create(key, this);
            control->setMinimumWidth(120);
            grid->addWidget(widgets().createLabel(key, this), row, column * 3);
            grid->addWidget(control, row, column * 3 + 1);
        }
        if (column < 2)
            grid->setColumnMinimumWidth(column * 3 + 2, 16);
    }

    // These controls come from the same widgets() factory as the visible ones; only their
    // container is hidden.
    auto* line = new QHBoxLayout(hiddenLine_);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(widgets().createLabel(QStringLiteral("mskType"), hiddenLine_));
    line->addWidget(widgets().create(QStringLiteral("mskType"), hiddenLine_));
    line->addWidget(widgets().create(QStringLiteral("keypadLock"), hiddenLine_));
    line->addWidget(widgets().create(QStringLiteral("repeaterMskInvert"), hiddenLine_));
    hiddenLine_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addWidget(createButtons());
    layout->addWidget(hiddenLine_);
    // SetFixedSize sizes the dialog to what its layout asks for, so the hidden line takes no room.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void COptionalFeaturesDlg::openOn(QWidget* frame, CProgramDoc& document)
{
    // FindDirectChildrenOnly limits the search to the frame's own children, so a dialog of this
    // class nested deeper is not reused.
    auto* dialog = frame->findChild<COptionalFeaturesDlg*>(QString(), Qt::FindDirectChildrenOnly);
    if (!dialog)
        dialog = new COptionalFeaturesDlg(frame);
    featurecommands::editActiveImage(&document, [dialog](RadioImage& image) { return dialog->runOn(image); },
                                     dialog->windowTitle());
}
