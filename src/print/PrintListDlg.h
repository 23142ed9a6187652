#pragma once

#include "print/PrintSections.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QPushButton;

// PrintList: which sections of the report to print. Opens with Optional and
// Channel Info checked; a click on a box takes effect at once, OK takes all
// five boxes, Cancel cancels the printing.
class CPrintListDlg : public QDialog {
    Q_OBJECT
public:
    enum ControlId : int {
        DtmfId = 1045,
        MskId = 1246,
        OptionalId = 1247,
        TwoToneId = 1248,
        ChannelInfoId = 1249,
        SelectAllId = 1279,
        ClearAllId = 1280,
    };

    // `channelPages`: pages of the channel section for the current grid.
    explicit CPrintListDlg(int channelPages, QWidget* parent = nullptr);

    // The sections chosen (after OK) and the pages each takes.
    const PrintSelection& selection() const { return selection_; }
    PrintPlan plan() const { return PrintPlan(selection_, channelPages_); }

    QCheckBox* checkBox(PrintSection section) const { return boxes_[static_cast<std::size_t>(section)]; }
    QPushButton* selectAllButton() const { return selectAll_; }
    QPushButton* clearAllButton() const { return clearAll_; }

    void accept() override;

private:
    void setAllBoxes(bool checked);

    std::array<QCheckBox*, PrintSectionCount> boxes_{};
    QPushButton* selectAll_ = nullptr;
    QPushButton* clearAll_ = nullptr;
    PrintSelection selection_;
    int channelPages_ = 0;
};
