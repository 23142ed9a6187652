#include "editors/RuleSpinBox.h"

#include <QLineEdit>

#include <algorithm>
#include <cstdlib>

CRuleSpinBox::CRuleSpinBox(LeaveRule leave, SpinRule spin, int maxLength, QWidget* parent)
    : QAbstractSpinBox(parent)
    , leave_(std::move(leave))
    , spin_(std::move(spin))
    , typingLimit_(maxLength)
{
    lineEdit()->setMaxLength(maxLength);
    // Wide enough for the longest value, not for the whole page.
    setMaximumWidth(fontMetrics().horizontalAdvance(QString(10, u'0')) + 40);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(false);
    connect(this, &QAbstractSpinBox::editingFinished, this, &CRuleSpinBox::normalize);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        edited_ = true;
        // Once the user changes the text, the typing limit holds again.
        lineEdit()->setMaxLength(std::max(typingLimit_, static_cast<int>(text.size())));
    });
}

void CRuleSpinBox::setValue(const QString& text)
{
    lineEdit()->setMaxLength(std::max(typingLimit_, static_cast<int>(text.size())));
    lineEdit()->setText(text);
    edited_ = false;
}

void CRuleSpinBox::normalize()
{
    const QString text = leave_(lineEdit()->text());
    if (text != lineEdit()->text())
        lineEdit()->setText(text);
}

void CRuleSpinBox::stepBy(int steps)
{
    const int delta = steps > 0 ? 1 : -1;
    for (int i = 0; i < std::abs(steps); ++i)
        lineEdit()->setText(spin_(lineEdit()->text(), delta));
    edited_ = true;
    lineEdit()->selectAll();
}

void CRuleSpinBox::fixup(QString& input) const
{
    input = leave_(input);
}

QValidator::State CRuleSpinBox::validate(QString&, int&) const
{
    // Any text may stand while typing; the key filter decides what can be
    // typed and leaving the field brings it into range.
    return QValidator::Acceptable;
}
