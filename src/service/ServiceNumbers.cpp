/*
 * Reads a leading integer the way atoi does and turns editor input into the clamped cell text.
 */
#include "service/ServiceNumbers.h"

#include <algorithm>
#include <climits>

namespace servicenumbers {

int leadingInt(const QString& text)
{
    int i = 0;
    const int n = static_cast<int>(text.size());
    while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r' || text[i] == u'\v' || text[i] == u'\f'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    long long value = 0;
    // Each step caps the value at INT_MAX + 1, so the long long cannot overflow and "-2147483648"
    // still reaches INT_MIN; "  -12x" gives -12.
    for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = std::min<long long>(value * 10 + (text[i].unicode() - u'0'), static_cast<long long>(INT_MAX) + 1);
    value = negative ? -value : std::min<long long>(value, INT_MAX);
    return static_cast<int>(std::max<long long>(value, INT_MIN));
}

QString editorCellText(const QString& typed)
{
    return QString::number(std::clamp(leadingInt(typed), EditorMin, EditorMax));
}

} // namespace servicenumbers
