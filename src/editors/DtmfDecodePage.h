#pragma once

#include "editors/SheetPage.h"

#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// DTMF tab dialog, Decode page: own ID code, group code and remote stun.
// The two list fields show a stored value that no item stands for as it is
// (e.g. "0x0E") with no item selected, and store it back unchanged until
// the user picks an item.
class CDtmfDecodePage : public CSheetPage {
    Q_OBJECT
public:
    enum : int {
        TemplateId = 144,
        IdCodeId = 1080,
        GroupCodeId = 1081,
        StunCodeId = 1082,
        StunTypeId = 1083,
        StunActivationId = 1103,
        StunCodeLabelId = 1107,
        StunTypeLabelId = 1108,
        StunGroupId = 1111,
    };

    explicit CDtmfDecodePage(RadioImage& image, QWidget* parent = nullptr);

    void load() override;
    void store() override;

    QLineEdit* idCode() const { return idCode_; }
    QComboBox* groupCode() const { return groupCode_; }
    QCheckBox* stunActivation() const { return stunActivation_; }
    QLineEdit* stunCode() const { return stunCode_; }
    QComboBox* stunType() const { return stunType_; }

private:
    void enableStunControls(bool on);

    QLineEdit* idCode_;
    QComboBox* groupCode_;
    QCheckBox* stunActivation_;
    QLabel* stunCodeLabel_;
    QLineEdit* stunCode_;
    QLabel* stunTypeLabel_;
    QComboBox* stunType_;
    std::uint8_t groupByte_ = 0xFF;
};
