#pragma once

#include <QValidator>

// Admits only names the radio can store as typed: every character in the
// GBK code page and at most 8 bytes.
class ChannelNameValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};
