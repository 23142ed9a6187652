/*
 * Builds the PrintList dialog: one check box per report section, checked from
 * PrintSelection::defaults(), plus Select All, Clear All, OK and Cancel. selection_ is updated by
 * box clicks and again in full by accept, and plan() pairs it with the channel page count the
 * constructor keeps.
 */
#include "print/PrintListDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

CPrintListDlg::CPrintListDlg(int channelPages, QWidget* parent)
    : QDialog(parent)
    , channelPages_(channelPages)
{
    setWindowTitle(tr("PrintList"));
    // Row i of this table must belong to PrintSection i: the loop casts i to the section and
    // stores the box at index i, which checkBox() and accept read back.
    const struct {
        int id;
        const char* text;
    } boxes[PrintSectionCount] = {
        {DtmfId, QT_TR_NOOP("DTMF")},
        {MskId, QT_TR_NOOP("MSK")},
        {OptionalId, QT_TR_NOOP("Optional")},
        {TwoToneId, QT_TR_NOOP("2-Tone")},
        {ChannelInfoId, QT_TR_NOOP("Channel Info")},
    };
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(10);
    const PrintSelection checked = PrintSelection::defaults();
    for (int i = 0; i < PrintSectionCount; ++i) {
        const auto section = static_cast<PrintSection>(i);
        // QT_TR_NOOP only marks the texts; tr() here does the translating.
        auto* box = new QCheckBox(tr(boxes[i].text), this);
        // Each control's ControlId value is stored in its controlId property.
        box->setProperty("controlId", boxes[i].id);
        box->setChecked(checked.has(section));
        // A click by the user counts at once; Select All and Clear All only
        // change what is shown until OK.
        connect(box, &QCheckBox::clicked, this, [this, section](bool on) { selection_.set(section, on); });
        grid->addWidget(box, i, 0);
        boxes_[static_cast<std::size_t>(i)] = box;
    }

    selectAll_ = new QPushButton(tr("Select All"), this);
    clearAll_ = new QPushButton(tr("Clear All"), this);
    auto* ok = new QPushButton(tr("OK"), this);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    selectAll_->setProperty("controlId", int(SelectAllId));
    clearAll_->setProperty("controlId", int(ClearAllId));
    ok->setDefault(true);
    // Row 2 of the button column stays empty, leaving a gap between Clear All and OK.
    grid->addWidget(selectAll_, 0, 1);
    grid->addWidget(clearAll_, 1, 1);
    grid->addWidget(ok, 3, 1);
    grid->addWidget(cancel, 4, 1);
    connect(selectAll_, &QPushButton::clicked, this, [this] { setAllBoxes(true); });
    connect(clearAll_, &QPushButton::clicked, this, [this] { setAllBoxes(false); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(220);
}

void CPrintListDlg::setAllBoxes(bool checked)
{
    // setChecked does not emit clicked, so selection_ keeps its value until accept.
    for (QCheckBox* box : boxes_)
        box->setChecked(checked);
}

void CPrintListDlg::accept()
{
    // Every box is read, replacing any earlier click, before the dialog closes as accepted.
    for (int i = 0; i < PrintSectionCount; ++i)
        selection_.set(static_cast<PrintSection>(i), boxes_[static_cast<std::size_t>(i)]->isChecked());
    QDialog::accept();
}
