/*
 * Decides from key code and modifiers alone whether a feature field may receive a key, and checks
 * whole texts against the DTMF, hexadecimal and printable ASCII character sets. accepts passes F1,
 * Tab and Backtab first, refuses any Control, Alt or Meta chord and allows Shift only for "#" and
 * "*" under the two DTMF code rules. Any other key goes to acceptsUnshifted, whose switch names
 * each rule's keys.
 */
#include "editors/FieldKeys.h"

namespace fieldkeys {

namespace {

bool isDigitKey(int key)
{
    // Keypad digits report these same codes, and KeypadModifier is never tested, so they pass too.
    return key >= Qt::Key_0 && key <= Qt::Key_9;
}

bool isEditKey(int key)
{
    return key == Qt::Key_Backspace || key == Qt::Key_Delete;
}

bool isLeftRight(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right;
}

bool isUpDown(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down;
}

bool isDtmfKey(int key)
{
    // Qt reports both "a" and "A" as Key_A, so unshifted lower-case a..d pass as well.
    return isDigitKey(key) || (key >= Qt::Key_A && key <= Qt::Key_D) || key == Qt::Key_Asterisk
        || key == Qt::Key_NumberSign;
}

bool acceptsUnshifted(Rule rule, int key)
{
    switch (rule) {
    case Rule::DtmfEncode:
        return isDigitKey(key) || isEditKey(key);
    case Rule::DtmfCode:
        return isDtmfKey(key) || isEditKey(key) || isLeftRight(key);
    case Rule::DtmfCallList:
        return isDtmfKey(key) || isEditKey(key) || isLeftRight(key) || isUpDown(key);
    case Rule::Msk:
        return isDigitKey(key) || (key >= Qt::Key_A && key <= Qt::Key_F) || isEditKey(key) || isLeftRight(key)
            || isUpDown(key);
    case Rule::TwoTone:
        // Key_Period is the code for both the keypad and the main keyboard point.
        return isDigitKey(key) || key == Qt::Key_Period || isEditKey(key) || isLeftRight(key) || isUpDown(key);
    }
    // Reached only for a value outside the enum.
    return false;
}

} // namespace

bool accepts(Rule rule, const KeyPress& press)
{
    const int key = press.key;
    // These pass before any modifier test, so Ctrl+Tab and Shift+Tab get through too.
    if (key == Qt::Key_F1 || key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return true;
    if (press.modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (press.modifiers & Qt::ShiftModifier) {
        // Shift+3 and Shift+8 give "#" and "*" on the main keyboard.
        const bool dtmfRule = rule == Rule::DtmfCode || rule == Rule::DtmfCallList;
        // E.g. Shift+3 reporting Key_NumberSign passes for DtmfCode and is refused for DtmfEncode
        // and Msk.
        return dtmfRule && (key == Qt::Key_NumberSign || key == Qt::Key_Asterisk);
    }
    return acceptsUnshifted(rule, key);
}

bool isDtmfCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'D') || u == u'*' || u == u'#';
}

bool isHexCharacter(QChar c)
{
    const char16_t u = c.unicode();
    // Lower-case a..f fail.
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F');
}

bool allDtmf(const QString& text)
{
    // An empty text passes, as it does in the other two all-checks.
    for (QChar c : text)
        if (!isDtmfCharacter(c))
            return false;
    return true;
}

bool allHex(const QString& text)
{
    for (QChar c : text)
        if (!isHexCharacter(c))
            return false;
    return true;
}

bool allPrintableAscii(const QString& text)
{
    // The range is 0x20 (space) to 0x7E (tilde), inclusive.
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    return true;
}

} // namespace fieldkeys
