#pragma once

#include "service/ParamAdjustForm.h"

#include <QDialog>
#include <array>
#include <memory>

class CProgramDoc;
class QCheckBox;
class QComboBox;
class QPushButton;
class ServiceGrid;

// Param Adjust: the radio's adjustment values of the active document's
// image, shown when the dialog opens and after a Read from the radio; OK and
// Write store them back. The dialog keeps no copy of the values.
class CParamAdjustDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int TemplateId = 139;
    enum ControlId : int { GridId = 1002, EditorId = 1014, WnDifferenceId = 1154, ReadId = 1140, WriteId = 1141 };

    explicit CParamAdjustDlg(CProgramDoc* document, QWidget* parent = nullptr);
    ~CParamAdjustDlg() override;

    // Image -> controls, controls -> image (with the range repair).
    void showImageValues();
    void storeImageValues();
    paramadjust::Form form() const;

    ServiceGrid* grid() const { return grid_.get(); }
    QComboBox* combo(paramadjust::Combo which) const { return combos_[which]; }
    QComboBox* wnDifference() const { return wnDifference_; }
    QCheckBox* detectBox(int index) const { return detect_[static_cast<std::size_t>(index)]; }
    QPushButton* readButton() const { return read_; }
    QPushButton* writeButton() const { return write_; }

    void onRead();
    void onWrite();

private:
    void buildGrid();
    QWidget* buildValueBoxes();
    void setForm(const paramadjust::Form& form);
    void onOk();

    CProgramDoc* document_;
    std::unique_ptr<ServiceGrid> grid_;
    std::array<QComboBox*, paramadjust::ComboCount> combos_{};
    std::array<QCheckBox*, 4> detect_{};
    QComboBox* wnDifference_ = nullptr;
    QPushButton* read_ = nullptr;
    QPushButton* write_ = nullptr;
};
