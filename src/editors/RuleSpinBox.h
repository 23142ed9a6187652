#pragma once

#include <QAbstractSpinBox>
#include <functional>

// A number field with spin arrows whose rules come from outside: leaving
// the field rewrites its text through `leave`, each arrow click through
// `spin` (delta +1 up, -1 down). The box itself never counts.
class CRuleSpinBox : public QAbstractSpinBox {
    Q_OBJECT
public:
    using LeaveRule = std::function<QString(const QString& text)>;
    using SpinRule = std::function<QString(const QString& text, int delta)>;

    CRuleSpinBox(LeaveRule leave, SpinRule spin, int maxLength, QWidget* parent = nullptr);

    QString value() const { return text(); }
    // Shows a text as it is (a loaded value, shown without range checks,
    // whole even when longer than the user may type).
    void setValue(const QString& text);
    // Applies the leave rule now (the page does so before storing).
    void normalize();
    // True once the user typed or stepped since the last setValue().
    bool isEdited() const { return edited_; }

    void stepBy(int steps) override;
    void fixup(QString& input) const override;

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    QValidator::State validate(QString& input, int& pos) const override;

private:
    LeaveRule leave_;
    SpinRule spin_;
    int typingLimit_;
    bool edited_ = false;
};
