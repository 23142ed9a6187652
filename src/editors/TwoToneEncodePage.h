/*
 * Declares the Encode page of the 2-Tone dialog, a CSheetPage that holds five rule spin fields for
 * the delays, tone interval and Tx rise delay, a short-beep check box and an entry grid for the
 * tone pairs. The load() and store() overrides move values between these widgets and the
 * RadioImage given at construction. The enum gives the template id and one id per control, and the
 * accessors hand out the widgets themselves.
 */
#pragma once

#include "editors/SheetPage.h"

class CEntryGrid;
class CRuleSpinBox;
class QCheckBox;

// 2-Tone dialog, Encode page: delays, tone interval, Tx rise delay, short
// beep and the list of 32 tone pairs.
class CTwoToneEncodePage : public CSheetPage {
    Q_OBJECT
public:
    enum : int {
        TemplateId = 156,
        FirstDelayId = 1250,
        SecondDelayId = 1251,
        LongToneDelayId = 1252,
        ToneIntervalId = 1253,
        TxRiseDelayId = 1054,
        ToneListId = 1060,
        ShortBeepId = 1061,
    };

    explicit CTwoToneEncodePage(RadioImage& image, QWidget* parent = nullptr);

    void load() override;
    void store() override;

    CRuleSpinBox* firstDelay() const { return firstDelay_; }
    CRuleSpinBox* secondDelay() const { return secondDelay_; }
    CRuleSpinBox* longToneDelay() const { return longToneDelay_; }
    CRuleSpinBox* toneInterval() const { return toneInterval_; }
    CRuleSpinBox* txRiseDelay() const { return txRiseDelay_; }
    QCheckBox* shortBeep() const { return shortBeep_; }
    CEntryGrid* toneList() const { return toneList_; }

private:
    CRuleSpinBox* firstDelay_;
    CRuleSpinBox* secondDelay_;
    CRuleSpinBox* longToneDelay_;
    CRuleSpinBox* toneInterval_;
    CRuleSpinBox* txRiseDelay_;
    QCheckBox* shortBeep_;
    CEntryGrid* toneList_;
};
