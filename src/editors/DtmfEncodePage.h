/*
 * Declares the DTMF Encode sheet page, whose load and store move the four timing fields and the
 * side tone between its widgets and the radio image. The accessors hand out the widgets, which the
 * page's constructor creates with the page as parent.
 */
#pragma once

#include "editors/SheetPage.h"

class CRuleSpinBox;
class QCheckBox;

// DTMF tab dialog, Encode page: transmit speed, digit timing, side tone.
class CDtmfEncodePage : public CSheetPage {
    Q_OBJECT
public:
    // These are the template and control ids the encode field table also uses (143, 1084..1088).
    // The page sets them as help ids, and the spin fields also take them as object names.
    enum : int {
        TemplateId = 143,
        SpeedId = 1084,
        FirstDelayId = 1085,
        FirstTimeId = 1086,
        StarHashTimeId = 1087,
        SideToneId = 1088,
    };

    explicit CDtmfEncodePage(RadioImage& image, QWidget* parent = nullptr);

    void load() override;
    void store() override;

    CRuleSpinBox* speed() const { return speed_; }
    CRuleSpinBox* firstDigitDelay() const { return firstDelay_; }
    CRuleSpinBox* firstDigitTime() const { return firstTime_; }
    CRuleSpinBox* starHashDigitTime() const { return starHashTime_; }
    QCheckBox* sideTone() const { return sideTone_; }

private:
    CRuleSpinBox* speed_;
    CRuleSpinBox* firstDelay_;
    CRuleSpinBox* firstTime_;
    CRuleSpinBox* starHashTime_;
    QCheckBox* sideTone_;
};
