/*
 * Rejects a channel name outright when any character is unrepresentable or its encoding gets
 * truncated.
 */
#include "view/ChannelNameValidator.h"

#include "codeplug/ChannelName.h"

QValidator::State ChannelNameValidator::validate(QString& input, int&) const
{
    if (!unrepresentableNameCharacters(input).isEmpty())
        return Invalid;
    return encodeChannelName(input).truncated ? Invalid : Acceptable;
}
