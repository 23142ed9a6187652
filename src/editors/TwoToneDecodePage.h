#pragma once

#include "editors/SheetPage.h"

class CRuleSpinBox;

// 2-Tone dialog, one decode entry (n = 1 .. 8): tones A and B and the four
// times.
class CTwoToneDecodePage : public CSheetPage {
    Q_OBJECT
public:
    enum : int {
        FirstTemplateId = 147, // entry n: 146 + n
        AToneId = 1037,
        BToneId = 1038,
        FirstDelayId = 1039,
        SecondDelayId = 1040,
        IntervalId = 1041,
        LongToneDelayId = 1042,
    };

    CTwoToneDecodePage(RadioImage& image, int entry, QWidget* parent = nullptr);

    int entry() const { return entry_; }
    void load() override;
    void store() override;

    CRuleSpinBox* aTone() const { return aTone_; }
    CRuleSpinBox* bTone() const { return bTone_; }
    CRuleSpinBox* firstDelay() const { return firstDelay_; }
    CRuleSpinBox* secondDelay() const { return secondDelay_; }
    CRuleSpinBox* interval() const { return interval_; }
    CRuleSpinBox* longToneDelay() const { return longToneDelay_; }

private:
    int entry_;
    CRuleSpinBox* aTone_;
    CRuleSpinBox* bTone_;
    CRuleSpinBox* firstDelay_;
    CRuleSpinBox* secondDelay_;
    CRuleSpinBox* interval_;
    CRuleSpinBox* longToneDelay_;
};

class CSheetTabs;

// 2-Tone dialog, Decode side: the eight decode entries on tabs "2-Tone1" ..
// "2-Tone8". As a page of the outer dialog it loads and stores the entry on
// show.
class CTwoToneDecodeTabs : public CSheetPage {
    Q_OBJECT
public:
    enum : int { TemplateId = 157 };

    explicit CTwoToneDecodeTabs(RadioImage& image, QWidget* parent = nullptr);

    void load() override;
    void store() override;

    CSheetTabs* tabs() const { return tabs_; }
    CTwoToneDecodePage* entryPage(int n) const;

private:
    CSheetTabs* tabs_;
};
