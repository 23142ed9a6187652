#pragma once

#include <QValidator>
#include <functional>

// Text of a code field: letters are taken in upper case, and a text with a
// character the field does not hold (also one pasted in) is refused.
class CodeValidator : public QValidator {
    Q_OBJECT
public:
    using Accepts = std::function<bool(QChar)>;

    CodeValidator(Accepts accepts, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

private:
    Accepts accepts_;
};
