#include "editors/CodeValidator.h"

CodeValidator::CodeValidator(Accepts accepts, QObject* parent)
    : QValidator(parent)
    , accepts_(std::move(accepts))
{
}

QValidator::State CodeValidator::validate(QString& input, int&) const
{
    // Only ASCII letters change case: a wider character must not turn into
    // an accepted one.
    for (QChar& c : input)
        if (c.unicode() < 0x80)
            c = c.toUpper();
    for (QChar c : input)
        if (!accepts_(c))
            return Invalid;
    return Acceptable;
}

void CodeValidator::fixup(QString& input) const
{
    QString kept;
    for (QChar c : input) {
        const QChar upper = c.unicode() < 0x80 ? c.toUpper() : c;
        if (accepts_(upper))
            kept += upper;
    }
    input = kept;
}
